// The live events whose records the server starts: each starts at levels of its own, and a run that is over gives way
// to a new one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/input.h"

namespace lanehop::backend {

struct LiveEvent {
    const char* kind;          // as in kRecordKinds
    const char* requestEvent;  // the client's question for it; null if it never asks
    int startLevel;            // whose reaching hands the event to the player
};

inline constexpr LiveEvent kLiveEvents[] = {
    {"rushHour", "CSRushHourRequire", 36},
    {"busRace", nullptr, 16},
    // The rankings run their races on the device, one after another; the server only keeps the record.
    {"dailyRanking", "CSDailyRankingRequire", 20},
    {"weeklyRanking", "CSWeeklyRankingRequire", 20},
};

/// The levels whose reaching hands the event to the player: its start level and, for rush hour, the levels after its
/// "levelRushHour" value (the A/B answer's, else the game's "36_40"), where it shows and where it unlocks.
std::vector<int> StartLevels(const LiveEvent& event, const std::filesystem::path& abFile);

/// The record to keep: the one held, or a fresh one when there is none or the held run is over (rush hour's once its
/// state is End, the bus race's once its end has passed). Fresh records carry the user code, today's day, sequence 0
/// and empty lists; a bus race's ends three days from `now` (seconds).
Json RunFor(const LiveEvent& event, const Json& held, int userCode, std::int64_t now, bool& made);

/// Whether an update belongs to the run held; an update of another run is dropped.
bool SameRun(const Json& held, const Json& update);

}  // namespace lanehop::backend
