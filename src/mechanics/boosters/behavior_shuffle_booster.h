// Swaps colours among vehicles of a size, so that one near the way out matches the head of a queue.
#pragma once

#include "mechanics/boosters/behavior_booster.h"

namespace lanehop {

class Behavior_Bus;
class ICanBeBlocked;

class Behavior_ShuffleBooster : public Behavior_Booster {
public:
    explicit Behavior_ShuffleBooster(Handle<IBoosterScreen> screen);

    /// Whether there is a pair to swap; it is kept for the shuffle.
    bool CanShuffle();
    /// Whether the chain of first blockers ahead of it is at most that long.
    static bool IsBlockAtMost(const ICanBeBlocked* bus, int maxBlocked);

private:
    std::string Refusal() override;
    void ApplyBoosterEffect() override { StartRoutine(CoAnimShuffle()); }
    Routine CoAnimShuffle();
    void SwapColors();
    Routine CoShowColor();

    // Record ids: either may have driven off by the time of the swap.
    int firstBus_ = -1, secondBus_ = -1;
};

}  // namespace lanehop
