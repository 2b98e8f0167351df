/*
 * Reads filler players from a JSON file and turns a list of players into ranked rows for one
 * asker. FillerPlayers keeps the rows that pass its checks and reports the others through the log.
 * LeaderboardRows sorts its own copy of a list and cuts a window out of it. A rank is the position
 * in that sorted copy plus one, so the sort must come before anything is looked up or numbered.
 */
#include "backend/game/leaderboard.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

namespace lanehop::backend {
namespace {

constexpr int kMostLevel = 1'000'000;
constexpr int kMostAvatar = 11;
constexpr std::size_t kLongestName = 64;

bool IsIntIn(const Json& value, std::int64_t least, std::int64_t most) {
    return value.is_number_integer() && value.get<std::int64_t>() >= least && value.get<std::int64_t>() <= most;
}

Json Row(const LeaderboardPlayer& player, std::size_t index) {
    return {{"code", player.code},
            {"rank", static_cast<int>(index) + 1},
            {"level", player.level},
            {"avatar", player.avatar},
            {"name", player.name}};
}

}  // namespace

std::vector<LeaderboardPlayer> FillerPlayers(const std::filesystem::path& file,
                                             const std::function<void(const std::string&)>& log) {
    std::vector<LeaderboardPlayer> players;
    if (file.empty()) return players;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, text that does not parse, including the empty text of a file
    // that did not open, becomes a discarded value, which is no object and so ends in the log line
    // below.
    const Json given = Json::parse(text.str(), nullptr, false);
    if (!given.is_object() || !given.contains("players") || !given["players"].is_array()) {
        log("filler players: " + file.string() + " holds no list of players");
        return players;
    }
    for (const Json& row : given["players"]) {
        // A missing member reads as null and fails its check. The string test must stay ahead of
        // row["name"], since indexing a const object needs the key to exist.
        if (!row.is_object() || !IsIntIn(row.value("code", Json()), 1, std::numeric_limits<int>::max()) ||
            !IsIntIn(row.value("level", Json()), 1, kMostLevel) ||
            !IsIntIn(row.value("avatar", Json()), 0, kMostAvatar) || !row.value("name", Json()).is_string() ||
            row["name"].get<std::string>().size() > kLongestName) {
            log("filler players: a row left out: " + row.dump());
            continue;
        }
        players.push_back({row["code"].get<std::int64_t>(), row["level"].get<int>(), row["avatar"].get<int>(),
                           row["name"].get<std::string>()});
    }
    return players;
}

Json LeaderboardRows(std::vector<LeaderboardPlayer> players, std::int64_t askerCode, bool local) {
    std::ranges::stable_sort(players, std::greater{}, &LeaderboardPlayer::level);
    const auto asker = std::ranges::find(players, askerCode, &LeaderboardPlayer::code);
    Json rows = Json::array();
    if (asker == players.end()) return rows;
    const std::size_t own = static_cast<std::size_t>(asker - players.begin());
    std::size_t first = 0;
    if (local) {
        // The asker's row in the middle, as far as the ends allow.
        first = own > kLeaderboardRows / 2 ? own - kLeaderboardRows / 2 : 0;
        // Near the bottom the window slides up to stay full: with 120 players and the asker at
        // index 110, first goes from 85 to 70, giving ranks 71 to 120.
        first = std::min(first, players.size() > kLeaderboardRows ? players.size() - kLeaderboardRows : 0);
    }
    const std::size_t end = std::min(players.size(), first + kLeaderboardRows);
    for (std::size_t i = first; i < end; ++i) rows.push_back(Row(players[i], i));
    // An asker at index 80 becomes a 51st row with rank 81.
    if (!local && own >= end) rows.push_back(Row(players[own], own));
    return rows;
}

}  // namespace lanehop::backend
