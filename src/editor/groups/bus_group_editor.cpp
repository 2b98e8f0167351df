/*
 * Shows a tree of vehicle groups as rows under one root group, lets pressed elements be grouped or
 * ungrouped, and makes a difficulty chart and a passenger line from the result. BuildFrom() turns
 * BusGroupData into rows and CreateTreeNode() reads rows back into a tree, so a change to the rows
 * reaches BusGroupData only when they are read again. busElements_ holds the elements made, and
 * selecting_ the pressed ones in the order of pressing. CanGroup() and CanUngroup() check the
 * selection before anything moves.
 */
#include "editor/groups/bus_group_editor.h"

#include "editor/groups/passenger_line.h"
#include "engine/base/log.h"
#include "engine/ui/ui.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

constexpr Vec2 kSize{1000, 720};
constexpr float kRowsHeight = 230;
constexpr float kChartGap = 20;
/// Deeper groups of a tree are not shown, so that no tree can exhaust the stack.
constexpr int kDeepestGroup = 64;

// Leaves out empty handles, so the result can be shorter than the list; the order is kept.
std::vector<GroupBusElement*> Pointers(const std::vector<Handle<GroupBusElement>>& elements) {
    std::vector<GroupBusElement*> pointers;
    for (const Handle<GroupBusElement>& element : elements)
        if (element) pointers.push_back(element.Get());
    return pointers;
}

}  // namespace

void BusGroupEditor::OnCreated() {
    Widget::OnCreated();
    ui::Node& node = GetNode();
    node.SetSize(kSize);
    ui::ScrollView& rows = ui::AddScrollView(node, ui::ScrollView::Direction::Horizontal)
                               .Dock(ui::Top)
                               .Size(kSize.x, kRowsHeight)
                               .StretchX();
    rows.GetNode().SetName("Rows");
    rows.Content().Add<ui::Layout>(ui::Layout::Kind::Row).FitContent(true, false).Align(ui::Left);
    root_ = &AddBusGroup(rows.Content());
    root_->GetNode().SetName("RootBusGroup");
    chart_ = &ui::AddLineChart(node, "GroupDifficultyLevelChart").Stretch({0, kRowsHeight + kChartGap, 0, 0});
}

// In the order the elements were made. After grouping this can differ from the order in the rows,
// which CreateTreeNode() follows.
std::vector<Data_Bus> BusGroupEditor::BusDatas() const {
    std::vector<Data_Bus> records;
    for (const Handle<GroupBusElement>& element : busElements_)
        if (element) records.push_back(element->BusData);
    return records;
}

// Puts the element under the group's content and into busElements_, but does not attach it to the
// group: each caller has to do that with AttachElements().
GroupBusElement& BusGroupEditor::MakeElement(const Data_Bus& record, BusGroup& group) {
    GroupBusElement& element = AddGroupBusElement(group.Content()).SetData(record);
    element.onToggle = Bind(&BusGroupEditor::OnToggled);
    busElements_.emplace_back(&element);
    return element;
}

void BusGroupEditor::PushNewBusToGroupFromObject(const Data_Bus& record, GroupBusElement::BusTag tag) {
    MakeElement(record, *root_).SetTag(tag);
    // Hands the root every live element, the new one last, while the overload below attaches just
    // the element it made.
    root_->AttachElements(Pointers(busElements_), -1);
}

void BusGroupEditor::PushNewBusToGroupFromObject(const Data_Bus& record, BusGroup& parent) {
    parent.AttachElements({&MakeElement(record, parent)}, -1);
}

void BusGroupEditor::UpdateData(const BusGroupEditorData& tree) {
    BusGroupData = tree;
    CreateNewBusGroupListFromData();
}

void BusGroupEditor::UpdateData(int busID, const Data_Bus& newBusData) {
    // The first element with this id takes the record, and an unknown id changes nothing.
    // BusGroupData is not touched here.
    for (const Handle<GroupBusElement>& element : busElements_)
        if (element && element->BusData.id == busID) return void(element->SetData(newBusData));
}

void BusGroupEditor::DeleteAllBusGroup() {
    busElements_.clear();
    selecting_.clear();
    root_->Renew();
}

