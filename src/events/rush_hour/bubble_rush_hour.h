// Rush hour's bubble in the home screen's left column: locked with its level until the event unlocks, then "Join
// now", the race's countdown or "Finishing", and a tap opens the prepare popup or the race popup. The points of a won
// level hop into it once, on the way home.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "events/race_bubble.h"
#include "events/rush_hour/popups_rush_hour.h"

namespace lanehop {

class EBubbleAnimCollect;

class BubbleRushHour : public RaceBubble<WrapperRushHour, PopupPrepareRushHour, PopupRushHour> {
public:
    /// The bubble, for HomeBubbleScriptable.
    static Prefab Template();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();
    Routine CoCollect(int quantity);
    void OnEndRace(const WrapperRushHour::EndRaceEvent&) { GetNode().SetActive(false); }
    void OnJoinRace(const WrapperRushHour::JoinRaceEvent&) { Refresh(); }
    void OnRace(WrapperRushHour* race);

    Node *goLock = nullptr, *goActive = nullptr;
    EBubbleAnimCollect* collect_ = nullptr;
    WrapperRushHour::State shownState_ = WrapperRushHour::State::InNotUnlockYet;
};

}  // namespace lanehop
