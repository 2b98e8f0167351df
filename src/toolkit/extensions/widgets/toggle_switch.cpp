/*
 * A tap flips a lone switch or goes to its group, which sets its members through the same
 * SetStateAndStartAnimation. That method changes the value and raises the signal at once, while
 * the knob follows frame by frame. A group registers its switches in OnCreated, before OnStarted
 * picks the one to turn on.
 */
#include "toolkit/extensions/widgets/toggle_switch.h"

#include "engine/base/time.h"

namespace lanehop::inline KivVesparToolkit {

void UIToggleSwitch::OnCreated() {
    Element::OnCreated();
    SetupSliderComponent();
}

void UIToggleSwitch::SetupToggleComponents() {
    if (!slider_) SetupSliderComponent();
}

void UIToggleSwitch::SetupSliderComponent() {
    slider_ = GetNode().Get<ui::Slider>();
    if (!slider_) return Log::Info("No slider found!");
    slider_->SetInteractable(false);
}

void UIToggleSwitch::SetupForManager(ToggleSwitchGroupManager& manager) { group_ = manager; }

void UIToggleSwitch::Toggle() {
    if (group_) return group_->ToggleGroup(*this);
    SetStateAndStartAnimation(!CurrentValue);
}

void UIToggleSwitch::SetStateAndStartAnimation(bool state) {
    if (std::exchange(CurrentValue, state) != state) (state ? onToggleOn : onToggleOff)();
    // Two animations would fight over the slider. The new one starts from wherever the knob is.
    animation_.Stop();
    if (!slider_) return;
    if (GetNode().IsActiveInScene()) {
        animation_ = StartRoutine(AnimateSlider());
    } else {
        slider_->SetValue(CurrentValue);
    }
}

Routine UIToggleSwitch::AnimateSlider() {
    const float start = slider_->Value();
    const float end = CurrentValue ? 1 : 0;
    for (float time = 0; time < animationDuration;) {
        // Time advances before the first step, so a 0.1 s frame in 0.5 s begins at progress 0.2. A
        // duration of 0 skips the loop and jumps to the end.
        time += Time::Delta();
        const float progress = time / animationDuration;
        sliderValue =
            Lerp(start, end, Clamp01(slideEase ? slideEase->Evaluate(progress) : glm::smoothstep(0.f, 1.f, progress)));
        slider_->SetValue(sliderValue);
        transitionEffect();
        co_await NextFrame();
    }
    slider_->SetValue(end);
}

void ToggleSwitchGroupManager::RegisterBranch(const Node& node) {
    for (UIToggleSwitch* toggleSwitch : node.GetAll<UIToggleSwitch>()) RegisterToggleButtonToGroup(*toggleSwitch);
    for (const Node* child : node.Children())
        if (child->IsActive()) RegisterBranch(*child);
}

void ToggleSwitchGroupManager::RegisterToggleButtonToGroup(UIToggleSwitch& toggleSwitch) {
    if (std::ranges::count(switches_, Handle(toggleSwitch)) > 0) return;
    switches_.push_back(toggleSwitch);
    toggleSwitch.SetupForManager(*this);
}

void ToggleSwitchGroupManager::OnStarted() {
    const bool anyOn = std::ranges::any_of(switches_, [](const auto& each) { return each && each->CurrentValue; });
    if (anyOn || allCanBeToggledOff) return;
    // With no switches and no initial one this stays null, so switches_[0] is never read from an
    // empty list.
    const Handle<UIToggleSwitch> first = initialToggleSwitch || switches_.empty() ? initialToggleSwitch : switches_[0];
    if (first) first->ToggleByGroupManager(true);
}

void ToggleSwitchGroupManager::ToggleGroup(UIToggleSwitch& toggleSwitch) {
    if (switches_.size() < 2) return;
    // Tapping the lit switch puts all out only if that is allowed; otherwise it stays on.
    const bool allOff = allCanBeToggledOff && toggleSwitch.CurrentValue;
    // Loops over a copy, so that a signal handler may register a switch meanwhile.
    for (const Handle<UIToggleSwitch>& each : std::vector(switches_))
        if (each) each->ToggleByGroupManager(!allOff && each.Get() == &toggleSwitch);
}

}  // namespace lanehop::inline KivVesparToolkit
