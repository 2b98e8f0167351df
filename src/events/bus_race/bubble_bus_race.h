// The bus race's bubble in the home screen's left column: locked with its level until the event unlocks, then the
// time left and the player's place, and "Claim" once the player has finished in the first three. A tap opens the
// prepare popup or the race popup. Each level won hops a bus into it once, on the way home.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "events/bus_race/popups_bus_race.h"
#include "events/race_bubble.h"

namespace lanehop {

class EBubbleAnimCollect;

class BubbleBusRace : public RaceBubble<WrapperBusRace, PopupPrepareBusRace, PopupBusRace> {
public:
    /// The bubble, for HomeBubbleScriptable.
    static Prefab Template();
    static constexpr const char* nameBox = "Event_Busrace_Outgame_bubble_title";

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();
    void SetRank();
    void CheckTitle();
    Routine CoCollect();
    void OnJoinRace(const WrapperBusRace::JoinRaceEvent&) { SetRank(); }
    void OnRacer(const UserBusRace&) { SetRank(); }
    void OnEndRace(const WrapperBusRace::EndRaceEvent&);

    ui::Text* textRank = nullptr;
    Node *goLock = nullptr, *goActive = nullptr, *boxTitle = nullptr, *goToolTipAlmost = nullptr;
    EBubbleAnimCollect* collect_ = nullptr;
};

}  // namespace lanehop
