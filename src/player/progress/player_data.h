// The saved record of the player's progress. WrapperLevel owns it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ordered_map.h"
#include "player/records/record_bases.h"

namespace lanehop {

struct PlayerData : EDataBase {
    int currentLevel = 1;  // the level to play next
    /// Boosters owned, under the names of BoosterReward::Enum.
    OrderedMap<std::string, int> boosterFreeUsageTimeByName;
    int gold = 0;
    int chestEndIndex = 0;              // the chest being filled
    int chestEndProgress = 0;           // wins counted towards it
    std::int64_t timeEndBonusSlot = 0;  // server-clock seconds
    int winStreak = 0;                  // 0..3
    int streak = 0;                     // wins in a row; negative for losses in a row
    int isOnGame = 0;                   // 1 from Play until the level is won or lost
    int day = 0;
    int revivalTime = 0;  // revives not paid by an ad
    /// Small flags of the mechanics that must outlast a restart.
    OrderedMap<std::string, int> cacheInGame;
    double averagePlayTime = 0;  // seconds to win a level
    int dayCreateAccount = 0;    // set by the server
    double elo = 0;
    std::int64_t lastTimeOffline = 0;  // set by the server
};
BOOST_DESCRIBE_STRUCT(PlayerData, (EDataBase),
                      (currentLevel, boosterFreeUsageTimeByName, gold, chestEndIndex, chestEndProgress,
                       timeEndBonusSlot, winStreak, streak, isOnGame, day, revivalTime, cacheInGame, averagePlayTime,
                       dayCreateAccount, elo, lastTimeOffline))

struct CSUpdateLevelData : WithFields<CSUpdateLevelData, CSMessage> {
    std::string GetEvent() const override { return "cs_update_level_data"; }

    int sequence = 0;  // ClientData::Sequence
    PlayerData levelData;
};
BOOST_DESCRIBE_STRUCT(CSUpdateLevelData, (VMessage), (sequence, levelData))

}  // namespace lanehop
