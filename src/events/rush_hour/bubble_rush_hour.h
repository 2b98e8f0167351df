// Rush hour's bubble in the home screen's left column: locked with its level until the event unlocks, then "Join
// now", the race's countdown or "Finishing", and a tap opens the prepare popup or the race popup. The points of a won
// level hop into it once, on the way home.
#pragma once

#include <cstdint>

#include "common_ui/events/prepare_popup.h"
#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "events/rush_hour/popups_rush_hour.h"

namespace lanehop {

class EBubbleAnimCollect;

class BubbleRushHour : public BaseBubbleCanShowPreparePopup<PopupPrepareRushHour, PopupRushHour> {
public:
    /// The bubble, for HomeBubbleScriptable.
    static Prefab Template();

protected:
    bool ConditionShowAnyPopup() const override;
    bool ConditionShowPreparePopup() const override;
    bool ConditionShowTargetPopup() const override { return true; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();
    void AttachCountdown();
    void DetachCountdown();
    void DoCountTimer(std::int64_t seconds);
    Routine CoCollect(int quantity);
    /// "idle" looping for a while, then "idle2" once, and again.
    Routine IdleCycle();
    void OnEndRace(const WrapperRushHour::EndRaceEvent&) { GetNode().SetActive(false); }
    void OnJoinRace(const WrapperRushHour::JoinRaceEvent&) { Refresh(); }
    void OnRace(WrapperRushHour* race);

    ui::Text* textTime = nullptr;
    Node *goLock = nullptr, *goActive = nullptr;
    Animator* skeleton_ = nullptr;
    EBubbleAnimCollect* collect_ = nullptr;
    RoutineHandle idle_;
    bool counting_ = false;
    WrapperRushHour::State shownState_ = WrapperRushHour::State::InNotUnlockYet;
};

}  // namespace lanehop
