// The first levels, which are made by hand.
#pragma once

#include <optional>

#include "levelgen/draft.h"

namespace lanehop::levelgen {

/// Nothing for a level that is generated. Only the tutorial comes with its colours and queue.
std::optional<Draft> OpeningLevel(int level);

}  // namespace lanehop::levelgen
