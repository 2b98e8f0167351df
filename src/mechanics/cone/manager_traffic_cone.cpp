/*
 * Closes lots by taking them out of the level's DictionaryParking, and puts them back when their
 * cone has run out of moves. The cone keeps the lot's pointer meanwhile.
 */
#include "mechanics/cone/manager_traffic_cone.h"

#include "core/board/behavior_parking_lot.h"
#include "core/board/dimensions.h"
#include "mechanics/cone/cone_model.h"
#include "mechanics/obstacle/turn_counter.h"

namespace lanehop {

using namespace Obstacle;

void Manager_TrafficCone::Cone::ShowTurns() const { node->GetInChildren<TurnCounter>()->Show(turns); }

void Manager_TrafficCone::PrepareOnAwakeAfter() {
    cones_.clear();
    Moves().CallbackMove.AddUnique(Bind(&Manager_TrafficCone::CallbackMove));

    std::vector<Behavior_ParkingLot*> candidates;
    for (const auto& [id, lot] : Level().DictionaryParking)
        if (std::ssize(candidates) < Board::kOpenLots) candidates.push_back(lot);

    for (const std::vector<int>& line : Level().levelData.IntLists(Key())) {
        for (const int turns : line) {
            // With more cones than open lots, the rest are dropped.
            if (candidates.empty()) return;
            Behavior_ParkingLot* lot = candidates.back();
            candidates.pop_back();
            Level().DictionaryParking.erase(lot->id);
            cones_.push_back({lot, &Spawn(TrafficConePrefab(), lot->GetNode()), turns});
            cones_.back().ShowTurns();
        }
    }
}

void Manager_TrafficCone::CallbackMove() {
    for (Cone& cone : cones_) {
        // Never falls below 0: 3 gives 2, while 1 and 0 both give 0 and free the lot on this move.
        cone.turns = std::max(cone.turns, 1) - 1;
        cone.ShowTurns();
        if (cone.turns > 0) continue;
        Level().DictionaryParking[cone.lot->id] = cone.lot;
        Sparkle(*cone.node);
        Pool::Despawn(cone.node);
    }
    // Removed after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(cones_, [](const Cone& cone) { return cone.turns == 0; });
}

}  // namespace lanehop
