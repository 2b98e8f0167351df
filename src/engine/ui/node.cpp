/*
 * Keeps a ui node's size and place in step with its parent. The size is the anchors' share of the
 * parent plus a stored extra, and the position is an offset from an anchor point. Changes that
 * need refitting go through Fit, and a new size travels down to the children, then to the node's
 * elements, then up to the parent.
 */
#include "engine/ui/node.h"

#include "engine/ui/element.h"

namespace lanehop::ui {

Node* Node::ParentRect() const { return dynamic_cast<Node*>(Parent()); }

Rect Node::ParentArea() const {
    const Node* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 Node::FindAnchorPoint() const {
    const Rect area = ParentArea();
    // In a parent from 0 to 400, anchors 0 and 1 with pivot 0.5 give 200; both anchors at 0.25
    // give 100.
    return area.min + area.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void Node::SetSize(Vec2 size) {
    if (size == size_) return;
    // In a parent 400 wide, a fully stretched node set to 300 stores -100, so it becomes 400 when
    // the parent grows to 500.
    extraSize_ = size - ParentArea().Size() * (anchorMax_ - anchorMin_);
    Resize(size);
}

Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 first = ToWorld({local.min, 0});
    Rect box{first, first};
    // All four corners count, since a rotated node may have its extremes at any of them.
    for (const Vec2 corner : {Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y), local.max}) {
        const Vec2 point = ToWorld({corner, 0});
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void Node::SetAnchoredPosition(Vec2 position) { SetLocalPosition({anchorPoint_ + position, LocalPosition().z}); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    // Chosen so that Fit arrives at the present size; the offset from the anchor point is kept, so
    // the node itself may move.
    extraSize_ = size_ - ParentArea().Size() * (max - min);
    Fit(AnchoredPosition());
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) == pivot) return;
    Fit(AnchoredPosition());
    // The size is unchanged, so Resize inside Fit announces nothing.
    AnnounceRect();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    extraSize_ = max - min;
    Fit(min + pivot_ * extraSize_);
}

void Node::StretchAlong(int axis, float low, float high) {
    // Read before the anchors change, because SetOffsets writes both axes and the other one must
    // keep its values.
    Vec2 min = OffsetMin(), max = OffsetMax();
    anchorMin_[axis] = 0;
    anchorMax_[axis] = 1;
    min[axis] = low;
    max[axis] = -high;
    SetOffsets(min, max);
}

void Node::SetInLayout(bool inLayout) {
    inLayout_ = inLayout;
    // Told directly, since AnnounceRect skips the parent of a node that is out of the layout.
    if (Node* parent = ParentRect()) parent->OnChildrenChanged();
}

void Node::OnParentChanged(Keep keep) {
    if (keep == Keep::LocalPose) return Fit(AnchoredPosition());
    // The node stays as it is; just the values that later fits start from are worked out for the
    // new parent.
    anchorPoint_ = FindAnchorPoint();
    extraSize_ = size_ - ParentArea().Size() * (anchorMax_ - anchorMin_);
}

void Node::OnChildrenChanged() {
    for (const auto& element : elements_)
        if (element) element->OnChildRectsChanged();
}

void Node::Fit(Vec2 anchoredPosition) {
    // Must precede SetAnchoredPosition, which adds it. Callers pass an offset measured from the
    // old anchor point.
    anchorPoint_ = FindAnchorPoint();
    SetAnchoredPosition(anchoredPosition);
    Resize(ParentArea().Size() * (anchorMax_ - anchorMin_) + extraSize_);
}

void Node::Resize(Vec2 size) {
    // The new size is stored before it is announced, because children read it in Fit. An equal
    // size ends the chain here.
    if (std::exchange(size_, size) == size) return;
    AnnounceRect();
    OnResized();
}

void Node::AnnounceRect() {
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* child = dynamic_cast<Node*>(&Child(i))) child->Fit(child->AnchoredPosition());
    for (const auto& element : elements_)
        if (element) element->OnRectChanged();
    if (Node* parent = ParentRect(); parent && inLayout_) parent->OnChildrenChanged();
}

}  // namespace lanehop::ui
