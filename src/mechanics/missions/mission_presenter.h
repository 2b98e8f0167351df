// All that missions ask of the HUD and its banners. As it stands it shows nothing.
#pragma once

#include <memory>

#include "core/game/game_manager.h"
#include "mechanics/missions/mission_targets.h"
#include "toolkit/reward/reward.h"

namespace lanehop {

/// The interface puts its own kind beside the game manager, before the board is built.
class MissionPresenter : public Component {
public:
    static MissionPresenter& Instance() { return GameManager::Instance()->GetNode().GetOrAdd<MissionPresenter>(); }

    // ---- The countdown of an ambulance or a fire truck ----

    virtual void ShowCountdown(int /*color*/) {}
    virtual void SetCountdown(int /*seconds*/) {}
    virtual void WarnOfCountdown() {}
    virtual void HideCountdown() {}

    // ---- VIP vehicles ----

    /// Gold that has been paid already, from a point of the board.
    virtual void FlyGold(int /*amount*/, Vec3 /*from*/) {}

    // ---- The surprise mission ----

    virtual void ShowMission(const MissionTargets&, int /*seconds*/) {}
    virtual void SetMissionTargets(const MissionTargets&) {}
    virtual void SetMissionTime(int /*seconds*/) {}
    virtual void HideMission() {}
    /// A reward that has been claimed already.
    virtual Routine FloatMissionReward(std::shared_ptr<IReward>) { return {}; }
};

}  // namespace lanehop
