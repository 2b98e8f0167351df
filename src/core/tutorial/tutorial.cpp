/*
 * Walks through the steps by index: a completed step calls NextStep, which starts the following
 * one or stops the tutorial. Hiding all steps before showing one keeps a single step visible.
 */
#include "core/tutorial/tutorial.h"

#include "engine/ui/node.h"

namespace lanehop {

void TutorialStep::CompleteTutorialStep() {
    OnTutorialStepComplete();
    if (Tutorial) Tutorial->NextStep();
}

void Tutorial::OnStarted() {
    if (StartOnAwake) StartTutorial();
}

Node& Tutorial::AddStepNode(std::string name) {
    Node& parent = GetNode();
    Node& node = dynamic_cast<ui::Node*>(&parent) ? ui::AddNode(parent, name).Stretch() : parent.AddChild(name);
    node.SetActive(false);
    return node;
}

void Tutorial::StartTutorial() {
    currentStepIndex_ = 0;
    // Steps get their link here, so completing one before the first start advances nothing.
    for (const auto& step : TutorialSteps) step->Tutorial = this;
    NextTutorialStep();
}

void Tutorial::NextStep() {
    ++currentStepIndex_;
    IsTutorialComplete() ? StopTutorial() : NextTutorialStep();
}

void Tutorial::StopTutorial() {
    HideSteps();
    OnTutorialComplete();
}

void Tutorial::HideSteps() {
    for (const auto& step : TutorialSteps) step->GetNode().SetActive(false);
}

void Tutorial::NextTutorialStep() {
    HideSteps();
    TutorialStep& step = GetTutorialStep(currentStepIndex_);
    // Active before it starts, so start handlers find a live node.
    step.GetNode().SetActive(true);
    step.StartTutorialStep();
}

}  // namespace lanehop
