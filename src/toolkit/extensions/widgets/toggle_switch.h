// An on/off switch shown by a slider's knob, and a group of them in which one is on.
#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "engine/ui/controls/slider.h"

namespace lanehop::inline KivVesparToolkit {

class ToggleSwitchGroupManager;

/// Add it to a node that already has its ui::Slider.
class UIToggleSwitch : public ui::Widget<UIToggleSwitch, ui::Control> {
public:
    /// Writing it neither animates nor raises the signals.
    bool CurrentValue = false;
    /// Where the animation last put the knob.
    float sliderValue = 0;
    float animationDuration = 0.5f;
    /// Eases in and out unless given.
    std::optional<Curve> slideEase;
    Signal<> onToggleOn, onToggleOff;
    /// Runs on every frame of the knob's animation.
    Action transitionEffect;

    /// What a tap does.
    void Toggle();
    void Toggle(bool state) { SetStateAndStartAnimation(state); }
    void ToggleByGroupManager(bool valueToSetTo) { SetStateAndStartAnimation(valueToSetTo); }
    /// Always animates; raises a signal only if the value changes.
    void SetStateAndStartAnimation(bool state);

    void SetupForManager(ToggleSwitchGroupManager& manager);
    /// Looks for the slider, unless one is known.
    void SetupToggleComponents();
    void SetupSliderComponent();

private:
    void OnCreated() override;
    void HandleClick() override { Toggle(); }
    Routine AnimateSlider();

    Handle<ui::Slider> slider_;
    Handle<ToggleSwitchGroupManager> group_;
    RoutineHandle animation_;
};

/// Add it after the switches on and below its node, or register later ones yourself.
class ToggleSwitchGroupManager : public Component {
public:
    /// Turned on at the start if none is; without one, the first is.
    Handle<UIToggleSwitch> initialToggleSwitch;
    bool allCanBeToggledOff = false;

    void RegisterToggleButtonToGroup(UIToggleSwitch& toggleSwitch);
    /// A tap on one of the group. A group of one ignores it.
    void ToggleGroup(UIToggleSwitch& toggleSwitch);

private:
    void OnCreated() override { RegisterBranch(GetNode()); }
    void OnStarted() override;
    void RegisterBranch(const Node& node);

    std::vector<Handle<UIToggleSwitch>> switches_;
};

}  // namespace lanehop::inline KivVesparToolkit
