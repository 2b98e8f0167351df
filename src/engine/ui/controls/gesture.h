// Carries one pointer's press, drag and release to the controls. Used by Input.
#pragma once

#include <vector>

#include "engine/ui/controls/control.h"

namespace lanehop::ui {

/// Points are canvas points.
class Gesture {
public:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    /// Ends it without a click.
    void Cancel();

    /// Offers a turn of the wheel to the controls under a point, from the inside out. False if none took it.
    static bool Wheel(Vec2 point, float notches);

private:
    void BeginDrag();
    void EndPress();

    Pointer pointer_;
    Handle<Node> target_;
    std::vector<Handle<Control>> pressed_;
    Handle<Control> dragged_;
};

}  // namespace lanehop::ui
