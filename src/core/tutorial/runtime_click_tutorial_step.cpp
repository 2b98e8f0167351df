/*
 * Binds a tutorial step to vehicles and counts the taps on them. BindAfter drops the old binding,
 * switches off each target's Click_Bus and sets a delayed call; TakeHold then switches them on
 * again, puts an element beside each and lets setUp fill in its callbacks. A tap runs OnPress,
 * which reports to AddTutorialElement.
 */
#include "core/tutorial/runtime_click_tutorial_step.h"

#include "core/vehicle/behavior_bus.h"
#include "engine/base/time.h"

namespace lanehop {

namespace {

constexpr int kNodeBindFrames = 2;
constexpr int kVehicleBindFrames = 3;

}  // namespace

void RuntimeClickTutorialStepElement::OnPress() {
    // A refused tap runs no callback and is not counted. The vehicle binding sets Target together
    // with CanClick.
    if (CanClick && !CanClick(*Target)) return;
    OnClick(GetNode());
    if (OnClickGenerics) OnClickGenerics(*Target);
    // Tested after the callbacks: if one of them unbinds the step, the tap is not counted.
    if (RuntimeTutorialStep) RuntimeTutorialStep->AddTutorialElement(*this);
}

void RuntimeClickTutorialStep::Binding(const std::vector<Handle<Node>>& targets, Callback<void(Node&)> onClick,
                                       Callback<void(Node&)> onBound) {
    BindAfter(kNodeBindFrames, targets, Bind([=](Node& target, Element& element) {
                  onBound(target);
                  element.OnClick = onClick;
              }));
}

void RuntimeClickTutorialStep::Binding(const std::vector<Handle<Behavior_Bus>>& targets,
                                       Callback<void(Behavior_Bus&)> onClick, Callback<void(Behavior_Bus&)> onBound,
                                       Callback<bool(Behavior_Bus&)> clickCondition) {
    std::vector<Handle<Node>> nodes;
    for (const auto& bus : targets)
        if (bus) nodes.emplace_back(bus->GetNode());
    BindAfter(kVehicleBindFrames, nodes, Bind([=](Node& target, Element& element) {
                  element.Target = target.Get<Behavior_Bus>();
                  onBound(*element.Target);
                  element.OnClickGenerics = onClick;
                  element.CanClick = clickCondition;
              }));
}

void RuntimeClickTutorialStep::BindAfter(int frames, const std::vector<Handle<Node>>& targets, SetUp setUp) {
    // Must come first: it stops an older delayed call and switches its receivers on before this
    // binding switches off its own.
    Unbinding();
    tapCount_ = 0;
    // A target that drove off before it was bound would leave the step waiting for ever.
    for (const auto& target : targets) {
        if (Click_Bus* receiver = target ? target->GetInChildren<Click_Bus>() : nullptr) {
            receiver->SetEnabled(false);
            pending_.push_back({target, receiver});
        }
    }
    // Frames become seconds by the current frame's length: at 20 ms, three frames make 60 ms.
    const float delay = static_cast<float>(frames) * Time::RealDelta();
    pendingBind_ = Tween::DelayedCall(delay, Bind([this, setUp] { TakeHold(setUp); })).Unscaled();
}

void RuntimeClickTutorialStep::TakeHold(const SetUp& setUp) {
    // Walks a list of its own; pending_ is already empty while the callbacks run.
    for (const auto& [target, receiver] : ReleasePending()) {
        if (!receiver) continue;
        Element& element = receiver->GetNode().GetOrAdd<Element>();
        // An element may be left from an earlier binding, so its callbacks are cleared here. setUp
        // has to follow, or its work would be wiped.
        element.BindTo(this);
        elements_.emplace_back(element);
        setUp(*target, element);
    }
}

std::vector<RuntimeClickTutorialStep::Pending> RuntimeClickTutorialStep::ReleasePending() {
    for (const Pending& pending : pending_)
        if (pending.receiver) pending.receiver->SetEnabled(true);
    return std::exchange(pending_, {});
}

void RuntimeClickTutorialStep::Unbinding() {
    pendingBind_.Kill();
    ReleasePending();
    // An element that another step has bound since then is left to that step.
    for (const auto& element : std::exchange(elements_, {}))
        if (element && element->RuntimeTutorialStep.Get() == this) element->BindTo(nullptr);
}

void RuntimeClickTutorialStepElement::BindTo(RuntimeClickTutorialStep* step) {
    RuntimeTutorialStep = step;
    OnClick = nullptr;
    OnClickGenerics = nullptr;
    CanClick = nullptr;
    Target = nullptr;
}

void RuntimeClickTutorialStep::AddTutorialElement(Element&) {
    ++tapCount_;
    if (!CheckCompleted()) return;
    // Unbinds before completing, because a completion handler may bind this step again, and that
    // new binding must survive.
    Unbinding();
    CompleteTutorialStep();
}

bool RuntimeClickTutorialStep::CheckCompleted() const {
    // Targets without a Click_Bus have no element, so AllClicked does not wait for them.
    return CompleteMode == CompleteWhen::AnyClicked ? tapCount_ > 0 : tapCount_ == std::ssize(elements_);
}

}  // namespace lanehop
