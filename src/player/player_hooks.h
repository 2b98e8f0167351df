// All that the player's records ask of the layers above. app/player_wiring.cpp fills it in and fixes the order.
// Most features exist only once the server has sent them, so an empty hook is normal.
#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/object.h"
#include "engine/base/signal.h"

namespace lanehop {

/// What a lost level costs one feature: LossPenalty(&WrapperLive::SubtractLive). It is charged only while the feature
/// is registered. For a level left by closing the app the feature charges itself; see WrapperLevel::TakeQuitPenalty.
struct LossPenalty {
    template <std::derived_from<Object> Feature>
    explicit LossPenalty(void (Feature::*method)())
        : feature(typeid(Feature)), charge([method](Object& object) { (static_cast<Feature&>(object).*method)(); }) {}

    std::type_index feature;
    std::function<void(Object&)> charge;
};

/// Sent on the messenger when the server's records have replaced the local ones.
struct PlayerDataReplaced {};

struct PlayerHooks {
    static PlayerHooks& Instance() { return Immortal<PlayerHooks>(); }

    // ---- A level's course. A handler that throws is logged, and the later ones still run. ----

    /// Before the level's scene is asked for.
    Signal<> levelPlayed;
    /// While the current level and its difficulty are still those just won.
    Signal<> levelWon;
    Signal<> levelLost;
    /// After `levelLost` and the loss of a life.
    std::vector<LossPenalty> lossPenalties;

    // ---- Screens ----

    /// Looks the current level up and opens its scene; false when there is none and the player stays where they are.
    Callback<bool()> loadCurrentLevel;
    Action showPlayPopup;
    Callback<void(Action onBack)> showWinStreakIntro;
    /// Goes on with the popup queue when it is closed.
    Action showLivesIntro;

    // ---- Other features ----

    Callback<void(int seconds)> extendDoubleTime;
    Callback<bool()> isDoubleTime;
    Callback<bool()> isSuperVIP;
};

}  // namespace lanehop
