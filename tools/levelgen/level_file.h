// The last step: a draft as the game reads it.
//
// The file keeps the solution, as a list of vehicle numbers. A vehicle on the board is numbered by its `localId`; those
// in the garages and then those on the belt carry on from there, in the order in which the file lists them.
#pragma once

#include "core/level/data_level.h"
#include "levelgen/draft.h"

namespace lanehop::levelgen {

/// The queue, front first: for each passenger, the piece that has their seat.
std::vector<int> PassengersOf(const Draft& draft);
/// As the file holds them: the game halves each for a door, even when there is only one.
std::vector<int> ChunkSizesOf(const Draft& draft);

Data_Level ToLevel(const Draft& draft);
/// For each piece, the numbers of its vehicles in the file: none for a pin.
std::vector<std::vector<int>> NumbersOf(const Draft& draft);

}  // namespace lanehop::levelgen
