// Buttons and toggles. They have no looks of their own: put images and texts on or under their node.
#pragma once

#include "engine/ui/controls/control.h"

namespace lanehop::ui {

class Button : public Widget<Button, Control> {
public:
    explicit Button(Action onClick = {}) { OnClick.Add(std::move(onClick)); }

    Signal<> OnClick;
    /// True at the press; false at the release, or when a scroll view takes the pointer away.
    Signal<bool> OnPressed;

    bool IsTappable() const override { return !OnClick.Empty() || !OnPressed.Empty(); }

private:
    void HandlePress(const Pointer&) override { OnPressed(true); }
    void HandleRelease(const Pointer&) override { OnPressed(false); }
    void HandleClick() override { OnClick(); }
};

/// A tap flips it.
class Toggle : public Widget<Toggle, Control> {
public:
    explicit Toggle(bool on = false) : on_(on) {}

    bool IsOn() const { return on_; }
    /// Raises OnChanged if that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);
    /// Keeps a node, such as a tick, active exactly while the toggle is on.
    Toggle& Mark(lanehop::Node& mark);

    Signal<bool> OnChanged;

private:
    void HandleClick() override { SetOn(!on_); }

    bool on_;
    Handle<lanehop::Node> mark_;
};

/// `name` is what the driver taps it by.
inline Button& AddButton(lanehop::Node& parent, std::string name, Action onClick = {}) {
    return AddWidget<Button>(parent, std::move(name), std::move(onClick));
}

}  // namespace lanehop::ui
