// The chained calls that place a rectangle. Nodes and widgets share them, and each returns what it was called on:
//
//     ui::Image& coin = ui::AddImage(bar, sprite).Size(90).Anchor(ui::Left).At(60, 0).KeepAspect();
#pragma once

#include <string>

#include "engine/base/math.h"

namespace lanehop::ui {

// Points of a rectangle as fractions of it, for anchors, pivots and alignment.
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

/// Distances inwards from the four edges: 20, {horizontal, vertical} or {left, top, right, bottom}.
struct Margins {
    constexpr Margins(float all = 0) : Margins(all, all) {}
    constexpr Margins(float horizontal, float vertical) : Margins(horizontal, vertical, horizontal, vertical) {}
    constexpr Margins(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    float left, top, right, bottom;
};

/// `Self` has a `GetNode()` that gives its ui::Node.
template <class Self>
class Placement {
public:
    Self& Named(std::string name) {
        return With([&](auto& node) { node.SetName(std::move(name)); });
    }
    Self& Size(Vec2 size) {
        return With([&](auto& node) { node.SetSize(size); });
    }
    Self& Size(float width, float height) { return Size({width, height}); }
    Self& Size(float side) { return Size({side, side}); }
    /// Where the pivot lies, measured from the anchor.
    Self& At(Vec2 position) {
        return With([&](auto& node) { node.SetAnchoredPosition(position); });
    }
    Self& At(float x, float y) { return At({x, y}); }
    /// The point of the parent that At measures from and that the node follows. The pivot stays where it is.
    Self& Anchor(Vec2 point) {
        return With([&](auto& node) { node.SetAnchors(point, point); });
    }
    /// The point of the node itself that At places and that it scales and turns about.
    Self& Pivot(Vec2 point) {
        return With([&](auto& node) { node.SetPivot(point); });
    }
    /// Anchor and pivot in one: Dock(ui::TopRight).At(-20, -20) lies 20 units inside that corner.
    Self& Dock(Vec2 point) { return Anchor(point).Pivot(point); }
    /// Fills the parent and goes on doing so.
    Self& Stretch(Margins margins = {}) {
        return StretchX(margins.left, margins.right).StretchY(margins.top, margins.bottom);
    }
    /// Fills the parent one way only. Call it last: Dock(ui::Top).Size(0, 200).StretchX() is a bar along the top.
    Self& StretchX(float left = 0, float right = 0) {
        return With([&](auto& node) { node.StretchAlong(0, left, right); });
    }
    Self& StretchY(float top = 0, float bottom = 0) {
        return With([&](auto& node) { node.StretchAlong(1, bottom, top); });
    }
    Self& Scaled(float scale) {
        return With([&](auto& node) { node.SetLocalScale(scale); });
    }
    /// Anticlockwise.
    Self& Turned(float degrees) {
        return With([&](auto& node) { node.SetLocalEuler({0, 0, degrees}); });
    }
    /// Switches the node on or off.
    Self& Shown(bool shown) {
        return With([&](auto& node) { node.SetActive(shown); });
    }
    /// Keeps the node out of its parent's row, column or grid: for backgrounds and badges.
    Self& OutsideLayout() {
        return With([&](auto& node) { node.SetInLayout(false); });
    }

private:
    Self& With(auto change) {
        Self& self = static_cast<Self&>(*this);
        change(self.GetNode());
        return self;
    }
};

}  // namespace lanehop::ui
