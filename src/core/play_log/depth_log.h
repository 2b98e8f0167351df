// Notes, as each passenger boards, how deeply buried the freest vehicle of its colour still on the board is.
#pragma once

#include <vector>

#include "core/board/blocking.h"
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
    /// Many passengers board between two moves, and a move changes a few lanes at most.
    BlockingCount count_;
    OrderedMap<const Behavior_Passenger*, PassengerData> minDepthBySpawnedPassengers_;
};

}  // namespace lanehop
