// The rows of the group editor: every recorded vehicle as a chip in its colour, and brackets around each group of
// chips. A group's row grows with what it holds; groups nest.
#pragma once

#include <vector>

#include "core/level/records.h"
#include "editor/groups/group_difficulty.h"
#include "engine/base/callback.h"
#include "engine/ui/element.h"

namespace lanehop::ui {
class Image;
class Text;
}  // namespace lanehop::ui

namespace lanehop {

class BusGroup;

/// One vehicle in the rows. A tap selects it or lets it go.
class GroupBusElement : public ui::Widget<GroupBusElement> {
public:
    enum class BusTag : std::int32_t { NormalBus = 0, BusFromGara = 1 };

    Data_Bus BusData;
    Handle<BusGroup> CurrentGroup;
    /// Told of each tap, after the element has flipped.
    Callback<void(GroupBusElement&)> onToggle;

    /// Takes the record and shows its colour and seats; hides the tag.
    GroupBusElement& SetData(const Data_Bus& record);
    /// "G" for a car that a garage or belt holds.
    GroupBusElement& SetTag(BusTag tag);
    GroupBusElement& SetCurrentGroup(BusGroup& group);
    void OnToggle();
    void Unselecting();
    bool IsSelecting() const { return isSelecting_; }

private:
    void OnCreated() override;

    ui::Image* busColor_ = nullptr;
    ui::Image* selectingFeedback_ = nullptr;
    ui::Text* seats_ = nullptr;
    ui::Text* busTagText_ = nullptr;
    lanehop::Node* button_ = nullptr;
    bool isSelecting_ = false;
};

/// A bracketed group: its node is the row that holds the start bracket, its elements and sub-groups, and the end
/// bracket, and it is as wide as they are.
class BusGroup : public ui::Widget<BusGroup> {
public:
    /// The row.
    ui::Node& Content() const { return GetNode(); }
    /// The group whose row holds this one; null for the root.
    BusGroup* EnclosingGroup() const;

    /// The element list: it grows with every attachment and shrinks only with a detachment, so elements that went on
    /// into a new group still count here.
    int BusElementCount() const { return static_cast<int>(busElements_.size()); }
    /// Over every element anywhere inside, nested groups included.
    GroupDifficulty::GroupStatistics GetGroupStatistics() const;

    /// Empties the element list and destroys every child of the row but the brackets.
    void Renew();
    /// Moves the elements into this row, in the order they stood in theirs, at `startSiblingIndex` and on, or at the
    /// end for -1. Each is unselected and takes this group.
    void AttachElements(std::vector<GroupBusElement*> elements, int startSiblingIndex);
    /// Moves the elements, in the order they stand, into the enclosing group's row.
    void DetachElements(std::vector<GroupBusElement*> elements);
    /// The start bracket first, the end bracket last.
    void UpdateBrackets();

private:
    void OnCreated() override;

    std::vector<Handle<GroupBusElement>> busElements_;
    ui::Text* startBracket_ = nullptr;
    ui::Text* endBracket_ = nullptr;
};

/// A new group at the end of the row.
BusGroup& AddBusGroup(lanehop::Node& row);
/// A new element at the end of the row.
GroupBusElement& AddGroupBusElement(lanehop::Node& row);

/// How a level colour index is shown: as the open level scene maps it, or else the i-th colour of the palette.
Color DisplayColor(int colorIndex);

}  // namespace lanehop
