// The debounce: a burst of requests under one key does its work once.
#pragma once

#include <string>

#include "engine/base/object.h"

namespace lanehop::inline KivVesparToolkit {

namespace DoAllTheSameThingOneTime {

/// Real time from the first request of a burst; later requests do not lengthen it.
inline constexpr float kWindowSeconds = 0.3f;

/// Runs `actionDoManyTime` now, and at the end of the key's window the `actionSameDoOneTime` that was given last.
/// Either may be empty. Windows outlast scenes, and all close early when the game is paused or quits.
void DoAction(const std::string& key, const Action& actionDoManyTime, Action actionSameDoOneTime);

/// Closes now the windows whose deferred action belongs to `owner`.
void FlushOwnedBy(const Object& owner);
/// Drops every open window unrun, as a killed process would.
void Reset();

}  // namespace DoAllTheSameThingOneTime

}  // namespace lanehop::inline KivVesparToolkit
