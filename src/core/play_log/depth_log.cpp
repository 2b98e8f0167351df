/*
 * Takes, for a boarding passenger, the smallest blocker count among the board's vehicles of the
 * same colour, and keeps it under the passenger object.
 */
#include "core/play_log/depth_log.h"

#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/passengers/behavior_passenger.h"
#include "core/vehicle/behavior_bus.h"

namespace lanehop {

void DepthLog::OnPassengerBoards(Behavior_Passenger& passenger) {
    std::optional<int> least;
    for (const auto& [bus, depth] : count_.Count(GameManager::Get<Manager_Level>()->DictionaryBus.Values()))
        if (bus->Data.color == passenger.Data.color) least = std::min(depth, least.value_or(depth));
    // With no vehicle of that colour left, nothing is written, and an entry from the object's
    // earlier boarding stays.
    if (least) minDepthBySpawnedPassengers_[&passenger] = {passenger.Data.id, passenger.Data.color, *least};
}

std::vector<PassengerData> DepthLog::Entries() const { return minDepthBySpawnedPassengers_.Values(); }

}  // namespace lanehop
