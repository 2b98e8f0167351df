/*
 * Keeps one play log for the whole program and condenses it into two summaries. Behavior combines
 * the log's counters with the player's data and the board as it stands, while WinBehavior measures
 * the level from the recorded vehicle, passenger and blocking lists. The passenger list is written
 * by Manager_Passenger::LogAIPassengerData at a win.
 */
#include "core/play_log/ai_log_manager.h"

#include "core/board/manager_level.h"
#include "core/feedback/manager_compliment.h"
#include "core/game/game_manager.h"
#include "core/passengers/elo_manager.h"
#include "core/play_log/map_bus_manager.h"
#include "engine/base/immortal.h"
#include "player/config/game_context.h"

namespace lanehop {
namespace {

float Mean(const std::vector<int>& values) {
    // An empty list gives 0 instead of dividing by zero. Summing from 0.f keeps the fraction: 2
    // and 3 give 2.5.
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.f) / values.size();
}

int VehiclesLeft() {
    const Manager_Level* level = GameManager::Get<Manager_Level>();
    if (!level) return 0;
    std::size_t count = level->DictionaryBus.size();
    // Vehicles held in these groups count as left too, on top of those on the board.
    for (const auto& held : level->DictionaryBusFromMeta) count += held->size();
    return static_cast<int>(count);
}

}  // namespace

AILogManager& AILogManager::Instance() { return Immortal<AILogManager>(); }

// Assigns a fresh value to the same object, so references taken from Instance() stay valid and see
// the cleared log.
void AILogManager::Reset() { Instance() = {}; }

LevelBehavior AILogManager::Behavior() const {
    const PlayerData& player = GameContext::WrapperLevel().Data();
    const Manager_Compliment* compliments = GameManager::Get<Manager_Compliment>();
    // The streak loses its sign here: -3 and 3 both report 3. Combo is 0 without a compliment
    // manager or when its level is negative, and elo is cut to a whole number.
    return {.userSortCount = UseSortCount,
            .userShuffleCount = UseShuffleCount,
            .userVipCount = UseVipCount,
            .userMergeCount = UseMergeCount,
            .lastVehicleIndex = LastVehicleIndex,
            .lastVehicleColorIndex = LastVehicleColorIndex,
            .winStreak = std::abs(player.streak),
            .combo = compliments ? std::max(0, compliments->MaxLevel()) : 0,
            .elo = static_cast<int>(player.elo),
            .eValue = EloManager::EValue(),
            .numberVehicleLess = VehiclesLeft(),
            .averageVehicleInSlots = Mean(listBusInSlotsByTurn)};
}

LevelWinBehavior AILogManager::WinBehavior() const {
    // Computed once, since two of the fields below come from it.
    const MapBusManager::BlockFeatures blocking = MapBusManager::GetBlockFeatures(mapBlockedBus);
    return {.eValue = EloManager::EValue(),
            .eloLevel = static_cast<int>(EloManager::EloLevel()),
            .boosterUse = static_cast<float>(BoosterUses()),
            .numberBuses = static_cast<int>(listBusData.size()),
            .numPassenger = static_cast<int>(listPassengerData.size()),
            .busEntropy = MapBusManager::CalculateWeightedBusEntropy(listBusData, mapBlockedBus),
            .passengerEntropy = MapBusManager::CalculatePassengerComplexity(listPassengerData),
            .avgBlockedBy = blocking.averageBlockedBy,
            .totalRelations = blocking.totalRelations,
            .averageVehicleInSlots = Mean(listBusInSlotsByTurn)};
}

}  // namespace lanehop
