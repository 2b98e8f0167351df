// The first levels, which are made by hand.
#pragma once

#include <optional>

#include "levelgen/draft.h"

namespace lanehop::levelgen {

/// Nothing for a level that is generated.
std::optional<Draft> OpeningLevel(int level);

}  // namespace lanehop::levelgen
