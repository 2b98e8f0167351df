#include "backend/game/live_events.h"

#include <charconv>

namespace lanehop::backend {
namespace {

constexpr std::int64_t kSecondsADay = 86400;

// ---- How each run ends, and what a fresh one holds ----

/// A ranking's record lasts: the device starts each race in it.
bool NeverOver(const Json&, std::int64_t) { return false; }

bool PastItsEnd(const Json& held, std::int64_t now) { return held.value("endTime", std::int64_t{0}) < now; }

bool RushHourOver(const Json& held, std::int64_t) {
    constexpr int kEnded = 4;  // the client's End
    return held.value("state", 0) == kEnded;
}

/// What every race keeps of its racers, and of the player's points when it counts them.
void FillRace(Json& fresh, bool points) {
    fresh["round"] = 0;
    if (points) fresh["point"] = 0;
    fresh["botData"] = Json::array();
    fresh["topRank"] = Json::array();
}

void FillRushHour(Json& fresh, std::int64_t) {
    fresh["timeStartEventState"] = 0;
    FillRace(fresh, true);
}

void FillBusRace(Json& fresh, std::int64_t now) {
    constexpr std::int64_t kRaceSeconds = 3 * kSecondsADay;
    fresh["endTime"] = now + kRaceSeconds;
    fresh["timeStartEventState"] = 0;
    FillRace(fresh, false);
}

void FillWeeklyRanking(Json& fresh, std::int64_t) {
    FillRace(fresh, true);
    fresh["timeStart"] = 0;
}

void FillDailyRanking(Json& fresh, std::int64_t now) {
    FillWeeklyRanking(fresh, now);
    fresh["winStreak"] = 0;
}

/// The last jump lasts a day: its run ends at the first second of the next, which a fresh run holds as its end.
bool DayOver(const Json& held, std::int64_t now) { return held.value("endTime", std::int64_t{0}) <= now; }

void FillLastJump(Json& fresh, std::int64_t now) {
    fresh.erase("state");
    fresh["endTime"] = (now / kSecondsADay + 1) * kSecondsADay;
    fresh["level"] = 0;
    fresh["endState"] = 0;
    fresh["numOpponentLess"] = 99;
    fresh["numCanPlay"] = 3;
    fresh["inEventState"] = 0;
    fresh["subscribe"] = 0;
}

/// A progress event runs three days. Its run is over once its end has passed and nothing waits to be claimed, or a
/// day after its end all the same.
constexpr std::int64_t kProgressRunSeconds = 3 * kSecondsADay, kProgressGraceSeconds = kSecondsADay;

bool PinataOver(const Json& held, std::int64_t now) {
    const std::int64_t end = held.value("endTime", std::int64_t{0});
    const bool chestWaits = held.value("indexClaimed", 0) < held.value("level", 0);
    return end < now && (!chestWaits || end + kProgressGraceSeconds < now);
}

void FillPinata(Json& fresh, std::int64_t now) {
    fresh["endTime"] = now + kProgressRunSeconds;
    fresh["state"] = 1;
    fresh["point"] = 0;
    fresh["level"] = 0;
    fresh["indexClaimed"] = 0;
}

/// The device marks the record finished at its end only once nothing waits there.
bool RescueBusOver(const Json& held, std::int64_t now) {
    const std::int64_t end = held.value("endTime", std::int64_t{0});
    return end < now && (held.value("finish", 0) == 1 || end + kProgressGraceSeconds < now);
}

void FillRescueBus(Json& fresh, std::int64_t now) {
    fresh["endTime"] = now + kProgressRunSeconds;
    fresh["state"] = 1;
    fresh["tutorial"] = 0;
    fresh["point"] = 0;
    fresh["claimed"] = Json::array();
    fresh["finish"] = 0;
}

/// A wallet runs as long as the game does; what empties it is the device's business.
void FillTripWallet(Json& fresh, std::int64_t now) {
    constexpr std::int64_t kWalletSeconds = 8889984984;
    fresh["endTime"] = now + kWalletSeconds;
    fresh["state"] = 1;
    fresh["firstTime"] = 0;
    fresh["score"] = 0;
    fresh["productId"] = "inapp_4_usd";
    fresh["timeResetWhenFull"] = 0;
}

constexpr int kOnlyHeld = LiveEvent::kOnlyHeld;

constexpr LiveEvent kLiveEvents[] = {
    {"rushHour", "CSRushHourRequire", 36, kOnlyHeld, RushHourOver, FillRushHour},
    {"busRace", nullptr, 16, kOnlyHeld, PastItsEnd, FillBusRace},
    // Opens at 26, where it is handed over after every login; the game asks for it again on reaching 31.
    {"lastJump", "CSLastJump", 26, 26, DayOver, FillLastJump},
    // The rankings run their races on the device, one after another; the server only keeps the record.
    {"dailyRanking", "CSDailyRankingRequire", 20, kOnlyHeld, NeverOver, FillDailyRanking},
    {"weeklyRanking", "CSWeeklyRankingRequire", 20, kOnlyHeld, NeverOver, FillWeeklyRanking},
    // The progress events: handed over after every login from the level where the game first shows them.
    {"pinataParty", nullptr, 31, 31, PinataOver, FillPinata},
    {"rescueBus", nullptr, 21, 21, RescueBusOver, FillRescueBus},
    // Handed over after every login from level 20, where the wallet opens.
    {"tripWallet", nullptr, 20, 20, PastItsEnd, FillTripWallet},
};

/// "36_40" from the A/B answer's configs, or the game's own when it has none that can be read.
std::pair<int, int> RushHourLevels(const std::filesystem::path& abFile) {
    std::pair<int, int> levels{36, 40};
    if (abFile.empty()) return levels;
    std::shared_ptr<const Json> answer;
    try {
        answer = ReadJsonFile(abFile, kLongestAbFile);
    } catch (const std::runtime_error&) {
        return levels;  // the A/B service, which reads the same file, says why
    }
    const Json& given = *answer;
    if (!given.is_object() || !given.contains("configs") || !given["configs"].is_object()) return levels;
    const Json& value = given["configs"].value("levelRushHour", Json());
    if (!value.is_string()) return levels;
    const std::string raw = value.get<std::string>();
    const std::size_t split = raw.find('_');
    int show = 0, unlock = 0;
    const auto read = [](std::string_view part, int& into) {
        const auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), into);
        return failure == std::errc() && end == part.data() + part.size() && into >= 0;
    };
    if (split == std::string::npos || !read(std::string_view(raw).substr(0, split), show) ||
        !read(std::string_view(raw).substr(split + 1), unlock))
        return levels;
    return {show, unlock};
}

}  // namespace

std::span<const LiveEvent> LiveEvents() { return kLiveEvents; }

std::vector<int> StartLevels(const LiveEvent& event, const std::filesystem::path& abFile) {
    if (std::string_view(event.kind) != "rushHour") return {event.startLevel};
    const auto [show, unlock] = RushHourLevels(abFile);
    return {event.startLevel, show + 1, unlock + 1};
}

Json RunFor(const LiveEvent& event, const Json& held, int userCode, std::int64_t now, bool& made) {
    made = !held.is_object() || event.over(held, now);
    if (!made) return held;
    const int id = held.is_object() && held.value("id", 0) >= 0 ? held.value("id", 0) + 1 : 1;
    Json fresh = {{"sequence", 0}, {"id", id},  {"code", userCode}, {"day", now / kSecondsADay},
                  {"endTime", 0},  {"state", 0}};
    event.fill(fresh, now);
    return fresh;
}

bool SameRun(const Json& held, const Json& update) {
    return !held.is_object() || held.value("id", 0) == update.value("id", -1);
}

}  // namespace lanehop::backend
