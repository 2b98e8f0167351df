// The tree of vehicle groups from which the editor makes a passenger line. It has files of its own beside a level.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/level/records.h"

namespace lanehop {

struct BusGroupEditorData;
/// A group or a vehicle.
using IEnumerableTreeNode = std::variant<BusGroupEditorData, Data_Bus>;

struct BusGroupEditorData {
    std::vector<IEnumerableTreeNode> Children;
};

/// The tree's JSON, in which each child names its type in "$type".
struct Data_BusGroupTree : DataEntityBase<Data_BusGroupTree> {
    std::optional<BusGroupEditorData> Tree;

    Data_BusGroupTree() = default;
    explicit Data_BusGroupTree(BusGroupEditorData tree) : Tree(std::move(tree)) {}
    /// Empty without a tree.
    std::string ToString() const;
    /// A text that is no tree is logged and changes nothing.
    bool Read(std::string_view text);
};

}  // namespace lanehop