void BusGroupEditor::CreateNewBusGroupListFromData() {
    // What the rows showed goes first; the root's own list is begun afresh.
    DeleteAllBusGroup();
    CreateTreeNodeUI(BusGroupData, *root_);
    // BuildFrom() updates a group's brackets only after nesting another group in it, so a root
    // with vehicles alone, or with nothing, needs this call.
    root_->UpdateBrackets();
}

void BusGroupEditor::CreateTreeNodeUI(const BusGroupEditorData& node, BusGroup& group) { BuildFrom(node, group, 0); }

void BusGroupEditor::BuildFrom(const BusGroupEditorData& node, BusGroup& group, int depth) {
    for (const IEnumerableTreeNode& child : node.Children) {
        if (const auto* bus = std::get_if<Data_Bus>(&child)) {
            // The root is built at depth 0, so nested groups are made down to depth 64. A group
            // below that is skipped together with its vehicles.
            PushNewBusToGroupFromObject(*bus, group);
        } else if (depth < kDeepestGroup) {
            BusGroup& inner = AddBusGroup(group.Content());
            BuildFrom(std::get<BusGroupEditorData>(child), inner, depth + 1);
            group.UpdateBrackets();
        } else {
            Log::Warning("[BusGroupEditor] Groups deeper than {} are not shown", kDeepestGroup);
        }
    }
}

// ---- Selection ----

void BusGroupEditor::OnToggled(GroupBusElement& element) {
    // The board's vehicle of the same localId flashes and is selected.
    Messenger::Send(element.BusData);
    if (element.IsSelecting()) {
        AddNewSelectingBusElement(element);
    } else {
        RemoveSelectingBusElement(element);
    }
}

void BusGroupEditor::AddNewSelectingBusElement(GroupBusElement& element) {
    // An element must not be listed twice: CanGroup() and CanUngroup() compare the length of this
    // list with the group's element count.
    if (std::ranges::find(selecting_, Handle<GroupBusElement>(&element)) == selecting_.end())
        selecting_.emplace_back(&element);
}

void BusGroupEditor::RemoveSelectingBusElement(GroupBusElement& element) {
    std::erase(selecting_, Handle<GroupBusElement>(&element));
}

// Drops the whole selection, so the next attempt starts from nothing. The result is false in every
// case, which lets the checks return it directly. The loop runs over a copy of the list, so it
// holds even if unselecting an element changes selecting_.
bool BusGroupEditor::Refuse(std::string_view warning) {
    Log::Warning("{}", warning);
    for (GroupBusElement* element : Pointers(selecting_)) element->Unselecting();
    selecting_.clear();
    return false;
}

bool BusGroupEditor::SelectingOneGroup(const BusGroup*& group) {
    // Empty handles go first, because front() and the loop below dereference without a check.
    std::erase(selecting_, Handle<GroupBusElement>());
    if (selecting_.empty()) {
        Log::Warning("Validating failed. Selecting Bus Elements is empty.");
        return false;
    }
    // Can be null if the first element has no group; both callers test for that.
    group = selecting_.front()->CurrentGroup.Get();
    for (const Handle<GroupBusElement>& element : selecting_)
        if (element->CurrentGroup.Get() != group)
            return Refuse("Validating failed. Selecting Bus Elements are not in the same group");
    return true;
}

bool BusGroupEditor::CanGroup() {
    const BusGroup* group = nullptr;
    if (!SelectingOneGroup(group)) return false;
    // A group selected whole would only be wrapped in a second one. With a count of 5, selecting 3
    // passes and selecting all 5 is refused; CanUngroup() asks for the reverse.
    if (!group || group->BusElementCount() == static_cast<int>(selecting_.size()))
        return Refuse("Validating failed. Selecting Bus Elements are all in the same group");
    return true;
}

bool BusGroupEditor::CanUngroup() {
    const BusGroup* group = nullptr;
    if (!SelectingOneGroup(group)) return false;
    if (!group || group->BusElementCount() != static_cast<int>(selecting_.size()))
        return Refuse("Validating failed. You must ungroup all.");
    if (!group->EnclosingGroup())
        return Refuse("Validating failed. Selecting Bus Elements are already in the largest group");
    return true;
}

