// The game's own analytics records. Build one and Send() it, on the main thread.
#pragma once

#include "sdk/records/base_vespar_log.h"

namespace lanehop {

/// One attempt at a level; `result` is 1 for a win, else 0. Its other columns come from GameQueries::levelBehavior.
struct LevelBehaviorLog : BaseVesparLog {
    LevelBehaviorLog(int currentLevel, int result, int timePlay, int reviveCount);
};

/// A won level; `result` is not sent. Its other columns come from GameQueries::levelWinBehavior.
struct LevelWinBehaviorLog : BaseVesparLog {
    LevelWinBehaviorLog(int currentLevel, int result, int timePlay, int reviveCount);
};

struct EAdventureLog : BaseVesparLog {
    EAdventureLog(int currentLevel, int currentLevelAdventure, int maxLevelAdventure);
};

struct EPinataLog : BaseVesparLog {
    EPinataLog(int levelPlayer, int levelPinata);
};

/// `isCompleted` is 1 or 0.
struct SurpriseMissionLog : BaseVesparLog {
    SurpriseMissionLog(int currentLevel, int isCompleted, int coolDown);
};

/// A bus race joined (`rankEndRace` the rounds of the race before) or closed (its rounds); `initRace` is 1 for both.
struct BusRaceLog : BaseVesparLog {
    BusRaceLog(int initRace, int rankEndRace);
};

}  // namespace lanehop
