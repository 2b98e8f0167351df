/*
 * Turns blocking lists and passenger records into figures. Vehicles become a matrix, the matrix
 * becomes one list of blockers per row, and those lists weight the vehicle entropy and feed the
 * block averages. Passenger entropy, colour changes and the longest run add up to one complexity
 * figure. The functions keep no state between calls.
 */
#include "core/play_log/map_bus_manager.h"

#include "core/game/game_manager.h"
#include "core/level/records.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/behavior_bus.h"

namespace lanehop::MapBusManager {
namespace {

double Entropy(const std::map<int, double>& weightByColor) {
    double total = 0, bits = 0;
    for (const auto& [color, weight] : weightByColor) total += weight;
    // Weights 3 and 1 give about 0.81 bits, a single colour 0, and an empty map 0 as well. A
    // weight of 0 would make the sum NaN.
    for (const auto& [color, weight] : weightByColor) bits -= weight / total * std::log2(weight / total);
    return bits;
}

}  // namespace

BlockedByMap BlockedByBuses(const std::vector<Handle<Behavior_Bus>>& buses) {
    std::vector<Behavior_Bus*> present;
    for (const auto& bus : buses) present.push_back(&*bus);
    return ComputeBlockingLevelsByDfs(PakstowAlgorithm::BlockingMatrix(present));
}

BlockedByMap ComputeBlockingLevelsByDfs(const std::vector<std::vector<int>>& grid) {
    BlockedByMap map;
    // The size before the insertion is the key, so the lists get the keys 0, 1, 2 in their order.
    for (auto& closure : PakstowAlgorithm::BlockingClosures(grid)) map.emplace(map.size(), std::move(closure));
    return map;
}

double CalculateWeightedBusEntropy(std::span<const BusData> listBus, const BlockedByMap& mapBusBlocked) {
    std::map<int, double> weights;
    for (const BusData& bus : listBus) {
        const auto blockers = mapBusBlocked.find(bus.id);
        // No blockers weigh 1, one weighs 1/2, three weigh 1/4; an id without a list counts as
        // free.
        weights[bus.colorId] += 1.0 / (1 + (blockers == mapBusBlocked.end() ? 0 : blockers->second.size()));
    }
    return Entropy(weights);
}

double CalculateWeightedPassengerEntropy(std::span<const PassengerData> passengers) {
    std::map<int, double> weights;
    // A negative depth counts as 0, so no weight falls below 1.
    for (const PassengerData& passenger : passengers) weights[passenger.colorId] += std::max(passenger.depth, 0) + 1;
    return Entropy(weights);
}

SequenceFeatures GetPassengerSequenceFeatures(std::span<const PassengerData> passengers) {
    SequenceFeatures features;
    int run = 0;
    // Colours 1 1 2 2 2 give one change and a longest run of 3.
    for (std::size_t i = 0; i < passengers.size(); ++i) {
        if (i > 0 && passengers[i].colorId != passengers[i - 1].colorId) {
            ++features.colorChanges;
            run = 0;
        }
        features.longestRun = std::max(features.longestRun, ++run);
    }
    return features;
}

double CalculatePassengerComplexity(std::span<const PassengerData> passengers) {
    // Without this, an empty list would score 1 from the last term below.
    if (passengers.empty()) return 0;
    const auto [changes, longest] = GetPassengerSequenceFeatures(passengers);
    // Those five passengers at depth 0 give 0.97 + 0.01 + 1/4, about 1.23.
    return CalculateWeightedPassengerEntropy(passengers) + changes * 0.01 + 1.0 / (longest + 1);
}

BlockFeatures GetBlockFeatures(const BlockedByMap& mapBusBlocked) {
    int total = 0;
    for (const auto& [place, blockers] : mapBusBlocked) total += static_cast<int>(blockers.size());
    return {mapBusBlocked.empty() ? 0 : static_cast<double>(total) / mapBusBlocked.size(), total};
}

std::vector<BusData> ConvertDataBus(std::span<const std::string> records) {
    std::vector<BusData> buses;
    for (const std::string& record : records) {
        const Data_Bus bus = Data_Bus().ToData(record);
        buses.push_back({bus.localId, bus.color, bus.weight});
    }
    return buses;
}

std::vector<PassengerData> ConvertDataPassenger() { return GameManager::Get<Manager_Passenger>()->depthLog.Entries(); }

}  // namespace lanehop::MapBusManager
