// The surprise mission: its chest, its clock, and what is still wanted.
#pragma once

#include <memory>
#include <vector>

#include "common_ui/rewards/chest_view.h"
#include "level_ui/notifiers/mission_banner.h"
#include "mechanics/missions/mission_targets.h"
#include "toolkit/reward/reward.h"

namespace lanehop {

class NotifierSurpriseMission : public MissionBanner {
public:
    /// Vehicles and passengers alike. The mission's length in seconds chooses the chest.
    void Show(const MissionTargets& targets, int coolDown);
    /// The same targets, with other counts.
    void UpdatePoints(const MissionTargets& targets);
    /// Carries a reward that has been granted from the chest to the HUD. Lives are not shown.
    Routine CoFloatReward(std::shared_ptr<IReward> rewardData);

private:
    struct Slot {
        ui::Text* textQuantity;
        ui::Image* tick;
    };

    void OnCreated() override;
    Slot AddSlot(MissionTarget target, float x);

    ui::Image* card_ = nullptr;
    ChestView* chest_ = nullptr;
    ui::Node* slotRow_ = nullptr;
    std::vector<Slot> slots_;
};

}  // namespace lanehop
