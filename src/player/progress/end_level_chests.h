// The chests that fill with won levels.
#pragma once

#include "player/rewards/rewards.h"

namespace lanehop {

struct ChestEndGameInfo {
    int requireLevel = 0;  // wins that open it
    RewardList lsReward;
};

/// Wins counted, of those that open the chest.
struct ChestProgress {
    int progress = 0;
    int target = 0;

    bool operator==(const ChestProgress&) const = default;
};

/// An index beyond the table gives the nearest chest.
ChestEndGameInfo EndLevelChest(int index);
/// A few quick chests come once; the others then repeat for ever.
int NextEndLevelChest(int index);

}  // namespace lanehop
