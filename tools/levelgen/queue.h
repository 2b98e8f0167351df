// The third step: the vehicles' colours, and with them the passengers' queue.
#pragma once

#include "engine/base/random.h"
#include "levelgen/draft.h"

namespace lanehop::levelgen {

/// Cuts the solution into groups and paints them. However a group's passengers are shuffled, its vehicles fit the lots
/// together, so the level stays winnable.
///
/// `bite` (0..1) makes it harder: larger groups, whose buried vehicles are wanted first, and more free vehicles that
/// have the right colour and are the wrong choice. With `fillLots` each group takes as many vehicles as the lots hold,
/// so that whoever takes the free vehicles in any order may still be served.
void MakeQueue(Draft& draft, int colors, float bite, bool fillLots, Rng& rng);

}  // namespace lanehop::levelgen
