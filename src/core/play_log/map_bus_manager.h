// Figures that describe how hard a board was: how its vehicles block each other and how mixed its colours are.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/play_log/ai_log_manager.h"

namespace lanehop {

class Behavior_Bus;

namespace MapBusManager {

/// From where the vehicles stand now.
BlockedByMap BlockedByBuses(const std::vector<Handle<Behavior_Bus>>& buses);
/// `grid[i][j]` is not 0 when j stands directly in the way of i. Each list is in the order of a depth-first walk.
BlockedByMap ComputeBlockingLevelsByDfs(const std::vector<std::vector<int>>& grid);

/// In bits, over colours. A vehicle weighs less the longer the list under its `id`.
double CalculateWeightedBusEntropy(std::span<const BusData> listBus, const BlockedByMap& mapBusBlocked);
/// In bits, over colours. A passenger weighs more the greater its depth.
double CalculateWeightedPassengerEntropy(std::span<const PassengerData> passengers);

struct SequenceFeatures {
    int colorChanges = 0;
    int longestRun = 0;
};
SequenceFeatures GetPassengerSequenceFeatures(std::span<const PassengerData> passengers);
double CalculatePassengerComplexity(std::span<const PassengerData> passengers);

struct BlockFeatures {
    double averageBlockedBy = 0;
    int totalRelations = 0;
};
BlockFeatures GetBlockFeatures(const BlockedByMap& mapBusBlocked);

/// From a level's "bus" lines.
std::vector<BusData> ConvertDataBus(std::span<const std::string> records);
/// The passengers of the running level who have boarded.
std::vector<PassengerData> ConvertDataPassenger();

}  // namespace MapBusManager

}  // namespace lanehop
