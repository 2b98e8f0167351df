// Where a level meets the features above it: popup flows, shop, events, editor. The app fills these
// in; each may stay empty.
#pragma once

#include <string>

#include "engine/base/immortal.h"
#include "engine/base/signal.h"

namespace lanehop {

struct LevelHooks {
    static LevelHooks& Instance() { return Immortal<LevelHooks>(); }

    /// The last step of a level scene's start-up: the surprise mission, the home screen's open reason, rush hour.
    Signal<> onLevelBuilt;
    /// A level was won or ran out of space: the popup flow counts these.
    Signal<> onLevelComplete;

    /// For the revival offers: the passengers of the level just built, and those left at a loss.
    Signal<int> onTotalPassengers, onPassengersLess;
    /// What to show in place of the lose popup; an empty action for nothing.
    Callback<Action()> outOfSpaceFlow;

    Callback<bool()> isX2GoldDay;
    /// The vehicle type of the vehicle adventure.
    Callback<int()> adventureType;

    /// Whether the editor takes over the level scene, and the call that builds its interface there.
    Callback<bool()> isEditorEnabled;
    Action openEditor;

    /// Level previews for the server: take a picture shortly, and send the last one with the level's stored text.
    Action captureScreenshot;
    Callback<void(std::string levelText)> sendScreenshot;
};

}  // namespace lanehop
