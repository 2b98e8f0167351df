// The first step: where everything stands, which way it faces, and an order in which it can all leave.
#pragma once

#include <optional>

#include "levelgen/recipe.h"

namespace lanehop::levelgen {

/// From one vehicle of a convoy to the next, beyond their length.
inline constexpr float kCouplingLength = 0.16f;

struct Layout {
    Draft draft;
    /// Vehicles that had to be taken out of the pattern again.
    int holes = 0;
};

/// Nothing if this try left no room for something that the recipe asks for.
std::optional<Layout> LayOut(const Recipe& recipe, Rng& rng);

}  // namespace lanehop::levelgen
