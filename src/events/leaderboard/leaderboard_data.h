// The player leaderboards, which the server ranks: the request, its two answers, and what the game keeps of them for
// thirty seconds. The rows are shown in the order received.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/message.h"

namespace lanehop {

struct LeaderboardElementPlayerData {
    int code = 0;  // the player's user code
    int rank = 0;  // 1 = first
    int level = 1;
    int avatar = 0;
    std::string name;  // shown as literal text
};
BOOST_DESCRIBE_STRUCT(LeaderboardElementPlayerData, (), (code, rank, level, avatar, name))

/// Asks for the local list (1) or the world list (0).
struct CSPlayerLeaderboard : WithFields<CSPlayerLeaderboard, CSMessage> {
    int local = 0;
};
BOOST_DESCRIBE_STRUCT(CSPlayerLeaderboard, (VMessage), (local))

/// Both are checked as they enter: at most kMostRows rows, each of a known avatar and a name of at most 64 bytes.
struct SCPlayerLocalLeaderboard : WithFields<SCPlayerLocalLeaderboard, SCMessage> {
    void OnData() override;
    void Check(const Json& payload, const RecordRules& rules) const override;
    std::vector<LeaderboardElementPlayerData> playerLocalLeaderboard;
};
BOOST_DESCRIBE_STRUCT(SCPlayerLocalLeaderboard, (VMessage), (playerLocalLeaderboard))

struct SCPlayerLeaderboard : WithFields<SCPlayerLeaderboard, SCMessage> {
    void OnData() override;
    void Check(const Json& payload, const RecordRules& rules) const override;
    std::vector<LeaderboardElementPlayerData> playerWorldLeaderboard;
};
BOOST_DESCRIBE_STRUCT(SCPlayerLeaderboard, (VMessage), (playerWorldLeaderboard))

/// In memory, for the app's life.
struct LeaderboardManager {
    /// Seconds a fetched list is shown again without asking.
    static constexpr int TimeResetLeaderboard = 30;
    static constexpr std::size_t kMostRows = 200;

    static inline std::int64_t TimePlayerLocalCache = 0, TimePlayerWorldCache = 0;  // server seconds of the requests
    static inline std::optional<std::vector<LeaderboardElementPlayerData>> PlayerLocalLeaderboard,
        PlayerWorldLeaderboard;

    /// Whether a list asked for then is still fresh now.
    static bool Fresh(std::int64_t askedAt, std::int64_t now) { return now - askedAt <= TimeResetLeaderboard; }
};

}  // namespace lanehop
