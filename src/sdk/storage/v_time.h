// The SDK's readings of the wall clock, and its calendar. Safe on any thread.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/record.h"

namespace lanehop {

/// A moment. It is stored in local time with its offset: "2026-01-05 19:00:00+07:00".
struct DateTime {
    std::int64_t millis = 0;  // since 1970 UTC

    static DateTime Now();
    /// The midnight at which its local day began.
    DateTime LocalDate() const;
    /// The number of its local calendar day; only differences mean anything.
    int LocalDay() const;

    auto operator<=>(const DateTime&) const = default;
};

template <>
struct JsonConverter<DateTime> {
    static Json Write(DateTime time);
    static void Read(const Json& json, DateTime& time);
};

namespace VTime {

std::int64_t CurrentTimeMillis();
std::int64_t CurrentTimeSec();
/// A steady clock, for measuring only.
std::int64_t CurrentTimeNano();

/// "yyyy-MM-dd", of the local day or of the day in UTC.
std::string DateToString(DateTime time);
std::string UtcDateToString(DateTime time);
/// Reads a local date, or the stored form of a moment. Throws VSdkException for anything else.
DateTime StringToDate(std::string_view text);

/// Whole days since 1970 UTC.
constexpr std::int64_t DateSinceEpoch(std::int64_t milliseconds) { return milliseconds / 86'400'000; }

}  // namespace VTime

}  // namespace lanehop
