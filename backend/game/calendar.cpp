/*
 * Checks the season windows of a JSON file and finds the one open at a given second. Read parses
 * the file and hands its "seasons" to the constructor, which checks the windows but keeps them as
 * JSON. Open parses the dates again on each call and turns them into seconds since 1970, relying
 * on the format the constructor has already enforced.
 */
#include "backend/game/calendar.h"

#include <charconv>
#include <chrono>
#include <vector>

namespace lanehop::backend {
namespace {

using namespace std::chrono;

/// A day of a window: its year, unless it comes back every year.
struct Day {
    std::optional<int> year;
    unsigned month = 0, day = 0;
};

int Digits(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "1x" throws instead of passing as 1.
    Require(error == std::errc{} && end == text.data() + text.size() && text.size() >= 2, "a date is not a number");
    return value;
}

Day ParseDay(const Json& window, const char* key) {
    Require(window.contains(key) && window.at(key).is_string(), "a window needs a \"from\" and an \"until\" date");
    const std::string text = window.at(key).get<std::string>();
    Day parsed;
    std::string_view rest = text;
    // Ten characters mean a leading year: "2027-02-03" sets the year and leaves "02-03", which
    // then takes the same path as a yearly date.
    if (rest.size() == 10) {
        Require(rest[4] == '-', "a date is not YYYY-MM-DD or MM-DD");
        parsed.year = Digits(rest.substr(0, 4));
        rest.remove_prefix(5);
    }
    Require(rest.size() == 5 && rest[2] == '-', "a date is not YYYY-MM-DD or MM-DD");
    parsed.month = static_cast<unsigned>(Digits(rest.substr(0, 2)));
    parsed.day = static_cast<unsigned>(Digits(rest.substr(3, 2)));
    // Any year will do for a yearly day, so long as it has a 29th of February.
    const year_month_day check{year{parsed.year.value_or(2000)}, month{parsed.month}, day{parsed.day}};
    // Refuses month 13, 04-31 and a fixed 2027-02-29.
    Require(check.ok(), "no such day");
    return parsed;
}

std::int64_t Seconds(int inYear, const Day& date) {
    // A yearly 29th of February falls on the 1st of March in other years.
    const sys_days days{year_month_day{year{inYear}, month{date.month}, day{1}}};
    // Adding days to the 1st lets the date roll over: 02-29 in 2027 is 1 February plus 28 days, 1
    // March.
    return duration_cast<seconds>((days + std::chrono::days{date.day - 1}).time_since_epoch()).count();
}

/// Its windows around that second: a yearly one in the year before, this one and the next.
std::vector<SeasonWindow> WindowsNear(const Day& from, const Day& until, std::int64_t now) {
    if (from.year && until.year) return {{Seconds(*from.year, from), Seconds(*until.year, until)}};
    Require(!from.year && !until.year, "a window is yearly at both ends or at neither");
    const int thisYear = static_cast<int>(year_month_day{floor<std::chrono::days>(sys_seconds{seconds{now}})}.year());
    // From "12-20" until "01-05" spans the new year, as month 1 is before month 12, so the window
    // that opens in 2026 closes in 2027.
    const bool spansNewYear = until.month < from.month || (until.month == from.month && until.day <= from.day);
    std::vector<SeasonWindow> windows;
    // Starting a year early catches a window still open from last December: on 2 January 2027 it
    // is the one opened in 2026 that matches.
    for (int opening = thisYear - 1; opening <= thisYear + 1; ++opening)
        windows.push_back({Seconds(opening, from), Seconds(opening + (spansNewYear ? 1 : 0), until)});
    return windows;
}

}  // namespace

Calendar Calendar::Read(const std::filesystem::path& file, const std::function<void(const std::string&)>& log) {
    if (file.empty()) return Calendar();
    try {
        const Json all = Parse(ReadFile(file));
        Require(all.is_object() && all.contains("seasons"), "no seasons");
        return Calendar(all.at("seasons"));
    } catch (const std::exception& failure) {
        // One bad window makes the constructor throw, so the whole calendar is then empty, not
        // just that season.
        log("No seasons from " + file.string() + ": " + failure.what());
        return Calendar();
    }
}

Calendar::Calendar(Json seasons) : seasons_(std::move(seasons)) {
    Require(seasons_.is_object(), "the seasons are not an object");
    for (const auto& [name, windows] : seasons_.items()) {
        Require(windows.is_array(), "a season is not a list of windows");
        for (const Json& window : windows) {
            Require(window.is_object(), "a window is not an object");
            const Day from = ParseDay(window, "from"), until = ParseDay(window, "until");
            Require(from.year.has_value() == until.year.has_value(), "a window is yearly at both ends or at neither");
            if (from.year) Require(Seconds(*from.year, from) < Seconds(*until.year, until), "a window closes first");
            // Equal yearly ends would count as spanning the new year and keep the season open all
            // year round.
            Require(from.year || from.month != until.month || from.day != until.day, "a window closes as it opens");
        }
    }
}

// The closing second is already outside the window. Where windows overlap, the one listed first
// wins; an unknown season gives nullopt.
std::optional<SeasonWindow> Calendar::Open(std::string_view season, std::int64_t now) const {
    const auto windows = seasons_.find(std::string(season));
    if (windows == seasons_.end()) return std::nullopt;
    for (const Json& window : *windows)
        for (const SeasonWindow& near : WindowsNear(ParseDay(window, "from"), ParseDay(window, "until"), now))
            if (near.opens <= now && now < near.closes) return near;
    return std::nullopt;
}

}  // namespace lanehop::backend
