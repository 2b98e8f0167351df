// The group editor: the recorded vehicles in rows, nested by the designer into bracketed groups, the chart of each
// top-level group's difficulty, and the passenger line made from the tree.
//
//     BusGroupEditor& groups = AddBusGroupEditor(panel);
//     groups.PushNewBusToGroupFromObject(record, GroupBusElement::BusTag::NormalBus);  // as each vehicle is recorded
//     groups.OnGroupKey();                                                             // key G
//     std::vector<int> line = groups.PassengerQueue();
#pragma once

#include <utility>
#include <vector>

#include "core/level/bus_group_tree.h"
#include "editor/bus_group_editor_port.h"
#include "editor/groups/bus_group_rows.h"
#include "engine/base/random.h"

namespace lanehop::ui {
class LineChart;
}

namespace lanehop {

class BusGroupEditor : public ui::Widget<BusGroupEditor>, public IBusGroupEditor {
public:
    /// The current tree, rebuilt from the rows after every grouping and before every line.
    BusGroupEditorData BusGroupData;

    BusGroup& RootBusGroup() const { return *root_; }
    ui::LineChart& GroupDifficultyLevelChart() const { return *chart_; }
    /// The selection, in the order it was made.
    const std::vector<Handle<GroupBusElement>>& SelectingBusElements() const { return selecting_; }

    /// The records of every element made since the last clear, in order of making.
    std::vector<Data_Bus> BusDatas() const;

    /// A recorded vehicle joins the root row, and every element goes back into it.
    void PushNewBusToGroupFromObject(const Data_Bus& record, GroupBusElement::BusTag tag) override;
    /// An element of a tree that is being shown joins that group.
    void PushNewBusToGroupFromObject(const Data_Bus& record, BusGroup& parent);
    /// Shows a tree that was read.
    void UpdateData(const BusGroupEditorData& tree) override;
    /// The element of that vehicle id takes the new record; nothing without one.
    void UpdateData(int busID, const Data_Bus& newBusData) override;
    void DeleteAllBusGroup() override;
    void CreateNewBusGroupListFromData();
    void CreateTreeNodeUI(const BusGroupEditorData& node, BusGroup& group);

    /// Each refusal logs why and lets the selection go.
    bool CanGroup();
    bool CanUngroup();
    /// Key G: the selection becomes a group of its own where its first element stood.
    void CreateNewBusGroupListFromSelectingElements();
    /// Key U: a whole group's elements go up into the enclosing group, where the group stood.
    void UngroupToLargerGroup();
    /// What the keys G and U do, while the editor takes keys: the grouping, then a fresh chart.
    void OnGroupKey() override;
    void OnUngroupKey() override;
    void AddNewSelectingBusElement(GroupBusElement& element);
    void RemoveSelectingBusElement(GroupBusElement& element);

    /// For each group in the root row: its place in the row, and its colours and vehicles.
    std::vector<std::pair<int, GroupDifficulty::GroupStatistics>> GroupStatistics() const;
    /// Labels the top-level groups "g0", "g1" and so on, each with its difficulty or -1.
    void UpdateDifficultyChart() override;

    /// Also gives it.
    BusGroupEditorData CreateNewTreeFromUI() override { return BusGroupData = CreateTree(); }
    BusGroupEditorData CreateTree() const { return CreateTreeNode(*root_); }
    BusGroupEditorData CreateTreeNode(const BusGroup& group) const;

    /// A fresh line from the rows.
    std::vector<int> PassengerQueue(Rng& random);
    std::vector<int> PassengerQueue() override { return PassengerQueue(Random()); }

private:
    void OnCreated() override;
    void OnToggled(GroupBusElement& element);
    GroupBusElement& MakeElement(const Data_Bus& record, BusGroup& group);
    /// Logs the warning, unselects the selection and lets it go. Gives false.
    bool Refuse(std::string_view warning);
    /// Whether the selection is not empty and all in one group, which `group` is then set to (it may be none);
    /// warns, and refuses a mixed selection, otherwise.
    bool SelectingOneGroup(const BusGroup*& group);
    void BuildFrom(const BusGroupEditorData& node, BusGroup& group, int depth);

    Handle<BusGroup> root_;
    Handle<ui::LineChart> chart_;
    std::vector<Handle<GroupBusElement>> busElements_;
    std::vector<Handle<GroupBusElement>> selecting_;
};

/// A new editor of 1000 by 720, to be sized at will: the rows, which scroll sideways, above the chart.
BusGroupEditor& AddBusGroupEditor(lanehop::Node& parent);

}  // namespace lanehop
