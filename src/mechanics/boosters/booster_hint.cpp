/*
 * Keeps one endless routine going at a time: either a nudge to the boosters in turn after 7 idle
 * seconds, or a nudge to one given booster every 3 seconds. A click reported by the move manager
 * starts the idle wait afresh.
 */
#include "mechanics/boosters/booster_hint.h"

#include "core/game/game_manager.h"
#include "core/vehicle/manager_bus_move.h"

namespace lanehop {
namespace {

constexpr float kIdleSeconds = 7, kPickingSeconds = 3;

Routine NudgeAgainAndAgain(Behavior_Booster& booster) {
    for (;;) {
        co_await WaitSeconds(kPickingSeconds);
        booster.ShowHint();
    }
}

}  // namespace

void BoosterHint::OnStarted() {
    GameManager::Get<Manager_BusMove>()->CallbackClick.Add(Bind(&BoosterHint::ShowBoosterHint));
    ShowBoosterHint();
}

void BoosterHint::ShowBoosterHint() {
    StopBoosterHint();
    StartRoutine(NudgeInTurn());
}

void BoosterHint::ShowActivatingBoosterHint(Behavior_Booster* booster) {
    StopBoosterHint();
    if (booster) StartRoutine(NudgeAgainAndAgain(*booster));
}

Routine BoosterHint::NudgeInTurn() {
    const auto current = [this] { return boosters_[currentBooster_ % boosters_.size()]; };
    for (;; ++currentBooster_) {
        co_await WaitSeconds(kIdleSeconds);
        // Without this test the search would spin forever when no booster can show a hint. With
        // four boosters, the turn at 1 and only the last one ready, it stops at 3, nudges, and
        // goes on to 4, which is index 0.
        if (std::ranges::any_of(boosters_, &Behavior_Booster::CanShowHint))
            while (!current()->CanShowHint()) ++currentBooster_;
        current()->ShowHint();
    }
}

}  // namespace lanehop
