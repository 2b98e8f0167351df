/*
 * Checks the server's two leaderboard answers and keeps each in LeaderboardManager, then announces
 * it with the message itself.
 */
#include "events/leaderboard/leaderboard_data.h"

#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

// One bad row refuses the whole list. The name is measured in bytes, so accented letters count
// more than once in UTF-8.
void CheckRows(const std::vector<LeaderboardElementPlayerData>& rows) {
    constexpr int kMostAvatar = 11;
    constexpr std::size_t kLongestName = 64;
    if (rows.size() > LeaderboardManager::kMostRows) throw JsonError("more rows than a list holds");
    for (const LeaderboardElementPlayerData& row : rows)
        if (row.avatar < 0 || row.avatar > kMostAvatar || row.name.size() > kLongestName || row.rank < 0 ||
            row.level < 0)
            throw JsonError("a row out of range");
}

}  // namespace

// The list is stored before the message goes out, so listeners can already read it from
// LeaderboardManager.
void SCPlayerLocalLeaderboard::OnData() {
    LeaderboardManager::PlayerLocalLeaderboard = playerLocalLeaderboard;
    Messenger::Send(*this);
}

void SCPlayerLocalLeaderboard::Check(const Json& payload, const RecordRules& rules) const {
    WithFields::Check(payload, rules);
    CheckRows(playerLocalLeaderboard);
}

void SCPlayerLeaderboard::OnData() {
    LeaderboardManager::PlayerWorldLeaderboard = playerWorldLeaderboard;
    Messenger::Send(*this);
}

void SCPlayerLeaderboard::Check(const Json& payload, const RecordRules& rules) const {
    WithFields::Check(payload, rules);
    CheckRows(playerWorldLeaderboard);
}

}  // namespace lanehop
