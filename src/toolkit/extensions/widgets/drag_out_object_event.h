// Reports a press on its node, the pointer on every frame after that, and the release wherever it happens.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls/control.h"

namespace lanehop::inline KivVesparToolkit {

class DragOutObjectEvent : public ui::Widget<DragOutObjectEvent, ui::Control> {
public:
    Signal<> OnPointerDownEvent, OnPointerUpEvent;
    /// Carries the pointer's position in screen pixels.
    Signal<Vec2> OnDrag;

    bool IsDragging() const { return isDragging_; }

private:
    void HandlePress(const ui::Pointer&) override {
        OnPointerDownEvent();
        isDragging_ = true;
    }
    void HandleRelease(const ui::Pointer&) override {
        OnPointerUpEvent();
        isDragging_ = false;
    }
    /// So that a scroll view around it does not take the pointer away.
    bool WantsDrag(Vec2) const override { return true; }
    void OnUpdate() override {
        if (isDragging_) OnDrag(Input::PointerPosition());
    }

    bool isDragging_ = false;
};

}  // namespace lanehop::inline KivVesparToolkit
