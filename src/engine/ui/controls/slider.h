// A value chosen by dragging along a rectangle, from its left edge to its right.
#pragma once

#include "engine/ui/controls/control.h"

namespace lanehop::ui {

class Slider : public Widget<Slider, Control> {
public:
    /// 0 to 1 at first. A step above 0 rounds the value to its multiples.
    Slider& Range(float min, float max, float step = 0);
    /// A node that rides along its own parent, from the left edge to the right.
    Slider& Knob(Node& knob);
    /// A node that covers its own parent from the left edge up to the value.
    Slider& Fill(Node& fill);

    float Value() const { return value_; }
    /// Clamped. Raises OnChanged if that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    Signal<float> OnChanged;

private:
    void HandlePress(const Pointer& pointer) override { HandleDrag(pointer); }
    bool WantsDrag(Vec2) const override { return true; }
    void HandleDrag(const Pointer& pointer) override;

    float min_ = 0, max_ = 1, step_ = 0, value_ = 0;
    Handle<Node> knob_, fill_;
};

}  // namespace lanehop::ui