void BusGroupEditor::CreateNewBusGroupListFromSelectingElements() {
    if (!CanGroup()) return;
    lanehop::Node& first = selecting_.front()->GetNode();
    lanehop::Node& row = *first.Parent();
    // The first element pressed, not the leftmost, sets the place. With A B C D in the row and C
    // pressed before B, place is 2, and the row reads A B G C D before both move into the new
    // group G.
    const int place = first.SiblingIndex();
    BusGroup& group = AddBusGroup(row);
    group.GetNode().SetSiblingIndex(place);
    group.AttachElements(Pointers(selecting_), -1);
    selecting_.clear();
    CreateNewTreeFromUI();
}

void BusGroupEditor::UngroupToLargerGroup() {
    if (!CanUngroup()) return;
    BusGroup& group = *selecting_.front()->CurrentGroup;
    BusGroup& enclosing = *group.EnclosingGroup();
    const int place = group.GetNode().SiblingIndex();
    // What the group holds, in its order: its own elements and the groups nested in it.
    std::vector<lanehop::Node*> held;
    for (lanehop::Node* child : group.Content().Children())
        if (child->IsActive() && (child->Get<GroupBusElement>() || child->Get<BusGroup>())) held.push_back(child);
    // These are in the order of pressing, so attaching them does not restore the group's own
    // order; the loop over held does that.
    const std::vector<GroupBusElement*> elements = Pointers(selecting_);
    group.DetachElements(elements);
    enclosing.AttachElements(elements, place);
    // The nested groups go up too, or their vehicles would go with the group.
    int at = place;
    // With X G Y in the enclosing row and a N b inside G, N being a nested group, place is 1. The
    // three get indices 1, 2 and 3, G is pushed to 4, and once it is gone the row reads X a N b Y.
    for (lanehop::Node* child : held) {
        if (child->Get<BusGroup>()) child->SetParent(enclosing.Content(), Keep::LocalPose);
        child->SetSiblingIndex(at++);
    }
    // Switched off at once, so that the tree rebuilt below has no empty group where it stood.
    group.GetNode().SetActive(false);
    group.GetNode().Destroy();
    selecting_.clear();
    CreateNewTreeFromUI();
}

void BusGroupEditor::OnGroupKey() {
    CreateNewBusGroupListFromSelectingElements();
    UpdateDifficultyChart();
}

void BusGroupEditor::OnUngroupKey() {
    UngroupToLargerGroup();
    UpdateDifficultyChart();
}

// ---- Tree, chart and line ----

BusGroupEditorData BusGroupEditor::CreateTreeNode(const BusGroup& group) const {
    BusGroupEditorData node;
    // Sibling order is the tree's order. Inactive children are passed over, and a child that is
    // neither a group nor an element adds nothing.
    for (const lanehop::Node* child : group.Content().Children()) {
        if (!child->IsActive()) continue;
        if (const auto* inner = child->Get<BusGroup>()) {
            node.Children.emplace_back(CreateTreeNode(*inner));
        } else if (const auto* element = child->Get<GroupBusElement>()) {
            node.Children.emplace_back(element->BusData);
        }
    }
    return node;
}

std::vector<std::pair<int, GroupDifficulty::GroupStatistics>> BusGroupEditor::GroupStatistics() const {
    std::vector<std::pair<int, GroupDifficulty::GroupStatistics>> groups;
    // Takes only the groups directly in the root. The index counts all of the root's children: for
    // vehicle, group, vehicle, group it gives 1 and 3, while the chart numbers the same two g0 and
    // g1.
    for (const lanehop::Node* child : root_->Content().Children())
        if (const auto* group = child->Get<BusGroup>(); group && child->IsActive())
            groups.emplace_back(child->SiblingIndex(), group->GetGroupStatistics());
    return groups;
}

void BusGroupEditor::UpdateDifficultyChart() {
    chart_->Clear();
    int k = 0;
    for (const auto& [index, statistics] : GroupStatistics())
        chart_->AddXAxisLabel(fmt::format("g{}", k++)).AddValue(0, GroupDifficulty::DifficultyEfficient(statistics));
}

std::vector<int> BusGroupEditor::PassengerQueue(Rng& random) {
    // Needed first, because adding elements or changing their records leaves BusGroupData as it
    // was, and the line would be made from the old tree.
    CreateNewTreeFromUI();
    return PassengerLine::GeneratePassengerQueue(BusGroupData, random);
}

BusGroupEditor& AddBusGroupEditor(lanehop::Node& parent) {
    return ui::AddWidget<BusGroupEditor>(parent, "BusGroupEditor");
}

}  // namespace lanehop
