// The base of everything that reacts to a finger or the mouse, and its plainest form.
#pragma once

#include "engine/ui/element.h"

namespace lanehop::ui {

/// A finger or the mouse, from its press to its release. Points are canvas points.
struct Pointer {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last call.
    Vec2 delta{0};
};

/// A press goes to the controls on the topmost node that takes taps there. Once the pointer has travelled a little,
/// the nearest control on that node or above it that wants the drag gets it, and the press ends without a click.
class Control : public Element {
public:
    /// One that is not interactable still stops taps.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Takes taps this far beyond its rectangle.
    void SetTapPadding(float padding) { tapPadding_ = padding; }

    /// For a skin to grey itself out.
    Signal<bool> OnInteractableChanged;

    /// Whether a tap does something here; the driver lists those that do.
    virtual bool IsTappable() const { return true; }

private:
    friend class Gesture;

    bool TakesTapAt(Vec2 point) const override;

    virtual void HandlePress(const Pointer&) {}
    /// Follows every press, also one that was cancelled.
    virtual void HandleRelease(const Pointer&) {}
    /// After the release, if that was still on the control.
    virtual void HandleClick() {}
    /// `travel` is the way from the press so far.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
    virtual void HandleDragBegin(const Pointer&) {}
    virtual void HandleDrag(const Pointer&) {}
    virtual void HandleDragEnd(const Pointer&) {}
    /// Notches, positive away from the player. False passes them on upwards.
    virtual bool HandleWheel(float) { return false; }

    bool interactable_ = true;
    float tapPadding_ = 0;
};

/// An invisible rectangle that reports what the pointer does. With no handlers it simply stops taps.
class PointerArea : public Widget<PointerArea, Control> {
public:
    Signal<const Pointer&> OnDown, OnUp;
    /// It takes drags, from a scroll view around it too, only if OnDrag has a handler.
    Signal<const Pointer&> OnDragBegin, OnDrag, OnDragEnd;
    Signal<> OnClick;

    bool IsTappable() const override { return !OnDown.Empty() || !OnUp.Empty() || !OnClick.Empty(); }

private:
    void HandlePress(const Pointer& pointer) override { OnDown(pointer); }
    void HandleRelease(const Pointer& pointer) override { OnUp(pointer); }
    void HandleClick() override { OnClick(); }
    bool WantsDrag(Vec2) const override { return !OnDrag.Empty(); }
    void HandleDragBegin(const Pointer& pointer) override { OnDragBegin(pointer); }
    void HandleDrag(const Pointer& pointer) override { OnDrag(pointer); }
    void HandleDragEnd(const Pointer& pointer) override { OnDragEnd(pointer); }
};

}  // namespace lanehop::ui
