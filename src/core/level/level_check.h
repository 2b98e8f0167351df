// The check that a level passes on its way into the game. It asks whether the lines can be built, not whether the
// level can be won.
#pragma once

#include <optional>
#include <string>

#include "core/level/data_level.h"

namespace lanehop {

/// The first malformed line, described for the log, or nothing. Keys the game does not know are let through.
std::optional<std::string> FindFault(const Data_Level& level);

}  // namespace lanehop
