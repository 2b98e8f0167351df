// Notes, as each passenger boards, how deeply buried the freest vehicle of its colour still on the board is.
#pragma once

#include <vector>

#include "core/play_log/ai_log_manager.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace lanehop {

class Behavior_Bus;
class Behavior_Passenger;

class DepthLog : public Object {
public:
    void OnPassengerBoards(Behavior_Passenger& passenger);
    /// One entry for each passenger object; one that comes out of the pool again overwrites its own.
    std::vector<PassengerData> Entries() const;

private:
    /// Counting costs a cast for every vehicle, and many passengers board between two moves.
    void RecountIfBoardChanged();

    struct Placement {
        const Behavior_Bus* bus;
        unsigned pose;
        bool blocks;
        bool operator==(const Placement&) const = default;
    };
    std::vector<Placement> countedBoard_;
    OrderedMap<Behavior_Bus*, int> depths_;
    OrderedMap<const Behavior_Passenger*, PassengerData> minDepthBySpawnedPassengers_;
};

}  // namespace lanehop
