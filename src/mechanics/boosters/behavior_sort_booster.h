// Brings to the front the passengers of the vehicles that stand in the lots.
#pragma once

#include "mechanics/boosters/behavior_booster.h"
#include "mechanics/spotlight.h"

namespace lanehop {

class Behavior_SortBooster : public Behavior_Booster {
public:
    explicit Behavior_SortBooster(Handle<IBoosterScreen> screen);
    void UseBooster() override;
    bool CanShowHint() const override;

private:
    void OnStarted() override;
    void Step1_Start();
    void EndAdditionalSteps() override;
    void ApplyBoosterEffect() override { StartRoutine(Sort()); }
    Routine Sort();

    std::optional<Spotlight> spotlight_;
};

}  // namespace lanehop
