// The live events whose records the server starts: each starts at levels of its own, and a run that is over gives way
// to a new one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "backend/input.h"

namespace lanehop::backend {

struct LiveEvent {
    /// Handed over after a login only when the player has a record of it.
    static constexpr int kOnlyHeld = -1;

    const char* kind;          // as in kRecordKinds
    const char* requestEvent;  // the client's question for it; null if it never asks
    int startLevel;            // whose reaching hands the event to the player
    /// From this level on the event is handed over after every login, made fresh when none is held or its run is over.
    int loginFrom;
    /// Whether the held run is over, so that the next hand-over starts a new one.
    bool (*over)(const Json& held, std::int64_t now);
    /// What a fresh run holds besides the members every event record begins with (`sequence` 0, its `id`, the user
    /// `code`, today's `day`, `endTime` 0 and `state` 0, which it may replace).
    void (*fill)(Json& fresh, std::int64_t now);
};

/// Every live event the server hands out, in the order it does.
std::span<const LiveEvent> LiveEvents();

/// The levels whose reaching hands the event to the player: its start level and, for rush hour, the levels after its
/// "levelRushHour" value (the A/B answer's, else the game's "36_40"), where it shows and where it unlocks.
std::vector<int> StartLevels(const LiveEvent& event, const std::filesystem::path& abFile);

/// The record to keep: the one held, or a fresh one when there is none or the held run is over. A fresh one carries
/// the next id; `now` is in seconds.
Json RunFor(const LiveEvent& event, const Json& held, int userCode, std::int64_t now, bool& made);

/// Whether an update belongs to the run held; an update of another run is dropped.
bool SameRun(const Json& held, const Json& update);

}  // namespace lanehop::backend
