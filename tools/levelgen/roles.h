// The second step: locks, keys, missions and the like. Each is put where it leaves the solution as it is.
#pragma once

#include "levelgen/recipe.h"

namespace lanehop::levelgen {

/// False if the board has no place for one of the recipe's features.
bool CastRoles(Draft& draft, const Recipe& recipe, Rng& rng);

}  // namespace lanehop::levelgen
