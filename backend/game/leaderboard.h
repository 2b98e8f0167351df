// The player leaderboards: every account and the filler players of a data file, ranked by level.
//
//     {"players": [{"code": 500000001, "level": 412, "avatar": 3, "name": "Marta"}]}
//
// The world list is the top of the ranking, with the asker's own row after it if it is lower; the local list is the
// rows around the asker's own. Rows are {code, rank, level, avatar, name}, rank 1 first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backend/input.h"

namespace lanehop::backend {

struct LeaderboardPlayer {
    std::int64_t code = 0;
    int level = 1;
    int avatar = 0;  // 0..11
    std::string name;
};

/// Rows of each list.
inline constexpr std::size_t kLeaderboardRows = 50;

/// The filler players of the file. A row that is not an object of the four members, in range, is logged and left
/// out; a file that cannot be read gives none. An empty path is no file.
std::vector<LeaderboardPlayer> FillerPlayers(const std::filesystem::path& file,
                                             const std::function<void(const std::string&)>& log);

/// Ranked by level, highest first; equal levels keep the order given. Empty if the asker is not among the players.
Json LeaderboardRows(std::vector<LeaderboardPlayer> players, std::int64_t askerCode, bool local);

}  // namespace lanehop::backend
