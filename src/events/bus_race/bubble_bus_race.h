// The bus race's bubble in the home screen's left column: locked with its level until the event unlocks, then the
// time left and the player's place, and "Claim" once the player has finished in the first three. A tap opens the
// prepare popup or the race popup. Each level won hops a bus into it once, on the way home.
#pragma once

#include <cstdint>

#include "common_ui/events/prepare_popup.h"
#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "events/bus_race/popups_bus_race.h"

namespace lanehop {

class EBubbleAnimCollect;

class BubbleBusRace : public BaseBubbleCanShowPreparePopup<PopupPrepareBusRace, PopupBusRace> {
public:
    /// The bubble, for HomeBubbleScriptable.
    static Prefab Template();
    static constexpr const char* nameBox = "Event_Busrace_Outgame_bubble_title";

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
    void SetRank();
    void CheckTitle();
    void AttachCountdown();
    void DetachCountdown();
    void DoCountTimer(std::int64_t seconds);
    Routine CoCollect();
    Routine IdleCycle();
    void OnJoinRace(const WrapperBusRace::JoinRaceEvent&) { SetRank(); }
    void OnRacer(const UserBusRace&) { SetRank(); }
    void OnEndRace(const WrapperBusRace::EndRaceEvent&);

    ui::Text *textTime = nullptr, *textRank = nullptr;
    Node *goLock = nullptr, *goActive = nullptr, *boxTitle = nullptr, *goToolTipAlmost = nullptr;
    Animator* skeleton_ = nullptr;
    EBubbleAnimCollect* collect_ = nullptr;
    RoutineHandle idle_;
    bool counting_ = false;
};

}  // namespace lanehop
