// Simulated players, by whose luck a level's difficulty is measured.
#pragma once

#include "levelgen/draft.h"

namespace lanehop::levelgen {

/// Shares of the games played.
struct Odds {
    /// Taps any vehicle that is free.
    float carelessWins = 0;
    /// Taps one of the front passenger's colour if that is free, and otherwise any.
    float greedyWins = 0;
    /// Either was left with a free lot and nothing that could move.
    float jams = 0;
};

/// Each game has its queue shuffled as the real game does it. Reseeds the game's generator.
Odds MeasureOdds(const Draft& draft, int level, int games, std::uint64_t seed);

}  // namespace lanehop::levelgen
