/*
 * Each constructor names a table and hands its own columns to BaseVesparLog, which adds the common
 * ones. The two level records also ask GameQueries for a struct while they are built and turn its
 * fields into columns. Nothing is queued until Send() is called.
 */
#include "sdk/records/game_logs.h"

#include "sdk/facts/game_queries.h"

namespace lanehop {

LevelBehaviorLog::LevelBehaviorLog(int currentLevel, int result, int timePlay, int reviveCount)
    : BaseVesparLog(
          "v_sdk_level_behavior_data",
          {{"currentLevel", currentLevel}, {"result", result}, {"timePlay", timePlay}, {"reviveCount", reviveCount}}) {
    // These fields are written last, so one named like an argument's column, such as timePlay,
    // would replace the value passed in.
    SetAll(GameQueries::Instance().levelBehavior());
}

// The second argument is accepted and dropped, so both level records take the same four arguments.
LevelWinBehaviorLog::LevelWinBehaviorLog(int currentLevel, int, int timePlay, int reviveCount)
    : BaseVesparLog("v_sdk_level_win_behavior_data",
                    {{"currentLevel", currentLevel}, {"timePlay", timePlay}, {"reviveCount", reviveCount}}) {
    SetAll(GameQueries::Instance().levelWinBehavior());
}

EAdventureLog::EAdventureLog(int currentLevel, int currentLevelAdventure, int maxLevelAdventure)
    : BaseVesparLog("v_sdk_adventure_data", {{"currentLevel", currentLevel},
                                             {"currentLevelAdventure", currentLevelAdventure},
                                             {"maxLevelAdventure", maxLevelAdventure}}) {}

EPinataLog::EPinataLog(int levelPlayer, int levelPinata)
    : BaseVesparLog("v_sdk_pinata_data", {{"levelPlayer", levelPlayer}, {"levelPinata", levelPinata}}) {}

SurpriseMissionLog::SurpriseMissionLog(int currentLevel, int isCompleted, int coolDown)
    : BaseVesparLog("v_sdk_surprise_mission_data",
                    {{"currentLevel", currentLevel}, {"isCompleted", isCompleted}, {"coolDown", coolDown}}) {}

BusRaceLog::BusRaceLog(int initRace, int rankEndRace)
    : BaseVesparLog("v_sdk_bus_race_log_data", {{"initRace", initRace}, {"rankEndRace", rankEndRace}}) {}

}  // namespace lanehop
