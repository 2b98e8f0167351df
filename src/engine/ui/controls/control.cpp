/*
 * Reports a change of interactability once the new value is stored, and widens the area that takes
 * taps by negative margins.
 */
#include "engine/ui/controls/control.h"

namespace lanehop::ui {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) OnInteractableChanged(interactable);
}

bool Control::TakesTapAt(Vec2 point) const {
    return Margins(-tapPadding_).Inside(GetNode().LocalRect()).Contains(point);
}

}  // namespace lanehop::ui
