/*
 * Follows one pointer from press to release and turns it into calls on controls. Press fixes the
 * target node and tells its controls; Move looks for a drag owner once the pointer has gone far
 * enough; Release clicks if the target is still under the pointer. Taking a drag clears the
 * target, so a gesture that became a drag never clicks.
 */
#include "engine/ui/controls/gesture.h"

#include "engine/ui/controls/text_input.h"
#include "engine/ui/hit_test.h"

namespace lanehop::ui {
namespace {

/// How far a pointer may wander, in canvas units, and still be a tap.
constexpr float kDragThreshold = 24;

bool Reacts(const Handle<Control>& control) { return control && control->IsLive() && control->IsInteractable(); }

/// Null also where a group has switched the controls off.
Node* InteractableNodeAt(Vec2 point) {
    const HitTest screen;
    const ShownElement* hit = screen.At(point);
    return hit && hit->context.interactable ? &hit->element->GetNode() : nullptr;
}

/// From the node outwards, the first control for which `accepts` holds.
Control* FindOutwards(const lanehop::Node* node, auto accepts) {
    for (; node; node = node->Parent())
        for (Control* control : node->GetAll<Control>())
            if (Reacts(control) && accepts(*control)) return control;
    return nullptr;
}

}  // namespace

void Gesture::Press(Vec2 point) {
    pointer_ = {.position = point, .pressPosition = point};
    target_ = InteractableNodeAt(point);
    if (TextInput* input = TextInput::Focused(); input && &input->GetNode() != target_.Get()) input->Unfocus();
    if (!target_) return;

    for (Control* control : target_->GetAll<Control>()) {
        if (!Reacts(control)) continue;
        pressed_.push_back(control);
        control->HandlePress(pointer_);
    }
}

void Gesture::Move(Vec2 point) {
    pointer_.delta = point - pointer_.position;
    pointer_.position = point;
    // Distance counts from the press, not from the last move: after a press at (0, 0), (20, 10) is
    // about 22 away and still a tap, while (20, 15) is 25 and looks for an owner. If no control
    // wants the drag, the next move beyond the threshold asks again and a click stays possible.
    if (!dragged_ && glm::distance(point, pointer_.pressPosition) > kDragThreshold) BeginDrag();
    if (Reacts(dragged_) && pointer_.delta != Vec2(0)) dragged_->HandleDrag(pointer_);
}

void Gesture::BeginDrag() {
    const Vec2 travel = pointer_.position - pointer_.pressPosition;
    dragged_ = FindOutwards(target_.Get(), [&](const Control& control) { return control.WantsDrag(travel); });
    if (!dragged_) return;
    // A drag taken by a node further out releases the pressed controls at once; on the target
    // itself they stay pressed until the drag ends.
    if (&dragged_->GetNode() != target_.Get()) EndPress();
    target_ = nullptr;
    dragged_->HandleDragBegin(pointer_);
}

void Gesture::Release() {
    // Judged before the release, whose handlers may move things.
    const bool clicked = target_ && InteractableNodeAt(pointer_.position) == target_.Get();
    // Copied because Cancel empties the list, and the releases must come before the clicks.
    const std::vector<Handle<Control>> pressed = pressed_;
    Cancel();
    if (!clicked) return;
    for (const Handle<Control>& control : pressed)
        if (Reacts(control)) control->HandleClick();
}

void Gesture::Cancel() {
    target_ = nullptr;
    if (const Handle<Control> dragged = std::exchange(dragged_, nullptr)) dragged->HandleDragEnd(pointer_);
    EndPress();
}

void Gesture::EndPress() {
    for (const Handle<Control>& control : std::exchange(pressed_, {}))
        if (control) control->HandleRelease(pointer_);
}

bool Gesture::Wheel(Vec2 point, float notches) {
    return FindOutwards(InteractableNodeAt(point), [&](Control& control) { return control.HandleWheel(notches); });
}

}  // namespace lanehop::ui
