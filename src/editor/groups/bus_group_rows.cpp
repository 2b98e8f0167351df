/*
 * Builds the chips and bracketed rows of the group editor and moves chips between rows. A chip
 * keeps its record, paints itself from it and tells a callback of each tap; a group is a row node
 * whose children are two brackets, chips and further groups. Membership is held twice, in the node
 * tree and in each group's element list; the order of chips and the statistics are read from the
 * tree. Whatever is added to a row lands behind its end bracket until the brackets are put back at
 * the ends.
 */
#include "editor/groups/bus_group_rows.h"

#include <algorithm>
#include <set>

#include "core/board/colors.h"
#include "core/board/manager_color.h"
#include "core/game/game_manager.h"
#include "core/game/resource_game.h"
#include "engine/ui/ui.h"

namespace lanehop {
namespace {

constexpr float kElementSide = 120;
constexpr float kBracketFont = 120;
constexpr float kSpacing = 6;
constexpr Color kBracketColor = Rgb(0x5A3A22);
constexpr Color kSelectingColor = Rgb(0xFFD23C);
constexpr Color kUnknownColor = Rgb(0x9AA0AE);

// Sorts by place in the row, whatever order the elements were picked in. Nulls are dropped first
// because the sort reads each element's node. Callers move nodes only after the sort is done,
// since each move changes sibling indices.
std::vector<GroupBusElement*> InRowOrder(std::vector<GroupBusElement*> elements) {
    std::erase(elements, nullptr);
    std::ranges::stable_sort(elements, {},
                             [](const GroupBusElement* element) { return element->GetNode().SiblingIndex(); });
    return elements;
}

// Adds to the caller's set and counter through all nested groups, so a colour found at two depths
// counts once. Brackets are neither chip nor group and are passed over.
void CollectInside(const lanehop::Node& node, std::set<int>& colours, int& elements) {
    for (const lanehop::Node* child : node.Children()) {
        if (!child->IsActive()) continue;  // a group on its way out
        if (const auto* element = child->Get<GroupBusElement>()) {
            colours.insert(element->BusData.color);
            ++elements;
        } else if (child->Get<BusGroup>()) {
            CollectInside(*child, colours, elements);
        }
    }
}

}  // namespace

// Without a colour manager the index is used as the enum value, but only inside the palette's
// range: -1 becomes None. A colour that the dictionary lacks is shown grey.
Color DisplayColor(int colorIndex) {
    const ColorEnum color = GameManager::Get<Manager_Color>() ? GameManager::Get<Manager_Color>()->GetColor(colorIndex)
                            : colorIndex >= 0 && colorIndex < static_cast<int>(kPalette.size())
                                ? static_cast<ColorEnum>(colorIndex)
                                : ColorEnum::None;
    const auto& colours = ResourceGame::Instance().DictionaryColor;
    const auto found = colours.find(color);
    return found != colours.end() ? found->second : kUnknownColor;
}

// ---- GroupBusElement ----

void GroupBusElement::OnCreated() {
    Widget::OnCreated();
    ui::Node& node = GetNode();
    node.SetSize(Vec2(kElementSide));
    // The negative insets let this image reach 10 beyond each edge, 140 across for a chip of 120,
    // so that it shows as a rim.
    selectingFeedback_ = &ui::AddImage(node, Sprite("kit/rounded")).Tint(kSelectingColor).Stretch({-10, -10, -10, -10});
    ui::AddImage(node, Sprite("kit/rounded")).Tint(Rgb(0x1E2233, 0.85f)).Stretch();
    busColor_ = &ui::AddImage(node, Sprite("kit/rounded")).Stretch({7, 7, 7, 7});
    ui::AddImage(*busColor_, Sprite("kit/rounded")).Tint(Color(1, 1, 1, 0.3f)).Dock(ui::Top).Size(80, 30).At(0, -8);
    seats_ = &ui::AddText(node, "", 54).Outline(Rgb(0x1E2233), 8).Stretch();
    busTagText_ = &ui::AddText(node, "G", 36).Outline(Rgb(0x1E2233), 7).Dock(ui::TopRight).Size(44, 44).At(-4, -2);
    button_ = &ui::AddButton(node, "Element", Bind(&GroupBusElement::OnToggle)).Stretch().GetNode();
    busTagText_->GetNode().SetActive(false);
    // Comes last because it needs the feedback image made above.
    Unselecting();
}

// Each new record turns the tag off, so SetTag has to be called after SetData.
GroupBusElement& GroupBusElement::SetData(const Data_Bus& record) {
    BusData = record;
    busColor_->SetColor(DisplayColor(record.color));
    seats_->SetText(std::to_string(record.weight));
    busTagText_->GetNode().SetActive(false);
    GetNode().SetName(fmt::format("Element_{}", record.localId));
    button_->SetName(GetNode().Name());  // a tap finds it by its vehicle
    return *this;
}

GroupBusElement& GroupBusElement::SetTag(BusTag tag) {
    busTagText_->GetNode().SetActive(tag == BusTag::BusFromGara);
    return *this;
}

// Only notes the group; moving the node into its row is AttachElements' work.
GroupBusElement& GroupBusElement::SetCurrentGroup(BusGroup& group) {
    CurrentGroup = &group;
    return *this;
}

void GroupBusElement::OnToggle() {
    isSelecting_ = !isSelecting_;
    selectingFeedback_->GetNode().SetActive(isSelecting_);
    if (onToggle) onToggle(*this);
}

// Does not call onToggle, so code that clears a selection gets no callback for it.
void GroupBusElement::Unselecting() {
    isSelecting_ = false;
    selectingFeedback_->GetNode().SetActive(false);
}

GroupBusElement& AddGroupBusElement(lanehop::Node& row) { return ui::AddWidget<GroupBusElement>(row, "Element"); }

// ---- BusGroup ----

void BusGroup::OnCreated() {
    Widget::OnCreated();
    GetNode().Add<ui::Layout>(ui::Layout::Kind::Row, Vec2(kSpacing)).FitContent();
    startBracket_ = &ui::AddText(GetNode(), "[", kBracketFont).Tint(kBracketColor).FitWidth(kBracketFont);
    endBracket_ = &ui::AddText(GetNode(), "]", kBracketFont).Tint(kBracketColor).FitWidth(kBracketFont);
    startBracket_->GetNode().SetHeight(kElementSide + 30);
    endBracket_->GetNode().SetHeight(kElementSide + 30);
}

BusGroup* BusGroup::EnclosingGroup() const {
    const lanehop::Node* parent = GetNode().Parent();
    return parent ? parent->Get<BusGroup>() : nullptr;
}

// Counts from the node tree, not from busElements_, which still lists chips that have moved on
// into another group. Two chips of colour 1 and a nested one of colour 2 give {2, 3}.
GroupDifficulty::GroupStatistics BusGroup::GetGroupStatistics() const {
    std::set<int> colours;
    int elements = 0;
    CollectInside(GetNode(), colours, elements);
    return {static_cast<int>(colours.size()), elements};
}

void BusGroup::Renew() {
    busElements_.clear();
    // A copy, so that destroying children cannot disturb the loop. Each child is also made
    // inactive, which keeps it out of CollectInside's count from then on.
    const std::vector<lanehop::Node*> children = GetNode().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child == &startBracket_->GetNode() || *child == &endBracket_->GetNode()) continue;
        (*child)->SetActive(false);
        (*child)->Destroy();
    }
}

