/*
 * Divides a count of seconds into days, hours, minutes and seconds and prints them, either
 * directly or by replacing field names in a caller's format. The overloads with formats end in the
 * two-argument ToTime, which raises negative input to 0.
 */
#include "toolkit/time/time_extension.h"

#include <algorithm>

#include <fmt/format.h>

namespace lanehop::inline KivVesparToolkit {
namespace {

constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

void Fill(std::string& format, std::string_view field, std::int64_t value) {
    // Each pass turns one field into digits, which match no field name, so the loop ends. Two
    // digits are a minimum: 100 hours print as "100".
    for (auto at = format.find(field); at != format.npos; at = format.find(field, at))
        format.replace(at, field.size(), fmt::format("{:02}", value));
}

}  // namespace

std::string TimeExtension::ToTime(std::int64_t seconds) {
    if (seconds < kDay) return ToTime(seconds, "hh:mm:ss");
    return fmt::format("{}d {}h", seconds / kDay, seconds % kDay / kHour);
}

std::string TimeExtension::ToTime(std::int64_t seconds, std::string timeFormat) {
    seconds = std::max<std::int64_t>(seconds, 0);
    Fill(timeFormat, "hh", seconds / kHour);
    Fill(timeFormat, "mm", seconds % kHour / kMinute);
    Fill(timeFormat, "ss", seconds % kMinute);
    return timeFormat;
}

std::string TimeExtension::ToTime(std::int64_t seconds, std::string dayFormat, std::string timeFormat) {
    if (seconds < kDay) return ToTime(seconds, std::move(timeFormat));
    Fill(dayFormat, "DD", seconds / kDay);
    // The remainder keeps "hh" below 24: 93784 s gives day 1 and 7384 s, "02:03:04".
    return dayFormat + ToTime(seconds % kDay, std::move(timeFormat));
}

std::string TimeExtension::ToTimeMinute(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

}  // namespace lanehop::inline KivVesparToolkit
