/*
 * Keeps a toggle's flag and mark in step; SetOn raises OnChanged after both have changed, and
 * SetOnSilently raises nothing.
 */
#include "engine/ui/controls/button.h"

namespace lanehop::ui {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnSilently(on);
    OnChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (mark_) mark_->SetActive(on);
}

Toggle& Toggle::Mark(lanehop::Node& mark) {
    mark_ = mark;
    mark.SetActive(on_);
    return *this;
}

}  // namespace lanehop::ui
