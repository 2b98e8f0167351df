// Answers what missions ask to be shown, with the HUD and the two mission banners.
#pragma once

#include "mechanics/missions/mission_presenter.h"

namespace lanehop {

class MissionScreen : public MissionPresenter {
    void ShowCountdown(int color) override;
    void SetCountdown(int seconds) override;
    void WarnOfCountdown() override;
    void HideCountdown() override;

    void FlyGold(int amount, Vec3 from) override;

    void ShowMission(const MissionTargets& targets, int seconds) override;
    void SetMissionTargets(const MissionTargets& targets) override;
    void SetMissionTime(int seconds) override;
    void HideMission() override;
    Routine FloatMissionReward(std::shared_ptr<IReward> reward) override;
};

}  // namespace lanehop
