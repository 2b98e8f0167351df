// How thoroughly a queue's colours are mixed, as a function of the level and of how the player is doing.
// Needs no scene, so the level tools can ask it too.
#pragma once

#include <vector>

namespace lanehop {

/// The two knobs of the chunk shuffle.
struct ShuffleKnobs {
    float r = 0;                 ///< The share of a chunk that changes places.
    float shiftProbability = 0;  ///< How often a change reaches past the neighbouring colour.
};

struct ShiftProbabilityConfig {
    struct Range {
        float lower, upper;
    };

    float BaseR;
    float BaseShiftProbability;
    Range RClampRange;
    Range ShiftClampRange;
};

/// Entry i is how many vehicles of depth i (with that many others in their way) the dynamic sort should serve.
using DepthDistribution = std::vector<int>;

struct WeightedDistribution {
    DepthDistribution distribution;
    float weight = 1;
};

struct PassengerDifficulty {
    int level = 1;
    int countTryagain = 0;
    int streak = 0;
    int eValue = 0;      ///< The server's rating of the level, 1..10; 0 when unknown.
    float progress = 0;  ///< The share of passengers that have boarded.

    /// By retries, rating and progress.
    ShuffleKnobs DynamicDifficult() const;
    /// By the level's last digit.
    ShuffleKnobs DynamicDifficult_Old() const;
    /// Added to both knobs: it grows with the level number and with a winning streak.
    float GetAdditionalCoef() const;
    /// The row of the tuning table; `module` is the level's last digit.
    ShiftProbabilityConfig GetProbabilityConfig(int module, int elo, float boarded) const;
    static ShiftProbabilityConfig DefaultConfig();

    /// What the dynamic sort draws from on its `count`th run. Every fourth run digs deeper.
    std::vector<WeightedDistribution> DepthDistributions(int count) const;
    static float InOutQuint(float t);
};

}  // namespace lanehop
