/*
 * Turns the player's average play time, streak and level into whole seconds for one bot round.
 * OneRound and RaceRound pick a row of weights by how the level ended, PaceSeconds mixes them with
 * random draws, and a result of zero falls back to the level table or the plain average. The draws
 * come from the caller's generator, so their order and number decide what a seeded run gives.
 */
#include "events/bots/round_time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lanehop::BotRoundTime {
namespace {

struct FallbackRow {
    int below;
    double lower, middle;  // seconds
};
constexpr FallbackRow kTimeAverageBaseServer[] = {
    {50, 130, 155}, {100, 160, 210}, {200, 165, 215.5}, {500, 175, 227.5}, {1000, 170, 215},
};

/// The weights W1..W4 of the formula after a won level, and after any other.
constexpr float kWeightWhenWin[] = {1, 1, 0, 1};
// W1 is 0 here, so the round factor is drawn but has no effect. With an average of 100 s and no
// streak a round takes 100 s, or 115 s with the slow-down.
constexpr float kWeightWhenLose[] = {0, 0, 1, 1};
/// The race's weights at its start: the player's average, and the slow-down.
constexpr float kWeightWhenStart[] = {1, 0, 0, 1};

constexpr int kSlowRate = 10;      // percent of rounds that get the slow-down
constexpr float kTimeSlow = 15.f;  // seconds

struct StreakDraw {
    float bonusLow, bonusHigh, factorLow, factorHigh;
};
/// By the streak's size: 2, 3, 4, and 5 or more. Below 2 there is no draw.
constexpr StreakDraw kStreakDraws[] = {
    {0.f, 0.05f, 1.f, 1.2f}, {0.05f, 0.1f, 1.1f, 1.2f}, {0.05f, 0.12f, 1.1f, 1.3f}, {0.05f, 0.15f, 1.2f, 1.4f}};

std::int64_t AtLeastShortest(double seconds) {
    return std::max(kShortestRound, static_cast<std::int64_t>(std::trunc(seconds)));
}

}  // namespace

double TimeAverageServer(int level, double averagePlayTime) {
    // The bounds are exclusive and ascending, so the first match is the row: level 120 with an
    // average of 150 s is under that row's 165 and gets 215.5.
    const auto row =
        std::ranges::find_if(kTimeAverageBaseServer, [&](const FallbackRow& r) { return r.below > level; });
    const FallbackRow& chosen = row != std::end(kTimeAverageBaseServer) ? *row : std::end(kTimeAverageBaseServer)[-1];
    return averagePlayTime >= chosen.lower ? averagePlayTime : chosen.middle;
}

double PaceSeconds(const float (&w)[4], float r, const Player& player, Rng& random) {
    float b = 0, l = 1;
    // Wins and losses count alike by size; a streak of 7 uses the last row, index 3.
    if (const int size = std::abs(player.streak); size >= 2) {
        const StreakDraw& draw = kStreakDraws[std::min(size, 5) - 2];
        b = random.Range(draw.bonusLow, draw.bonusHigh);
        l = random.Range(draw.factorLow, draw.factorHigh);
    }
    const float s = random.Range(0, 100) < kSlowRate ? kTimeSlow : 0.f;
    // The bracket in single precision, as the pace has always been reckoned; the rest in double.
    const float bracket = r * w[0] - b * w[1] + l * w[2];
    return player.averagePlayTime * static_cast<double>(bracket) + static_cast<double>(s) * w[3];
}

float RoundFactor(const Player& player, Rng& random) {
    return player.userRound == 1 ? random.Range(1.f, 1.2f) : random.Range(0.8f, 1.2f);
}

std::int64_t OneRound(RoundState roundState, const Player& player, Rng& random) {
    if (roundState == RoundState::Init) return AtLeastShortest(TimeAverageServer(player.level, player.averagePlayTime));
    const float(&w)[4] = roundState == RoundState::Win ? kWeightWhenWin : kWeightWhenLose;
    const float r = RoundFactor(player, random);
    double t = PaceSeconds(w, r, player, random);
    // Reached with an average of 0 and no slow-down: at level 1 the table then gives 155 s.
    if (t <= 0) t = TimeAverageServer(player.level, player.averagePlayTime);
    return AtLeastShortest(t);
}

std::int64_t RaceRound(RoundState roundState, const Player& player, Rng& random) {
    const float(&w)[4] = roundState == RoundState::Init  ? kWeightWhenStart
                         : roundState == RoundState::Win ? kWeightWhenWin
                                                         : kWeightWhenLose;
    // The start skips the factor's draw, so later draws come one earlier than after a level.
    const float r = roundState == RoundState::Init ? 1.f : RoundFactor(player, random);
    double t = PaceSeconds(w, r, player, random);
    if (t <= 0) t = player.averagePlayTime;
    return AtLeastShortest(t);
}

std::int64_t SlowBotRound(const Player& player, Rng& random) {
    const float factor = random.Range(1.2f, 2.f);
    // The start time draws nothing itself; 155 s times 1.5 is 232.5, cut to 232.
    return AtLeastShortest(factor * static_cast<float>(OneRound(RoundState::Init, player, random)));
}

}  // namespace lanehop::BotRoundTime
