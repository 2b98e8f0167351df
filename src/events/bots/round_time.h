// How long a bot takes for one round: from the player's own average play time and streak, or from a table by level.
#pragma once

#include <cstdint>

#include "engine/base/random.h"
#include "events/bots/bot_event_data.h"

namespace lanehop::BotRoundTime {

/// No bot round is shorter: an end that is already due would complete the bot again at once, without end.
inline constexpr std::int64_t kShortestRound = 1;
/// The round time of a bot that has given up: 30 days.
inline constexpr std::int64_t kStopped = 2'592'000;

/// What the player is like, as the formula reads it.
struct Player {
    int level = 1;
    double averagePlayTime = 0;  // seconds to win a level
    int streak = 0;              // wins in a row; negative for losses in a row
    int userRound = 1;           // the player's round in the event
};

/// The fallback round time by level: the player's average if it is at least the row's lower value, else the row's
/// middle. From the last bound on, the last row serves.
double TimeAverageServer(int level, double averagePlayTime);

/// Seconds for a round after the player's level ended so. Draws, in order, the round factor, the streak's bonus and
/// factor, and the slow-down. Never below kShortestRound.
std::int64_t OneRound(RoundState roundState, const Player& player, Rng& random);

/// A float in [1.2, 2] times the round time at the start: a slow bot's.
std::int64_t SlowBotRound(const Player& player, Rng& random);

}  // namespace lanehop::BotRoundTime
