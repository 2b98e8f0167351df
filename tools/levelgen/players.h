// Simulated players, by whose luck a level's difficulty is measured.
#pragma once

#include "levelgen/draft.h"

namespace lanehop::levelgen {

/// Shares of the games played.
struct Odds {
    /// Taps any vehicle or pin that is free.
    float carelessWins = 0;
    /// Taps a free vehicle of a front passenger's colour, and otherwise any free vehicle or pin.
    float greedyWins = 0;
    /// Either was left with a free lot and nothing that could move.
    float jams = 0;
};

/// Whether a player could be left with gated vehicles only, while the gates are shut and a lot is free. A gate stays
/// open for the last vehicle, so it takes two. Whatever the shuffle, the player would first have run out of space if
/// that many vehicles were left waiting for passengers behind those of a gated one.
bool CanJamAtTheGates(const Draft& draft);

/// The pieces that the simulated players could send off once all but those `standing` have gone, in `moves` moves:
/// nothing stands in their way and they wait for nothing. The lots are not counted, and every vehicle on a belt is
/// taken to be in sight.
PieceSet FreeToLeave(const Draft& draft, const PieceSet& standing, int moves);

/// Each game has its queue shuffled as the real game does it. Reseeds the game's generator.
Odds MeasureOdds(const Draft& draft, int level, int games, std::uint64_t seed);

}  // namespace lanehop::levelgen
