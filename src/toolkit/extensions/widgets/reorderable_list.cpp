/*
 * Drags an item by leaving a placeholder in its slot. Each drag step finds the list under the
 * pointer and moves the placeholder to the nearest slot there, or notes a neighbour to group with.
 * The drop puts the item where the placeholder stands, or builds a group from the two. The content
 * component gives new children their element when the layout changes.
 */
#include "toolkit/extensions/widgets/reorderable_list.h"

#include <limits>

#include "engine/base/time.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

// Distance along the layout's own axis: the offset (-30, 40) counts 30 in a row, 40 in a column
// and 70 in a grid.
float DistanceAlong(ui::Layout::Kind kind, Vec2 offset) {
    offset = glm::abs(offset);
    return kind == ui::Layout::Kind::Row ? offset.x : kind == ui::Layout::Kind::Column ? offset.y : offset.x + offset.y;
}

void Insert(Node& node, Node& parent, int index) {
    node.SetParent(parent);
    node.SetSiblingIndex(index);
}

}  // namespace

void ReorderableList::Refresh() { Content().GetOrAdd<ReorderableListContent>().Init(*this); }

void ReorderableListContent::Init(ReorderableList& list) {
    list_ = list;
    StartRoutine(RefreshChildren());
}

Routine ReorderableListContent::RefreshChildren() {
    for (Node* child : GetNode().Children()) {
        // Known children are not initialised again, so an item that comes back to this list relies
        // on HandleDragEnd to set list_.
        if (std::ranges::count(cachedChildren_, Handle(child)) > 0) continue;
        child->GetOrAdd<ReorderableListElement>().Init(*list_);
        cachedChildren_.push_back(child);
    }
    co_await NextFrame();
    // Placeholders can be cached like items; once destroyed, their handles are null and go here.
    std::erase(cachedChildren_, nullptr);
}

void ReorderableListElement::HandleDragBegin(const ui::Pointer&) {
    // The placeholder takes the index before the item leaves, so the other items do not shift.
    fromIndex_ = GetNode().SiblingIndex();
    placeholder_ = ui::AddNode(list_->Content(), "Placeholder").Size(GetNode().GetSize());
    placeholder_->SetSiblingIndex(fromIndex_);
    GetNode().SetParent(*list_->draggableArea);
}

void ReorderableListElement::HandleDrag(const ui::Pointer& pointer) {
    GetNode().SetPosition({pointer.position, 0});
    groupWith_ = nullptr;
    hoveredList_ = ListAt(pointer.position);
    if (hoveredList_) {
        MovePlaceholder(*hoveredList_, pointer.position);
    } else {
        // Over no list the placeholder goes home, so a drop there restores the old order.
        Insert(*placeholder_, list_->Content(), fromIndex_);
    }
}

ReorderableList* ReorderableListElement::ListAt(Vec2 point) const {
    ReorderableList* found = nullptr;
    for (ReorderableList* list : ReorderableList::AllLive()) {
        // A dragged group holds a list of its own, which must not take the group into itself.
        if (list->Area().IsWithin(GetNode()) || !list->Area().WorldRect().Contains(point)) continue;
        if (!found || !found->Area().IsWithin(list->Area())) found = list;
    }
    return found;
}

void ReorderableListElement::MovePlaceholder(ReorderableList& list, Vec2 point) {
    ui::Node& content = list.Content();
    if (placeholder_->Parent() != &content) placeholder_->SetParent(content);
    // The children's positions must reflect the placeholder's move before distances are measured.
    ui::UpdateLayouts();

    const ui::Layout::Kind kind = list.contentLayout->GetKind();
    const float spacing = kind == ui::Layout::Kind::Grid ? 0 : DistanceAlong(kind, list.contentLayout->GetSpacing());
    int nearest = 0;
    float least = std::numeric_limits<float>::infinity();
    for (int i = 0; i < content.ChildCount() && !groupWith_; ++i) {
        auto* child = dynamic_cast<ui::Node*>(&content.Child(i));
        if (!child || !child->IsActive()) continue;
        const float distance = DistanceAlong(kind, content.ToLocal({point, 0}) - child->LocalPosition());
        if (distance < least) {
            least = distance;
            nearest = i;
        }
        // The first close neighbour ends the search: closer than 60 for a child 100 wide with
        // spacing 10.
        if (child != placeholder_.Get() && distance < child->Width() / 2 + spacing) groupWith_ = child;
    }
    placeholder_->SetSiblingIndex(nearest);
}

void ReorderableListElement::HandleDragEnd(const ui::Pointer&) {
    // Cleared first, even on an early return: WantsDrag refuses a new drag while it is set.
    const Handle<ui::Node> placeholder = std::exchange(placeholder_, nullptr);
    if (!placeholder || !list_) return;
    const Handle<ReorderableList> target = hoveredList_ ? std::exchange(hoveredList_, nullptr) : list_;
    ui::Node& parent = *placeholder->ParentRect();

    if (ReorderableList* group = groupWith_ ? list_->listTemplate(parent) : nullptr) {
        group->GetNode().SetSiblingIndex(placeholder->SiblingIndex());
        Group(*group);
    } else {
        Insert(GetNode(), parent, placeholder->SiblingIndex());
        list_ = target;
    }
    groupWith_ = nullptr;
    // Out of the list at once, so that whoever hears of the drop finds only items there.
    placeholder->SetParent(*list_->draggableArea);
    placeholder->Destroy();
    target->OnElementDropped(GetNode());
}

void ReorderableListElement::Group(ReorderableList& group) {
    group.draggableArea = list_->draggableArea;
    GetNode().SetParent(group.Content());
    groupWith_->SetParent(group.Content());
    group.Refresh();
    group.After(WaitSeconds(2 * Time::Delta()), [&group] { group.Area().SetSize(group.Content().GetSize()); });
}

}  // namespace lanehop::inline KivVesparToolkit
