/*
 * Runs the added steps and then the configuration fetch as one routine on the host. StartSequence
 * moves the shared state to Processing and at the end to Succeed; the drop-out callback sets
 * Failed, from which Init may begin again.
 */
#include "sdk/host/vespar_main.h"

#include <atomic>

#include "sdk/config/config_fetch.h"
#include "sdk/host/v_game_obj.h"
#include "sdk/host/v_singleton.h"
#include "sdk/sequences/sequence.h"

namespace lanehop::VesparMain {
namespace {

struct StartUp : VSingleton<StartUp> {
    std::atomic<ExecState> state = ExecState::NotStarted;
    std::vector<IVInit> steps;
    Signal<> onComplete;
};

Steps Take(IVInit step) { co_yield step(); }

Steps StartSequence() {
    StartUp& startUp = StartUp::Instance();
    startUp.state = ExecState::Processing;
    // Loops over a copy, because a step may add another while this routine is suspended. One added
    // that late is not run.
    for (const IVInit& step : std::vector(startUp.steps)) co_yield Take(step);
    co_yield VConfigInit();
    // Set before the signal, so its handlers already find InitComplete() true.
    startUp.state = ExecState::Succeed;
    startUp.onComplete.RaiseGuarded("SDK start-up");
}

}  // namespace

void AddStep(IVInit step) { StartUp::Instance().steps.push_back(std::move(step)); }

void Init() {
    if (!CanStart(InitState())) return;
    const auto onDropOut = [] { StartUp::Instance().state = ExecState::Failed; };
    VGameObj::Instance().StartRoutine(Sequence::Run(std::make_shared<SequenceWrap>(StartSequence(), onDropOut)));
}

ExecState InitState() { return StartUp::Instance().state; }
Signal<>& OnInitComplete() { return StartUp::Instance().onComplete; }

}  // namespace lanehop::VesparMain
