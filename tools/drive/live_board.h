// The level on screen as a puzzle for the search: what stands on the board, in the lots, in the garages and on the
// belts, and the queues as they stand now.
#pragma once

#include <optional>

#include "drive/search.h"

namespace lanehop {
class Behavior_Bus;
class Manager_Level;
}

namespace lanehop::drive {

struct LiveBoard {
    Puzzle puzzle;
    /// For each piece, the vehicle to tap; null for one that is still in its garage or out of sight on its belt, or
    /// for a pin.
    std::vector<Behavior_Bus*> vehicles;
};

/// Nothing while the board is on the move: a vehicle on its way or leaving, a passenger walking, a garage releasing, a
/// lock opening, or a belt with none of its vehicles in sight.
std::optional<LiveBoard> ReadLiveBoard();

/// The vehicles that have been sent off so far: those that the level began with, less those still on the board, in
/// the garages and on the belts.
int MovesMade(const Manager_Level& level);

}  // namespace lanehop::drive
