/*
 * Tests the calendar that tells whether a season is open at a given second and when its window
 * opens and closes. Dates without a year recur yearly, and dates with one hold once. The expected
 * times are built with the standard calendar types, independently of the code under test.
 */
#include "backend/game/calendar.h"

#include <chrono>

#include <gtest/gtest.h>

namespace lanehop::backend {
namespace {

std::int64_t Utc(int y, unsigned m, unsigned d, int hours = 0) {
    using namespace std::chrono;
    // Dividing the days since the epoch by one second gives a plain count of seconds, to which the
    // hours are added.
    return sys_days{year{y} / month{m} / day{d}}.time_since_epoch() / seconds{1} + hours * 3600;
}

// Takes JSON text; the broken calendars below are all well-formed JSON, so it is the constructor
// that has to throw.
Calendar Of(const char* seasons) { return Calendar(Json::parse(seasons)); }

TEST(Calendar, AWindowOpensOnItsFirstDayAndClosesAtTheStartOfItsLast) {
    const Calendar calendar = Of(R"({
        "christmas": [{"from": "12-10", "until": "12-27"}],
        "newYear": [{"from": "12-26", "until": "01-08"}],
        "lunar": [{"from": "2027-02-01", "until": "2027-02-17"}],
        "leap": [{"from": "02-29", "until": "03-02"}]})");
    // The window includes its opening second and excludes its closing one: 23:00 on December 26 is
    // inside, while midnight of December 27 is outside. A season that the calendar does not name
    // is closed.
    const struct {
        const char* season;
        std::int64_t now;
        std::optional<std::pair<std::int64_t, std::int64_t>> window;
    } cases[] = {
        {"christmas", Utc(2026, 12, 9, 23), std::nullopt},
        {"christmas", Utc(2026, 12, 10), std::pair{Utc(2026, 12, 10), Utc(2026, 12, 27)}},
        {"christmas", Utc(2026, 12, 26, 23), std::pair{Utc(2026, 12, 10), Utc(2026, 12, 27)}},
        {"christmas", Utc(2026, 12, 27), std::nullopt},
        // Across the new year: the window that opened last year is still open.
        {"newYear", Utc(2027, 1, 7, 12), std::pair{Utc(2026, 12, 26), Utc(2027, 1, 8)}},
        {"newYear", Utc(2026, 12, 29), std::pair{Utc(2026, 12, 26), Utc(2027, 1, 8)}},
        {"newYear", Utc(2027, 1, 8), std::nullopt},
        {"lunar", Utc(2027, 2, 5), std::pair{Utc(2027, 2, 1), Utc(2027, 2, 17)}},
        {"lunar", Utc(2028, 2, 5), std::nullopt},
        // The 29th of February is the 1st of March in a year without one.
        {"leap", Utc(2027, 3, 1), std::pair{Utc(2027, 3, 1), Utc(2027, 3, 2)}},
        {"leap", Utc(2028, 2, 29), std::pair{Utc(2028, 2, 29), Utc(2028, 3, 2)}},
        {"halloween", Utc(2026, 10, 31), std::nullopt},
    };
    for (const auto& each : cases) {
        const auto open = calendar.Open(each.season, each.now);
        // The bounds are compared only if a window is open, so its presence is asserted first.
        ASSERT_EQ(open.has_value(), each.window.has_value()) << each.season << " at " << each.now;
        if (open) EXPECT_EQ(std::pair(open->opens, open->closes), *each.window) << each.season << " at " << each.now;
    }
}

TEST(Calendar, ABrokenCalendarIsRefusedWhole) {
    // One fault in each: wrong shapes, an absent end, impossible dates, a date not in two-digit
    // form, a yearly start with a dated end, an end before or equal to the start, and a number for
    // a date. A yearly window may run backwards, from 12-26 to 01-08, because it crosses the new
    // year; a dated one may not.
    for (const char* broken : {
             R"([])",
             R"({"christmas": {"from": "12-10", "until": "12-27"}})",
             R"({"christmas": [{"from": "12-10"}]})",
             R"({"christmas": [{"from": "13-01", "until": "12-27"}]})",
             R"({"christmas": [{"from": "02-30", "until": "03-01"}]})",
             R"({"christmas": [{"from": "12-1", "until": "12-27"}]})",
             R"({"christmas": [{"from": "+1-10", "until": "12-27"}]})",
             R"({"christmas": [{"from": "12-10", "until": "2027-12-27"}]})",
             R"({"christmas": [{"from": "2027-12-27", "until": "2027-12-10"}]})",
             R"({"christmas": [{"from": "12-10", "until": "12-10"}]})",
             R"({"christmas": [{"from": 1210, "until": "12-27"}]})",
         })
        EXPECT_THROW(Of(broken), std::invalid_argument) << broken;
}

}  // namespace
}  // namespace lanehop::backend
