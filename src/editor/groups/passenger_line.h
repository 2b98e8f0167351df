// The passenger line that the editor makes from a tree of vehicle groups. Each vehicle's seats are cut into runs of its
// colour, and the runs of the vehicles of one group are shuffled among themselves, so that a group stands for a stretch
// of the line in which its vehicles fill up together.
//
// The line passes through a text of runs, " colour/length", with each group in brackets:
//     " [  [  2/2 1/1 2/3 1/2 2/1 1/1 ]  ] "  gives  2 2 1 2 2 2 1 1 2 1
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/level/bus_group_tree.h"
#include "engine/base/random.h"

namespace lanehop::PassengerLine {

/// The lengths a run may have.
inline constexpr int kRunLengths[] = {1, 2, 3, 4, 6};
/// The most seats a vehicle of the line may have; one with more, or with none, gives no passengers.
inline constexpr int kMostSeats = 14;

/// The least number of runs a vehicle of that many seats is cut into: 3 for 4 and 6 seats, 4 for 10, 1 otherwise.
int LeastRuns(int seats);

/// The node's runs in brackets. At the root the runs keep their order: each vehicle's, shortest first. Below it, the
/// runs of the group's own vehicles are shuffled, while its sub-groups stay one block at their place.
std::string RandomizePassengerAsString(const BusGroupEditorData& node, bool isRootNode, Rng& random = Random());

/// Shuffles the runs of a text, leaving the stretch from its first "[" to its last "]" as one block among them, after
/// as many runs as stood before it.
std::string Shuffle(std::string_view text, Rng& random = Random());

/// The colours, first passenger first. Brackets are dropped; a run that does not read as "colour/length" is logged and
/// passed over.
std::vector<int> ParseStringToListInt(std::string_view text);

/// A fresh line for the whole tree.
std::vector<int> GeneratePassengerQueue(const BusGroupEditorData& tree, Rng& random = Random());

}  // namespace lanehop::PassengerLine
