/*
 * Turns the player's situation into two kinds of settings: knobs for the colour shuffle and
 * weighted depth patterns for the dynamic sort. For the knobs, a row of base values and ranges is
 * chosen first, then a correction from streak and level is added, and the sums are clamped to that
 * row's ranges. The depth patterns use the same stages of progress, but blend by the level's
 * rating. Nothing is stored between calls, so equal fields and arguments give equal results.
 */
#include "core/passengers/difficulty.h"

#include <algorithm>
#include <cmath>

namespace lanehop {

namespace {

/// A stage of a level lasts until this share of its passengers has boarded.
constexpr float kStageEnds[] = {0.4f, 0.6f, 0.75f, 1};
constexpr int kEloBuckets = 5;
constexpr int kDeepRunInterval = 4;

// The more often a level has been retried, the more it gives way.
constexpr int kRetriesForGentle = 3;
constexpr int kRetriesForDefaults = 4;
constexpr int kRetriesForGentlest = 5;
constexpr int kFirstTunedLevel = 20;
constexpr ShiftProbabilityConfig kGentle = {0.2f, 0.2f, {0.15f, 0.3f}, {0.15f, 0.3f}};
constexpr ShiftProbabilityConfig kGentlest = {0.1f, 0.1f, {0.05f, 0.15f}, {0.05f, 0.15f}};

/// By Elo bucket, then by stage.
using Tuning = ShiftProbabilityConfig[kEloBuckets][std::size(kStageEnds)];

// Each row reads: base `r`, base shift probability, range of `r`, range of the shift probability.
// A base may lie outside its range, in which case the clamp in `Corrected` decides the result.
constexpr Tuning kHard = {
    {{0.15f, 0.15f, {0.15f, 0.25f}, {0.15f, 0.25f}},
     {0.20f, 0.20f, {0.18f, 0.30f}, {0.18f, 0.30f}},
     {0.25f, 0.25f, {0.20f, 0.38f}, {0.20f, 0.40f}},
     {0.32f, 0.32f, {0.30f, 0.42f}, {0.30f, 0.35f}}},
    {{0.20f, 0.20f, {0.20f, 0.35f}, {0.20f, 0.35f}},
     {0.25f, 0.25f, {0.22f, 0.35f}, {0.22f, 0.35f}},
     {0.30f, 0.32f, {0.25f, 0.40f}, {0.30f, 0.38f}},
     {0.35f, 0.35f, {0.32f, 0.45f}, {0.35f, 0.40f}}},
    {{0.25f, 0.25f, {0.25f, 0.30f}, {0.25f, 0.30f}},
     {0.28f, 0.28f, {0.25f, 0.35f}, {0.30f, 0.36f}},
     {0.32f, 0.35f, {0.32f, 0.44f}, {0.32f, 0.38f}},
     {0.38f, 0.38f, {0.35f, 0.46f}, {0.32f, 0.42f}}},
    {{0.25f, 0.25f, {0.25f, 0.30f}, {0.25f, 0.30f}},
     {0.28f, 0.28f, {0.25f, 0.35f}, {0.30f, 0.38f}},
     {0.36f, 0.38f, {0.36f, 0.46f}, {0.35f, 0.40f}},
     {0.40f, 0.40f, {0.38f, 0.50f}, {0.35f, 0.42f}}},
    {{0.30f, 0.30f, {0.25f, 0.35f}, {0.25f, 0.35f}},
     {0.32f, 0.32f, {0.28f, 0.40f}, {0.28f, 0.40f}},
     {0.40f, 0.40f, {0.38f, 0.45f}, {0.38f, 0.42f}},
     {0.42f, 0.42f, {0.40f, 0.50f}, {0.40f, 0.45f}}},
};
constexpr Tuning kMedium = {
    {{0.15f, 0.15f, {0.15f, 0.25f}, {0.15f, 0.20f}},
     {0.20f, 0.20f, {0.15f, 0.25f}, {0.15f, 0.25f}},
     {0.25f, 0.28f, {0.20f, 0.40f}, {0.20f, 0.34f}},
     {0.30f, 0.30f, {0.30f, 0.42f}, {0.28f, 0.38f}}},
    {{0.20f, 0.20f, {0.18f, 0.35f}, {0.18f, 0.32f}},
     {0.28f, 0.28f, {0.25f, 0.38f}, {0.25f, 0.35f}},
     {0.30f, 0.30f, {0.28f, 0.40f}, {0.28f, 0.38f}},
     {0.32f, 0.32f, {0.30f, 0.45f}, {0.30f, 0.40f}}},
    {{0.20f, 0.20f, {0.18f, 0.25f}, {0.18f, 0.25f}},
     {0.30f, 0.30f, {0.25f, 0.35f}, {0.25f, 0.35f}},
     {0.32f, 0.32f, {0.30f, 0.42f}, {0.30f, 0.40f}},
     {0.35f, 0.35f, {0.35f, 0.50f}, {0.32f, 0.42f}}},
    {{0.28f, 0.28f, {0.10f, 0.30f}, {0.10f, 0.30f}},
     {0.32f, 0.32f, {0.15f, 0.35f}, {0.15f, 0.35f}},
     {0.35f, 0.38f, {0.30f, 0.45f}, {0.30f, 0.42f}},
     {0.40f, 0.40f, {0.38f, 0.52f}, {0.35f, 0.45f}}},
    {{0.30f, 0.30f, {0.10f, 0.32f}, {0.10f, 0.32f}},
     {0.35f, 0.34f, {0.15f, 0.38f}, {0.15f, 0.38f}},
     {0.40f, 0.38f, {0.30f, 0.45f}, {0.30f, 0.42f}},
     {0.42f, 0.45f, {0.40f, 0.55f}, {0.40f, 0.45f}}},
};
constexpr Tuning kEasy = {
    {{0.15f, 0.15f, {0.10f, 0.20f}, {0.10f, 0.20f}},
     {0.16f, 0.16f, {0.12f, 0.25f}, {0.12f, 0.25f}},
     {0.18f, 0.18f, {0.15f, 0.30f}, {0.15f, 0.30f}},
     {0.22f, 0.20f, {0.20f, 0.32f}, {0.15f, 0.25f}}},
    {{0.20f, 0.20f, {0.12f, 0.22f}, {0.12f, 0.22f}},
     {0.22f, 0.22f, {0.16f, 0.25f}, {0.16f, 0.25f}},
     {0.26f, 0.26f, {0.20f, 0.30f}, {0.20f, 0.30f}},
     {0.30f, 0.30f, {0.22f, 0.35f}, {0.20f, 0.34f}}},
    {{0.22f, 0.22f, {0.15f, 0.25f}, {0.15f, 0.25f}},
     {0.24f, 0.25f, {0.18f, 0.30f}, {0.18f, 0.30f}},
     {0.28f, 0.28f, {0.22f, 0.32f}, {0.22f, 0.32f}},
     {0.32f, 0.35f, {0.25f, 0.38f}, {0.25f, 0.35f}}},
    {{0.25f, 0.25f, {0.18f, 0.20f}, {0.20f, 0.228f}},
     {0.28f, 0.28f, {0.24f, 0.32f}, {0.22f, 0.32f}},
     {0.32f, 0.32f, {0.26f, 0.35f}, {0.24f, 0.35f}},
     {0.35f, 0.40f, {0.28f, 0.40f}, {0.28f, 0.40f}}},
    {{0.28f, 0.28f, {0.20f, 0.30f}, {0.20f, 0.30f}},
     {0.30f, 0.30f, {0.24f, 0.32f}, {0.24f, 0.32f}},
     {0.35f, 0.35f, {0.28f, 0.38f}, {0.28f, 0.38f}},
     {0.38f, 0.42f, {0.35f, 0.40f}, {0.35f, 0.45f}}},
};

// Refers to one of the constant tables instead of copying it, which works because they live as
// long as the program.
struct Grade {
    const Tuning& tuning;
    ShiftProbabilityConfig untuned;
};

// Levels ending in 0 or 5 are hard, those ending in 3 or 8 medium, the rest easy: 25 is hard, 38
// medium, 41 easy.
Grade GradeOf(int module) {
    if (module == 0 || module == 5) return {kHard, {0.3f, 0.25f, {0.25f, 0.4f}, {0.2f, 0.35f}}};
    if (module == 3 || module == 8) return {kMedium, {0.25f, 0.15f, {0.2f, 0.35f}, {0.15f, 0.25f}}};
    return {kEasy, {0.2f, 0.1f, {0.15f, 0.3f}, {0.1f, 0.15f}}};
}

// A stage's end already belongs to the next stage: 0.4 gives stage 1 and 0.75 gives stage 3. The
// loop stops at the last index, so a progress of 1 or more also stays in stage 3.
int StageOf(float progress) {
    int stage = 0;
    while (stage + 1 < std::ssize(kStageEnds) && progress >= kStageEnds[stage]) ++stage;
    return stage;
}

// The last level of a band is included: 20 gives 1, 21 gives 1.2.
float LevelBand(int level) {
    constexpr struct {
        int lastLevel;
        float band;
    } kBands[] = {{20, 1}, {50, 1.2f}, {100, 1.4f}, {150, 1.6f}, {200, 1.8f}, {300, 2}};
    for (const auto& [lastLevel, band] : kBands)
        if (level <= lastLevel) return band;
    // Whole hundreds only, so the band climbs in steps: 399 still gives 2, 400 gives 2.2 and 650
    // gives 2.6.
    const int hundreds = (level - 300) / 100;
    return 2 + 0.2f * static_cast<float>(hundreds);
}

// The same correction goes to both values, but each has its own range. For bases of 0.28, ranges
// 0.25 to 0.35 and 0.30 to 0.36, and a correction of 0.005, `r` becomes 0.285 while the shift
// probability is lifted to 0.30.
ShuffleKnobs Corrected(const ShiftProbabilityConfig& row, float correction) {
    return {std::clamp(row.BaseR + correction, row.RClampRange.lower, row.RClampRange.upper),
            std::clamp(row.BaseShiftProbability + correction, row.ShiftClampRange.lower, row.ShiftClampRange.upper)};
}

}  // namespace

ShuffleKnobs PassengerDifficulty::DynamicDifficult() const {
    // Must be tested before the lower threshold, which five retries would also meet. The order
    // also lets an early level reach the gentlest row: level 12 gets it at five retries and
    // `kGentle` below that.
    if (countTryagain >= kRetriesForGentlest) return Corrected(kGentlest, GetAdditionalCoef());
    if (countTryagain >= kRetriesForGentle || level < kFirstTunedLevel) return Corrected(kGentle, GetAdditionalCoef());
    return Corrected(GetProbabilityConfig(level % 10, eValue, progress), GetAdditionalCoef());
}

// Retries, rating and progress play no part here, though streak and level still act through the
// correction.
ShuffleKnobs PassengerDifficulty::DynamicDifficult_Old() const {
    return Corrected(GradeOf(level % 10).untuned, GetAdditionalCoef());
}

// At level 60 the band is 1.4, which adds 0.007. A streak of 3 or more makes that 0.017, a losing
// streak -0.018, and streaks of 0 to 2 leave it alone. The limit is out of reach for low levels:
// even on a winning streak the band must come to 28, at about level 13300.
float PassengerDifficulty::GetAdditionalCoef() const {
    constexpr float kLosing = -0.025f, kWinning = 0.01f, kPerBand = 0.005f, kLimit = 0.15f;
    constexpr int kWinningStreak = 3;
    const float streakTerm = streak < 0 ? kLosing : streak >= kWinningStreak ? kWinning : 0;
    return std::clamp(streakTerm + LevelBand(level) * kPerBand, -kLimit, kLimit);
}

ShiftProbabilityConfig PassengerDifficulty::GetProbabilityConfig(int module, int elo, float boarded) const {
    if (countTryagain >= kRetriesForDefaults) return DefaultConfig();
    // Two ratings share a bucket: 1 and 2 give 0, 9 and 10 give 4. An unknown rating of 0 also
    // lands in bucket 0, and the clamp keeps anything above 10 inside the table.
    const int bucket = std::clamp((elo - 1) / 2, 0, kEloBuckets - 1);
    return GradeOf(module).tuning[bucket][StageOf(boarded)];
}

ShiftProbabilityConfig PassengerDifficulty::DefaultConfig() { return {0.3f, 0.3f, {0.25f, 0.4f}, {0.25f, 0.4f}}; }

std::vector<WeightedDistribution> PassengerDifficulty::DepthDistributions(int count) const {
    const int stage = StageOf(progress);
    // Early in a level, or after enough retries, only unblocked vehicles are asked for: `{4}` is
    // four of depth 0. In the same notation `{3, 1, 1}` is three of depth 0, one of depth 1 and
    // one of depth 2.
    if (countTryagain >= kRetriesForDefaults || stage == 0) return {{{4}, 1}};

    // `a` rises from 0 to 1 with the rating and `w` is what remains, so the two weigh the hard and
    // easy ends against each other.
    const float a = static_cast<float>(std::clamp(eValue, 0, 10)) / 10, w = 1 - a;
    const bool deep = count % kDeepRunInterval == 0;
    if (stage == 1) {
        // These weights are relative and need not add up to 1. At rating 5 both curves give 0.5,
        // so the three patterns of a deep run are equally likely.
        const float qa = InOutQuint(a), qw = InOutQuint(w);
        if (deep) return {{{4}, qw}, {{3, 1}, qw}, {{3, 1, 1}, 1 - qw}};
        return {{{4}, qa}, {{2, 1}, 1 - qa}, {{3, 1}, qw}};
    }
    // The weights are the terms of (w + a) squared, so they add up to 1. Rating 5 gives 0.25, 0.5
    // and 0.25.
    if (stage == 2) {
        if (deep) return {{{3, 1}, w * w}, {{2, 2}, 2 * a * w}, {{2, 2, 1}, a * a}};
        return {{{4}, w * w}, {{3, 1}, 2 * a * w}, {{4, 1}, a * a}};
    }
    // The terms of (w + a) cubed, with the last two joined in `hard`. Rating 8 gives about 0.008,
    // 0.096 and 0.896, so the easy pattern all but disappears.
    const float easy = w * w * w, medium = 3 * a * w * w, hard = a * a * a + 3 * w * a * a;
    if (deep) return {{{2, 2}, easy}, {{1, 3}, medium}, {{2, 3, 1}, hard}};
    return {{{3, 1}, easy}, {{2, 2}, medium}, {{3, 2}, hard}};
}

// Flat near 0 and 1 and steep in the middle: 0.25 gives about 0.016 and 0.75 about 0.984. The two
// halves mirror each other, so the results for `t` and `1 - t` add up to 1. Expects `t` from 0 to
// 1.
float PassengerDifficulty::InOutQuint(float t) {
    const auto easeIn = [](float x) { return 16 * x * x * x * x * x; };
    return t < 0.5f ? easeIn(t) : 1 - easeIn(1 - t);
}

}  // namespace lanehop
