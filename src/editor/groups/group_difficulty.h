// How hard a group of vehicles makes its stretch of the passenger line, by how many colours and vehicles it holds.
#pragma once

#include <vector>

#include "core/level/bus_group_tree.h"

namespace lanehop::GroupDifficulty {

struct GroupStatistics {
    int colours = 0;
    int vehicles = 0;
    friend bool operator==(const GroupStatistics&, const GroupStatistics&) = default;
};

/// What a group's point on the chart shows when the table has no value for it.
inline constexpr float kUnknown = -1;

/// The table's value for that many distinct colours and vehicles, or kUnknown.
float DifficultyEfficient(GroupStatistics statistics);

/// Over every vehicle anywhere inside the group, nested groups included.
GroupStatistics Of(const BusGroupEditorData& group);

/// One for each group that lies directly in the root, in order; vehicles directly in the root count for none.
std::vector<GroupStatistics> TopLevelGroups(const BusGroupEditorData& root);

}  // namespace lanehop::GroupDifficulty
