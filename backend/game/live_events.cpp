#include "backend/game/live_events.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace lanehop::backend {
namespace {

constexpr int kRushHourEnded = 4;  // the client's End
constexpr std::int64_t kBusRaceSeconds = 3 * 86400;
constexpr std::int64_t kSecondsADay = 86400;

bool IsBusRace(const LiveEvent& event) { return std::string_view(event.kind) == "busRace"; }

/// "36_40" from the A/B answer's configs, or the game's own when it has none that can be read.
std::pair<int, int> RushHourLevels(const std::filesystem::path& abFile) {
    std::pair<int, int> levels{36, 40};
    if (abFile.empty()) return levels;
    std::ifstream file(abFile);
    std::stringstream text;
    text << file.rdbuf();
    const Json given = Json::parse(text.str(), nullptr, false);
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

std::vector<int> StartLevels(const LiveEvent& event, const std::filesystem::path& abFile) {
    if (std::string_view(event.kind) != "rushHour") return {event.startLevel};
    const auto [show, unlock] = RushHourLevels(abFile);
    return {event.startLevel, show + 1, unlock + 1};
}

Json RunFor(const LiveEvent& event, const Json& held, int userCode, std::int64_t now, bool& made) {
    made = false;
    const bool rushHour = std::string_view(event.kind) == "rushHour", busRace = IsBusRace(event);
    // A ranking's record lasts: the device starts each race in it. Rush hour's run ends for good, the bus race's when
    // its three days are over.
    const bool over = held.is_object() && (busRace ? held.value("endTime", std::int64_t{0}) < now
                                                   : rushHour && held.value("state", 0) == kRushHourEnded);
    if (held.is_object() && !over) return held;
    made = true;
    const int id = held.is_object() && held.value("id", 0) >= 0 ? held.value("id", 0) + 1 : 1;
    Json fresh = {{"sequence", 0},
                  {"id", id},
                  {"code", userCode},
                  {"day", now / kSecondsADay},
                  {"endTime", busRace ? now + kBusRaceSeconds : 0},
                  {"state", 0}};
    if (rushHour || busRace) fresh["timeStartEventState"] = 0;
    fresh["round"] = 0;
    if (!busRace) fresh["point"] = 0;
    fresh["botData"] = Json::array();
    fresh["topRank"] = Json::array();
    if (!rushHour && !busRace) {
        fresh["timeStart"] = 0;
        if (std::string_view(event.kind) == "dailyRanking") fresh["winStreak"] = 0;
    }
    return fresh;
}

bool SameRun(const Json& held, const Json& update) {
    return !held.is_object() || held.value("id", 0) == update.value("id", -1);
}

}  // namespace lanehop::backend
