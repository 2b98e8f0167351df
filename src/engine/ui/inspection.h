// What a player could see and tap right now, for the driver and for tests. Needs no GL context.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lanehop::ui {

struct TapTarget {
    /// Its node's.
    std::string name;
    /// The first visible text on or under its node; may be empty.
    std::string label;
    /// A view pixel that the hit test gives to this control.
    Vec2 pixel{0};
};

/// The controls that a tap would reach and that would react, bottom first. Empty while input is locked.
std::vector<TapTarget> TapTargets();
/// The topmost of them with that name, or else with that label.
std::optional<TapTarget> FindTapTarget(std::string_view nameOrLabel);

/// Without tags, in drawing order. Leaves out the empty, the transparent and those off the screen or masked away.
std::vector<std::string> VisibleTexts();

}  // namespace lanehop::ui
