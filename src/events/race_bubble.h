// What the home bubbles of the races share: the race's countdown on the caption ("Finishing" at its end), the idle of
// the bubble's skeleton, and a tap that opens the prepare popup while the race waits for the player, else the race
// popup, once the event is unlocked. Race is the event's wrapper.
#pragma once

#include <cstdint>
#include <string>

#include "common_ui/events/prepare_popup.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/time/time_extension.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

/// How long the bubbles' "idle2" plays once, between their idle loops.
inline constexpr float kRaceIdle2Seconds = 2.9f;

template <class Race, class PreparePopup, class RacePopup>
class RaceBubble : public BaseBubbleCanShowPreparePopup<PreparePopup, RacePopup> {
protected:
    static constexpr float kIdleSeconds = 8;

    static Race* TheRace() { return GameDataCenter::Get<Race>(); }

    bool ConditionShowAnyPopup() const override {
        const Race* race = TheRace();
        return race && race->IsUnlock();
    }
    bool ConditionShowPreparePopup() const override {
        const Race* race = TheRace();
        return race && race->GetState() == Race::State::InPrepare;
    }
    bool ConditionShowTargetPopup() const override { return true; }

    /// The caption follows the race's end timer, once; "Finishing" when there is none.
    void AttachCountdown() {
        if (!endTimer_.Join(Race::Key(), this->Bind(&RaceBubble::DoCountTimer))) textTime->SetText("Finishing");
    }
    void DetachCountdown() { endTimer_.Leave(); }
    void DoCountTimer(std::int64_t seconds) {
        textTime->SetText(seconds <= 0 ? std::string("Finishing") : TimeExtension::ToTime(seconds));
    }
    /// "idle" looping for a while, then "idle2" once, and again.
    void StartIdle() {
        idle_.Stop();
        if (skeleton_) idle_ = this->StartRoutine(IdleThenIdle2(*skeleton_));
    }
    static Routine IdleThenIdle2(Animator& skeleton) {
        for (;;) {
            skeleton.Play("idle", {.loop = true});
            co_await WaitSeconds(kIdleSeconds);
            co_await skeleton.Play("idle2", {.loop = false});
        }
    }

    ui::Text* textTime = nullptr;
    Animator* skeleton_ = nullptr;
    RoutineHandle idle_;
    CountdownFollow endTimer_;
};

}  // namespace lanehop
