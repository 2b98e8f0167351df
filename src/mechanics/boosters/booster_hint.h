// Nudges a booster button when the player seems stuck, and the one in use while its steps wait for a pick.
#pragma once

#include <vector>

#include "mechanics/boosters/behavior_booster.h"

namespace lanehop {

class BoosterHint : public Component {
public:
    /// They are nudged in turn, in this order.
    explicit BoosterHint(std::vector<Behavior_Booster*> boosters) : boosters_(std::move(boosters)) {}

    /// Each of these replaces the hint that is running.
    void ShowBoosterHint();
    void ShowActivatingBoosterHint(Behavior_Booster* booster);
    void StopBoosterHint() { StopAllRoutines(); }

private:
    void OnStarted() override;
    Routine NudgeInTurn();

    std::vector<Behavior_Booster*> boosters_;
    std::size_t currentBooster_ = 0;
};

}  // namespace lanehop
