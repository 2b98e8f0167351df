// What the server says about levels: which files a client lacks, and how hard each level is.
#pragma once

#include "backend/input.h"
#include "backend/state/store.h"

namespace lanehop::backend {

/// The "sc_update_all_levels" for a "cs_check_all_levels"; none when the client is up to date.
std::optional<Json> LevelsUpdate(const Json& check, const std::filesystem::path& folder, Store& store);

/// The "SCLevelElo" for that level and the next few, so that a client has each before it starts it.
Json LevelRatings(int firstLevel);

}  // namespace lanehop::backend
