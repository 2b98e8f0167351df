#include "sdk/storage/v_time.h"

#include <chrono>
#include <ctime>

#include <fmt/chrono.h>

#include "engine/base/time.h"
#include "sdk/host/exec_state.h"

namespace lanehop {
namespace {

std::tm Local(DateTime time) { return fmt::localtime(static_cast<std::time_t>(time.millis / 1000)); }

DateTime MidnightOf(std::tm day) {
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    return {std::mktime(&day) * 1000};
}

std::optional<std::tm> Read(const std::string& text, const char* format) {
    std::tm fields{};
    const char* rest = strptime(text.c_str(), format, &fields);
    return rest && *rest == '\0' ? std::optional(fields) : std::nullopt;
}

std::optional<DateTime> Parse(const std::string& text) {
    if (const auto day = Read(text, "%Y-%m-%d")) return MidnightOf(*day);
    auto moment = Read(text, "%Y-%m-%d %H:%M:%S%z");
    if (!moment) return std::nullopt;
    const long offset = moment->tm_gmtoff;  // timegm clears it
    return DateTime{(timegm(&*moment) - offset) * 1000};
}

}  // namespace

DateTime DateTime::Now() { return {VTime::CurrentTimeMillis()}; }
DateTime DateTime::LocalDate() const { return MidnightOf(Local(*this)); }
int DateTime::LocalDay() const {
    return static_cast<int>(VTime::DateSinceEpoch(millis + Local(*this).tm_gmtoff * 1000));
}

Json JsonConverter<DateTime>::Write(DateTime time) {
    std::string text = fmt::format("{:%Y-%m-%d %H:%M:%S%z}", Local(time));
    return text.insert(text.size() - 2, ":");
}

void JsonConverter<DateTime>::Read(const Json& json, DateTime& time) {
    const auto parsed = Parse(json.AsString());
    if (!parsed) throw JsonError("expected a date, found " + json.Dump());
    time = *parsed;
}

std::int64_t VTime::CurrentTimeMillis() { return WallClock::NowMilliseconds(); }
std::int64_t VTime::CurrentTimeSec() { return WallClock::NowSeconds(); }

std::int64_t VTime::CurrentTimeNano() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string VTime::DateToString(DateTime time) { return fmt::format("{:%Y-%m-%d}", Local(time)); }

std::string VTime::UtcDateToString(DateTime time) {
    return fmt::format("{:%Y-%m-%d}", fmt::gmtime(static_cast<std::time_t>(time.millis / 1000)));
}

DateTime VTime::StringToDate(std::string_view text) {
    if (const auto parsed = Parse(std::string(text))) return *parsed;
    throw VSdkException(fmt::format("Not a date: {}", text));
}

}  // namespace lanehop
