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

/// Seconds for a round of a race of a fixed number of rounds, whose bots keep their own pace: the same formula, with
/// the player's average plus the slow-down at the start, and the player's average where it comes to nothing. Never
/// below kShortestRound, so that a player with no average yet does not send the bots through every round at once.
std::int64_t RaceRound(RoundState roundState, const Player& player, Rng& random);

/// avg x (r x W1 - b x W2 + l x W3) + s x W4: b and l drawn by the streak's size, s 15 s on one round in ten.
double PaceSeconds(const float (&w)[4], float r, const Player& player, Rng& random);

/// A float in [1.2, 2] times the round time at the start: a slow bot's.
std::int64_t SlowBotRound(const Player& player, Rng& random);

}  // namespace lanehop::BotRoundTime
