// Follows the solution that a built-in level carries (see levelgen/level_file.h) on the live board, for as long as
// the board keeps to it.
#pragma once

namespace lanehop {
class Behavior_Bus;
class Manager_Level;
}  // namespace lanehop

namespace lanehop::drive {

/// The first vehicle of the solution that has not set off. Null while that one is in its garage or under a belt's hood.
Behavior_Bus* NextInSolution(const Manager_Level& level);
/// Whether the vehicles that have set off are the first ones of the solution, and no others.
bool KeepsToSolution(const Manager_Level& level);

}  // namespace lanehop::drive
