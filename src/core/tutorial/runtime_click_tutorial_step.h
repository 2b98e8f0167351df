// A tutorial step that ends when vehicles on the board are tapped. The tap still reaches the vehicle itself, which
// drives off unless the caller keeps it from moving.
#pragma once

#include <vector>

#include "core/tutorial/tutorial.h"
#include "engine/input/picking.h"
#include "engine/tween/tween.h"

namespace lanehop {

class Behavior_Bus;
class Click_Bus;
class RuntimeClickTutorialStep;

/// Sits beside a vehicle's Click_Bus, and does nothing while no step is bound to it.
class RuntimeClickTutorialStepElement : public Component, public IPressReceiver {
public:
    void OnPress() override;
    /// Forgets its callbacks, and reports to that step, or to none.
    void BindTo(RuntimeClickTutorialStep* step);

    Handle<RuntimeClickTutorialStep> RuntimeTutorialStep;
    /// With the node that carries the Click_Bus.
    Callback<void(Node&)> OnClick;
    Callback<void(Behavior_Bus&)> OnClickGenerics;
    /// Empty accepts every tap.
    Callback<bool(Behavior_Bus&)> CanClick;
    Handle<Behavior_Bus> Target;
};

class RuntimeClickTutorialStep : public TutorialStep {
public:
    enum class CompleteWhen {
        AnyClicked,
        AllClicked,  ///< As many taps as there are targets; two on one vehicle count as two.
    };

    explicit RuntimeClickTutorialStep(CompleteWhen mode = CompleteWhen::AnyClicked) : CompleteMode(mode) {}

    // A binding replaces the one before. It takes hold a few frames later, so that the tap which ended the last step
    // cannot count twice; until then its targets take no taps.

    /// Each target is a vehicle's node, or holds one.
    void Binding(const std::vector<Handle<Node>>& targets, Callback<void(Node&)> onClick = {},
                 Callback<void(Node&)> onBound = {});
    void Binding(const std::vector<Handle<Behavior_Bus>>& targets, Callback<void(Behavior_Bus&)> onClick = {},
                 Callback<void(Behavior_Bus&)> onBound = {}, Callback<bool(Behavior_Bus&)> clickCondition = {});
    /// Has the binding take hold now, where no tap can count twice.
    void SkipBindingDelay() { pendingBind_.Complete(); }
    /// Removes the binding, also one that has not taken hold yet.
    void Unbinding();

    /// Counts a tap on the element.
    void AddTutorialElement(RuntimeClickTutorialStepElement& element);
    bool CheckCompleted() const;

    CompleteWhen CompleteMode;

protected:
    void OnDestroyed() override { Unbinding(); }

private:
    using Element = RuntimeClickTutorialStepElement;
    using SetUp = Callback<void(Node& target, Element&)>;

    struct Pending {
        Handle<Node> target;
        Handle<Click_Bus> receiver;
    };

    void BindAfter(int frames, const std::vector<Handle<Node>>& targets, SetUp setUp);
    void TakeHold(const SetUp& setUp);
    /// Lets the waiting targets take taps again.
    std::vector<Pending> ReleasePending();

    std::vector<Pending> pending_;
    Tween pendingBind_;
    std::vector<Handle<Element>> elements_;
    int tapCount_ = 0;
};

}  // namespace lanehop
