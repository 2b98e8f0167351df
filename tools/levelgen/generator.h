// Makes the built-in levels. A level depends on nothing but its number.
#pragma once

#include "levelgen/recipe.h"
#include "player/sheets/sheets.h"

namespace lanehop::levelgen {

/// Throws if the recipe cannot be met.
Draft Generate(const Recipe& recipe);

/// For a recipe that has one. It asks only for what every board holds.
SupriseMissionSheet SurpriseMissionFor(const Recipe& recipe);

}  // namespace lanehop::levelgen
