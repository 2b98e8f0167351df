#include "levelgen/recipe.h"

#include <ranges>

#include "player/config/game_context.h"

namespace lanehop::levelgen {
namespace {

using enum Feature;

/// Boards grow evenly from one row to the next.
constexpr struct Stage {
    int level, vehicles, colors;
} kStages[] = {{1, 6, 3},
               {4, 12, 3},
               {5, 13, 4},
               {10, 20, 5},
               {18, 30, 6},
               {30, 38, 6},
               {45, 45, 7},
               {80, 53, 7},
               {120, 59, 8},
               {200, 66, 8},
               {350, 72, 9},
               {700, 76, 9},
               {kLastLevel + 1, 78, 9}};

struct Grade {
    float size, greedyWins;
};
constexpr Grade kNormal{1, 0.7f}, kHard{1.08f, 0.35f}, kSuperHard{1.15f, 0.15f};
/// The level that brings a feature in is about the feature.
constexpr Grade kDebut{0.7f, 0.9f};
constexpr int kLargestDebut = 34;
/// The grades come into force gradually between these levels.
constexpr int kLastGentleLevel = 4, kFirstFullLevel = 20;

constexpr int kOnce = kLastLevel;
constexpr int kMostFeatures = 3;

/// A feature appears at its debut and then every so many levels. Where too many fall due, the upper rows win.
constexpr struct Schedule {
    Feature feature;
    int debut, every;
} kSchedules[] = {
    {Barrier, 998, kOnce},     {Barricade, 999, kOnce}, {HiddenKey, 172, 29}, {HiddenTurns, 143, 19}, {Key, 124, 13},
    {Chaos, 103, 23},          {Belt, 80, 17},          {NumberLock, 75, 11}, {Convoy, 62, 21},       {Pins, 47, 14},
    {Cones, 37, 16},           {TwoDoors, 32, 9},       {Ambulance, 26, 27},  {FireTruck, 21, 22},    {Garage, 16, 3},
    {SurpriseMission, 13, 15}, {HiddenColor, 10, 4},    {Vip, 5, 12},
};

/// Features that may not share a board: one of each side.
const struct Quarrel {
    std::set<Feature> these, those;
} kQuarrels[] = {
    // Each of these wants the room below the board.
    {{Garage}, {Belt}},
    // A countdown has the screen to itself, and leaves no time to wait for a belt.
    {{FireTruck}, {Ambulance}},
    {{FireTruck, Ambulance}, {Vip, SurpriseMission, Belt, Chaos, TwoDoors}},
    // A vehicle that takes a lot unasked needs the queue and the lots to be plain.
    {{Chaos}, {Vip, Cones, Convoy, TwoDoors}},
    {{Convoy}, {Cones, Pins}},
    {{TwoDoors}, {Vip}},
    // Two sets of keys would share their colours, and two sets of counters look alike.
    {{Key}, {HiddenKey}},
    {{HiddenTurns}, {HiddenColor, NumberLock}},
};

bool Suits(Feature feature, const Recipe& recipe) {
    // A loop level is replayed under other numbers, which the sheet of two-door levels does not list.
    const bool loops = recipe.level >= GameContext::MinLevelRandom && recipe.level < GameContext::MaxLevelRandom;
    if (feature == TwoDoors && loops) return false;

    const auto hasAny = [&](const std::set<Feature>& side) {
        return std::ranges::any_of(side, [&](Feature other) { return recipe.Has(other); });
    };
    return std::ranges::none_of(kQuarrels, [&](const Quarrel& quarrel) {
        return (quarrel.these.contains(feature) && hasAny(quarrel.those)) ||
               (quarrel.those.contains(feature) && hasAny(quarrel.these));
    });
}

}  // namespace

Recipe RecipeFor(int level) {
    const Stage* next = std::ranges::upper_bound(kStages, level, {}, &Stage::level);
    const Stage& stage = next[-1];
    const float along = static_cast<float>(level - stage.level) / (next->level - stage.level);

    Recipe recipe{.level = level, .colors = stage.colors};
    Grade grade = level % 10 == 0 ? kSuperHard : level % 5 == 0 ? kHard : kNormal;
    float vehicles = Lerp<float>(stage.vehicles, next->vehicles, along);

    if (const Schedule* debut = std::ranges::find(kSchedules, level, &Schedule::debut); debut != std::end(kSchedules)) {
        recipe.features = {debut->feature};
        if (level > kFirstFullLevel) vehicles = std::min<float>(vehicles * kDebut.size, kLargestDebut);
        // A level that is labelled super hard, or hard once the teaching is over, warns the player: there the newcomer
        // keeps the bite of the label.
        const bool warned = level % 10 == 0 || (level % 5 == 0 && level >= kFirstFullLevel);
        if (!warned) grade = {1, kDebut.greedyWins};
    } else {
        for (const auto& [feature, first, every] : kSchedules) {
            const bool due = level > first && (level - first) % every == 0;
            if (due && std::ssize(recipe.features) < kMostFeatures && Suits(feature, recipe))
                recipe.features.insert(feature);
        }
    }

    const float inForce = Clamp01(static_cast<float>(level - kLastGentleLevel) / (kFirstFullLevel - kLastGentleLevel));
    recipe.vehicles = RoundToInt(vehicles * grade.size);
    recipe.greedyWins = Lerp(1.f, grade.greedyWins, inForce);
    recipe.forgiving = level <= kLastGentleLevel;
    recipe.family = &FamilyFor(level);
    return recipe;
}

}  // namespace lanehop::levelgen
