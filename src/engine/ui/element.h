// The bases of the components that sit on a ui::Node.
#pragma once

#include "engine/base/color.h"
#include "engine/ui/node.h"

namespace lanehop::ui {

struct Painter;
struct Context;

/// Adding one to a plain node throws. One that is switched off neither draws nor takes taps.
class Element : public Component {
public:
    Node& GetNode() const { return static_cast<Node&>(Component::GetNode()); }
    /// An element stands for its node wherever one is asked for: as a parent, or as a tween's target.
    operator Node&() const { return GetNode(); }

    /// Changes what this node and those below it inherit: alpha, clipping, input.
    virtual void Modify(Context&) const {}
    virtual void Draw(Painter&) {}
    /// Whether a tap at this point of the node's own frame ends here.
    virtual bool TakesTapAt(Vec2) const { return false; }

protected:
    /// An override calls this first.
    void OnCreated() override;
    /// Has Arrange called once, before the next drawing or hit test.
    void RequestArrange();

private:
    friend class Node;
    friend void UpdateLayouts();

    virtual void Arrange() {}
    virtual void OnRectChanged() {}
    /// A child came, went, was reordered, resized, or switched on or off.
    virtual void OnChildRectsChanged() {}

    bool arrangeRequested_ = false;
};

/// An element that can be placed with chained calls.
template <class Self, class Base = Element>
class Widget : public Base, public Placement<Self> {};

/// A widget with a colour.
template <class Self>
class Graphic : public Widget<Self> {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    Self& Tint(Color color) {
        color_ = color;
        return static_cast<Self&>(*this);
    }

private:
    Color color_ = kWhite;
};

/// A new node with one component: ui::AddWidget<ui::Slider>(row, "Volume").Size(400, 110)
template <class T, class... Args>
T& AddWidget(lanehop::Node& parent, std::string name, Args&&... args) {
    return AddNode(parent, std::move(name)).Add<T>(std::forward<Args>(args)...);
}

/// Settles every row, column, grid and fitted text that has changed. The frame loop does this; call it yourself only
/// to read a position or size straight after building.
void UpdateLayouts();

}  // namespace lanehop::ui
