// What the level manager asks of the group editor: the screen that shows the scripted vehicle order as a tree of
// bracketed groups, and makes the passenger queue from it. Without one the level manager keeps the tree it loaded and
// the queue it has.
#pragma once

#include <vector>

#include "core/level/bus_group_tree.h"
#include "editor/groups/bus_group_rows.h"

namespace lanehop {

class IBusGroupEditor {
public:
    virtual void DeleteAllBusGroup() = 0;
    /// Shows a tree read from a file.
    virtual void UpdateData(const BusGroupEditorData& tree) = 0;
    /// The element of that vehicle id takes the record; nothing without one.
    virtual void UpdateData(int busID, const Data_Bus& record) = 0;
    virtual void UpdateDifficultyChart() = 0;
    /// Rebuilds the tree from the rows on screen, and gives it.
    virtual BusGroupEditorData CreateNewTreeFromUI() = 0;
    virtual void PushNewBusToGroupFromObject(const Data_Bus& record, GroupBusElement::BusTag tag) = 0;
    /// A freshly generated queue of passenger colours, the first passenger first.
    virtual std::vector<int> PassengerQueue() = 0;
    /// Keys G and U: the selection grouped, or its group undone, then the chart afresh.
    virtual void OnGroupKey() = 0;
    virtual void OnUngroupKey() = 0;

protected:
    ~IBusGroupEditor() = default;
};

}  // namespace lanehop
