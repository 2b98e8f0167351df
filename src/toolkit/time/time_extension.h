// The texts of countdowns. A negative count of seconds reads as 0.
#pragma once

#include <cstdint>
#include <string>

namespace lanehop::inline KivVesparToolkit {

namespace TimeExtension {

/// "2d 5h" from a day on, "07:04:09" below.
std::string ToTime(std::int64_t seconds);
/// Fills "hh" (all the hours), "mm" and "ss" in the format.
std::string ToTime(std::int64_t seconds, std::string timeFormat);
/// `dayFormat` with "DD" filled, left out below a day; then `timeFormat`, whose "hh" is the hours of that day.
std::string ToTime(std::int64_t seconds, std::string dayFormat, std::string timeFormat);
/// All the minutes, and the seconds: "125:07".
std::string ToTimeMinute(std::int64_t seconds);

}  // namespace TimeExtension

}  // namespace lanehop::inline KivVesparToolkit