void BusGroup::AttachElements(std::vector<GroupBusElement*> elements, int startSiblingIndex) {
    int place = startSiblingIndex;
    for (GroupBusElement* element : InRowOrder(std::move(elements))) {
        busElements_.emplace_back(element);
        element->GetNode().SetParent(GetNode(), Keep::LocalPose);
        element->SetCurrentGroup(*this).Unselecting();
        // With a start of 2, three elements take places 2, 3 and 4. Place 0 is the start
        // bracket's. For -1 they stay where SetParent put them, and UpdateBrackets then moves the
        // end bracket behind them.
        if (place != -1) element->GetNode().SetSiblingIndex(place++);
    }
    UpdateBrackets();
}

// Leaves CurrentGroup and the enclosing group's element list as they are; AttachElements on that
// group sets both. Without a parent node the elements only leave the list.
void BusGroup::DetachElements(std::vector<GroupBusElement*> elements) {
    lanehop::Node* parent = GetNode().Parent();
    for (GroupBusElement* element : InRowOrder(std::move(elements))) {
        const auto listed = std::ranges::find(busElements_, Handle<GroupBusElement>(element));
        if (listed != busElements_.end()) busElements_.erase(listed);
        if (parent) element->GetNode().SetParent(*parent, Keep::LocalPose);
    }
}

void BusGroup::UpdateBrackets() {
    startBracket_->GetNode().SetAsFirstSibling();
    endBracket_->GetNode().SetAsLastSibling();
}

BusGroup& AddBusGroup(lanehop::Node& row) { return ui::AddWidget<BusGroup>(row, "BusGroup"); }

}  // namespace lanehop
