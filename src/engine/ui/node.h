// A node that is a rectangle. Units are the canvas's, y is up, and the canvas's centre is the world's origin, so
// Position() is a canvas point and the ordinary tweens move, scale and turn it. Its local position is its pivot's.
#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/placement.h"

namespace lanehop::ui {

class Element;

/// New nodes are 100 x 100, with anchors and pivot at the centre. A parent that is a plain node counts as a point.
class Node : public lanehop::Node, public Placement<Node> {
public:
    /// Lets a node and a widget be placed by the same code.
    Node& GetNode() { return *this; }
    /// Null when the parent is a plain node.
    Node* ParentRect() const;

    Vec2 GetSize() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    /// Resizes about the pivot.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size_.y}); }
    void SetHeight(float height) { SetSize({size_.x, height}); }

    /// In the node's own frame, whose origin is the pivot.
    Rect LocalRect() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }
    /// The upright box around it, in canvas points.
    Rect WorldRect() const;

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const { return Vec2(LocalPosition()) - anchorPoint_; }
    void SetAnchoredPosition(Vec2 position);

    /// Fractions of the parent. Where the two differ, the node grows with the parent.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 GetPivot() const { return pivot_; }
    /// These keep the size and the anchored position, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// The lower left corner from AnchorMin, and the upper right corner from AnchorMax.
    Vec2 OffsetMin() const { return AnchoredPosition() - pivot_ * extraSize_; }
    Vec2 OffsetMax() const { return OffsetMin() + extraSize_; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Spans the parent along x (0) or y (1), less a margin at the low and at the high end.
    void StretchAlong(int axis, float low, float high);

    bool IsInLayout() const { return inLayout_; }
    void SetInLayout(bool inLayout);

    Signal<> OnResized;

    /// The components that draw, clip or take taps here, in the order they were added.
    const std::vector<Handle<Element>>& Elements() const { return elements_; }

private:
    friend class Element;

    void OnParentChanged(Keep keep) override;
    void OnChildrenChanged() override;

    Rect ParentArea() const;
    Vec2 FindAnchorPoint() const;
    /// Derives size and position from the parent's rectangle, keeping the given anchored position.
    void Fit(Vec2 anchoredPosition);
    void Resize(Vec2 size);
    /// Refits the children, and tells the elements here and on the parent.
    void AnnounceRect();

    Vec2 anchorMin_ = Center, anchorMax_ = Center, pivot_ = Center;
    Vec2 extraSize_{100};  // beyond what the anchors span
    Vec2 size_{100};
    Vec2 anchorPoint_{0};  // in the parent's frame
    bool inLayout_ = true;
    std::vector<Handle<Element>> elements_;
};

/// A new, empty rectangle.
inline Node& AddNode(lanehop::Node& parent, std::string name = {}) { return parent.AddChild<Node>(std::move(name)); }

}  // namespace lanehop::ui
