// The seasons in which the seasonal offers are on sale, read from the calendar file at each login:
//
//     {"seasons": {"christmas": [{"from": "12-10", "until": "12-27"}],
//                  "lunar":     [{"from": "2027-02-03", "until": "2027-02-17"}]}}
//
// A window opens at the start of its "from" day and closes at the start of its "until" day, in UTC. "MM-DD" comes
// back every year, and a yearly window that closes before it opens spans the new year; "YYYY-MM-DD" is that day only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/input.h"

namespace lanehop::backend {

/// Seconds since 1970.
struct SeasonWindow {
    std::int64_t opens = 0, closes = 0;
};

class Calendar {
public:
    /// The calendar of that file. A file that cannot be read, or a season that breaks the format, is logged and
    /// opens nothing; an empty path is no calendar.
    static Calendar Read(const std::filesystem::path& file, const std::function<void(const std::string&)>& log);
    /// Throws std::invalid_argument when the calendar breaks the format.
    explicit Calendar(Json seasons = Json::object());

    /// The window of the season that is open at that second, if one is.
    std::optional<SeasonWindow> Open(std::string_view season, std::int64_t now) const;

private:
    Json seasons_;
};

}  // namespace lanehop::backend
