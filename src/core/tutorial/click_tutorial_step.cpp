/*
 * Collects the distinct elements that were clicked, and completes the step once each registered
 * element is among them.
 */
#include "core/tutorial/click_tutorial_step.h"

#include <algorithm>

namespace lanehop {

void ClickTutorialStepElement::OnClick() {
    if (ClickTutorialStep) ClickTutorialStep->AddTutorialElement(*this);
}

ClickTutorialStepElement& ClickTutorialStep::AddElement(Node& clickable) {
    auto& element = clickable.Add<ClickTutorialStepElement>();
    element.ClickTutorialStep = this;
    TutorialElements.emplace_back(element);
    return element;
}

void ClickTutorialStep::AddTutorialElement(ClickTutorialStepElement& element) {
    // A second click on one element adds nothing, so it cannot stand in for another.
    if (std::ranges::count(triggered_, Handle(element)) == 0) triggered_.emplace_back(element);
    if (!CheckAllColliderTriggered()) return;
    CompleteTutorialStep();
    // A step that is shown again starts without clicks from the last round.
    triggered_.clear();
}

bool ClickTutorialStep::CheckAllColliderTriggered() const {
    return std::ranges::all_of(TutorialElements,
                               [this](const auto& element) { return std::ranges::count(triggered_, element) > 0; });
}

}  // namespace lanehop
