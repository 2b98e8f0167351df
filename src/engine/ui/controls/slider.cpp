/*
 * Keeps a value within a range and shows it through the anchors of the knob and the fill. Every
 * change goes through SetValueSilently, so setting a new range, knob or fill places the nodes at
 * once, without a signal.
 */
#include "engine/ui/controls/slider.h"

namespace lanehop::ui {

Slider& Slider::Range(float min, float max, float step) {
    min_ = min;
    max_ = std::max(min, max);
    step_ = step;
    SetValueSilently(value_);
    return *this;
}

Slider& Slider::Knob(Node& knob) {
    knob_ = knob;
    SetValueSilently(value_);
    return *this;
}

Slider& Slider::Fill(Node& fill) {
    fill_ = fill;
    SetValueSilently(value_);
    return *this;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) OnChanged(value_);
}

void Slider::SetValueSilently(float value) {
    // Steps count from 0, not from the minimum, and the clamp comes last: from 1 to 10 by 4, 7
    // becomes 8, and 11 becomes 12, then 10.
    value_ = std::clamp(step_ > 0 ? RoundToInt(value / step_) * step_ : value, min_, max_);
    const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (knob_) knob_->Anchor({fraction, 0.5f});
    if (fill_) {
        fill_->SetAnchors({0, 0}, {fraction, 1});
        fill_->SetOffsets({0, 0}, {0, 0});
    }
}

void Slider::HandleDrag(const Pointer& pointer) {
    // Measured along the knob's parent, where the knob is anchored, so that it lands under the
    // pointer.
    const Node& track = knob_ && knob_->ParentRect() ? *knob_->ParentRect() : GetNode();
    if (track.Width() <= 0) return;
    const float x = track.ToLocal({pointer.position, 0}).x - track.LocalRect().min.x;
    SetValue(Lerp(min_, max_, x / track.Width()));
}

}  // namespace lanehop::ui
