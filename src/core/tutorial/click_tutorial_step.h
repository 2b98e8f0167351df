// A tutorial step that ends when each of its buttons has been clicked.
//
//     button.OnClick(step.AddElement(button).Bind(&ClickTutorialStepElement::OnClick));
#pragma once

#include <vector>

#include "core/tutorial/tutorial.h"

namespace lanehop {

class ClickTutorialStep;

class ClickTutorialStepElement : public Component {
public:
    /// Reports a click to the step.
    void OnClick();

    Handle<lanehop::ClickTutorialStep> ClickTutorialStep;
};

class ClickTutorialStep : public TutorialStep {
public:
    /// Makes `clickable` one of the things to click.
    ClickTutorialStepElement& AddElement(Node& clickable);
    /// Counts a click on the element.
    void AddTutorialElement(ClickTutorialStepElement& element);
    bool CheckAllColliderTriggered() const;

    std::vector<Handle<ClickTutorialStepElement>> TutorialElements;

private:
    std::vector<Handle<ClickTutorialStepElement>> triggered_;
};

}  // namespace lanehop
