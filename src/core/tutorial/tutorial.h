// The step machine behind every guided sequence: the level tutorials and the boosters' "pick a vehicle".
//
//     auto& tutorial = node.Add<Tutorial>(false);
//     auto& pick = tutorial.AddStep<RuntimeClickTutorialStep>("Pick");
//     pick.OnTutorialStepStart.Add(Bind(&Booster::Step1_Start));
//     tutorial.StartTutorial();
#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace lanehop {

class Tutorial;

/// Sits on a node of its own, which is active while the step is shown: put what the step shows below it.
class TutorialStep : public Component {
public:
    /// Fires OnTutorialStepStart.
    void StartTutorialStep() { OnTutorialStepStart(); }
    /// Fires OnTutorialStepComplete, then advances the tutorial, even if a handler stopped it.
    void CompleteTutorialStep();

    Handle<lanehop::Tutorial> Tutorial;
    Signal<> OnTutorialStepStart, OnTutorialStepComplete;
};

class Tutorial : public Component {
public:
    /// With `startOnAwake` it starts by itself on its first frame, so add the steps straight away.
    explicit Tutorial(bool startOnAwake = true) : StartOnAwake(startOnAwake) {}

    /// A new, hidden last step, on a child that fills this node if it is part of the interface.
    template <std::derived_from<TutorialStep> Step = TutorialStep, class... Args>
    Step& AddStep(std::string name, Args&&... args) {
        Step& step = AddStepNode(std::move(name)).Add<Step>(std::forward<Args>(args)...);
        TutorialSteps.emplace_back(step);
        return step;
    }

    /// Starts, or starts again, from the first step.
    void StartTutorial();
    /// After the last step this stops the tutorial.
    void NextStep();
    /// Hides every step and fires OnTutorialComplete. The index stays where it is.
    void StopTutorial();

    /// Throws for an index outside the list.
    TutorialStep& GetTutorialStep(int index) const { return *TutorialSteps.at(index); }
    int CurrentStepIndex() const { return currentStepIndex_; }
    /// Whether it ran past its last step: false after a stop in the middle.
    bool IsTutorialComplete() const { return currentStepIndex_ >= std::ssize(TutorialSteps); }

    bool StartOnAwake;
    std::vector<Handle<TutorialStep>> TutorialSteps;
    /// Each time it becomes live. To hear the first, add the handler in OnCreated or while the node is inactive.
    Signal<> OnTutorialStart;
    Signal<> OnTutorialComplete;

protected:
    void OnEnabled() override { OnTutorialStart(); }
    /// An override calls this too.
    void OnStarted() override;

private:
    Node& AddStepNode(std::string name);
    void HideSteps();
    void NextTutorialStep();

    int currentStepIndex_ = 0;
};

}  // namespace lanehop
