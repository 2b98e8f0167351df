// What each level is to be. The tables behind this are the place to tune the game's progression.
#pragma once

#include <set>

#include "levelgen/families.h"

namespace lanehop::levelgen {

inline constexpr int kLastLevel = 1000;

enum class Feature {
    Vip,
    HiddenColor,
    Garage,
    FireTruck,
    Ambulance,
    Cones,
    Pins,
    Convoy,
    NumberLock,
    Belt,
    Chaos,
    Key,
    HiddenTurns,
    HiddenKey,
    Barrier,
    Barricade,
    TwoDoors,
    SurpriseMission,
};

struct Recipe {
    int level = 0;
    const Family* family = nullptr;
    /// Vehicles standing on the board. A slender shape may hold fewer.
    int vehicles = 0;
    int colors = 0;
    /// The share of its games that a greedy player should win.
    float greedyWins = 1;
    /// Even a careless player should nearly always win.
    bool forgiving = false;
    std::set<Feature> features;

    bool Has(Feature feature) const { return features.contains(feature); }
};

Recipe RecipeFor(int level);

}  // namespace lanehop::levelgen
