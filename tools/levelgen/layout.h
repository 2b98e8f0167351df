// The first step: where everything stands, which way it faces, and an order in which it can all leave.
#pragma once

#include <optional>

#include "levelgen/recipe.h"

namespace lanehop::levelgen {

/// From one vehicle of a convoy to the next, beyond their length.
inline constexpr float kCouplingLength = 0.16f;
/// The board camera looks up the screen, so the roof of a vehicle standing just below a pin hides the pin's middle,
/// where it is tapped. Vehicles keep this much more room on either side of a pin.
inline constexpr float kPinSightline = 0.2f;

struct Layout {
    Draft draft;
    /// Vehicles that had to be taken out of the pattern again.
    int holes = 0;
};

/// Nothing if this try left no room for something that the recipe asks for.
std::optional<Layout> LayOut(const Recipe& recipe, Rng& rng);

}  // namespace lanehop::levelgen
