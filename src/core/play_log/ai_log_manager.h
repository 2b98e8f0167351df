// What is noted while a level is played, for the behaviour logs that are sent at its end.
#pragma once

#include <map>
#include <vector>

#include "sdk/facts/game_queries.h"

namespace lanehop {

struct BusData {
    int id = 0;
    int colorId = 0;
    int spaces = 0;
};

struct PassengerData {
    int id = 0;
    int colorId = 0;
    int depth = 0;  ///< Vehicles in the way of the freest one of its colour when it boarded.
};

/// A vehicle's place in a list, to the places of all that stand in its way, directly or through others.
using BlockedByMap = std::map<int, std::vector<int>>;

struct AILogManager {
    static AILogManager& Instance();
    /// At a level's start, and once its logs are sent.
    static void Reset();

    /// The columns of the two behaviour logs.
    LevelBehavior Behavior() const;
    LevelWinBehavior WinBehavior() const;

    int BoosterUses() const { return UseSortCount + UseShuffleCount + UseVipCount + UseMergeCount; }

    int UseSortCount = 0, UseShuffleCount = 0, UseVipCount = 0, UseMergeCount = 0;
    /// The place in the level's solution of the vehicle that moved last; -1 when it has none.
    int LastVehicleIndex = 0;
    int LastVehicleColorIndex = 0;
    BlockedByMap mapBlockedBus;
    std::vector<BusData> listBusData;
    std::vector<PassengerData> listPassengerData;
    /// The number of empty lots at each arrival.
    std::vector<int> listBusInSlotsByTurn;
};

}  // namespace lanehop
