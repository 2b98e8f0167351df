// What happens to a line of passenger records on its way into a queue. Needs no scene.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/level/records.h"
#include "core/passengers/difficulty.h"

namespace lanehop {

using PassengerLine = std::vector<Data_Passenger>;

/// The first half of each chunk goes to door 0 and the rest to door 1. Whoever is behind the last chunk makes one more.
std::array<PassengerLine, 2> SplitForTwoDoors(std::span<const Data_Passenger> line, std::vector<int> chunkSizes);

/// Gathers each chunk by colour and then stirs it. Whoever is behind the last chunk keeps their place.
PassengerLine MixByColor(std::span<const Data_Passenger> line, const std::vector<int>& chunkSizes, ShuffleKnobs knobs);

/// Hands out seats, given as colours, to the passengers nearest the front of any line, and moves those passengers to
/// the front of their own line, last seat first. Returns how many moved in each line.
std::vector<int> BringToFront(std::span<PassengerLine* const> lines, const std::vector<int>& seats);

}  // namespace lanehop
