// The daily login's saved record: the 28-point track, its claimed chests, the day's scratch card and the ad-gold
// ladder. It travels to the server in "cs_update_daily_reward_data" and comes back inside the all-data message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/records/record_bases.h"

namespace lanehop {

/// The scratch card of the current day. It belongs to this device: a server copy never replaces it.
struct DailyLoginCache {
    std::optional<std::string> lastClaimedMinigameRewardID;  // the won card's id
    std::vector<std::string> currentMinigameRewardIDs;       // tile i shows id i
    std::vector<int> claimedMinigameIndexes;                 // scratched tiles, in scratch order, each once
};
BOOST_DESCRIBE_STRUCT(DailyLoginCache, (),
                      (lastClaimedMinigameRewardID, currentMinigameRewardIDs, claimedMinigameIndexes))

/// The event record's own members are carried but unused: a copy made here has the player's code and zeros.
struct DailyLoginData : EData {
    int lastLoginDay = 0;                     // UTC day the card panel was last opened on, or of the last cycle reset
    int currentProgress = 0;                  // 0..28
    std::vector<int> claimedProgressIndexes;  // milestone chests 0..4, in claim order
    int lastClaimedMinigameDay = 0;
    DailyLoginCache cache;
    std::int64_t nextFreeGoldTime = 0;  // server-clock second; 0: claimable
    std::int64_t availableAdsTime = 0;  // server-clock second of the next ad step; 0: now
    int currentAdsGold = 0;             // ad steps claimed since the ladder last started, 0..4
};
BOOST_DESCRIBE_STRUCT(DailyLoginData, (EData),
                      (lastLoginDay, currentProgress, claimedProgressIndexes, lastClaimedMinigameDay, cache,
                       nextFreeGoldTime, availableAdsTime, currentAdsGold))

}  // namespace lanehop
