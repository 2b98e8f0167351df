/*
 * Turns the settings text into one process-wide record that is there even when reading fails.
 * ReadSettings parses and checks the text and returns nothing on a JsonError; ReloadSettings
 * supplies the asset's text and falls back to a default record; Settings triggers that load on
 * first use.
 */
#include "engine/io/settings.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/record_check.h"

namespace lanehop {
namespace {

constexpr std::int64_t kMostPort = 65535;
// Only upper limits are listed, since a number's lower limit starts at 0: a port of 65536 is
// refused here and -1 without a rule.
constexpr FieldRule kRules[] = {
    {"AppSettings", "serverTcpPort", FieldRule::AtMost, kMostPort},
    {"AppSettings", "serverUdpPort", FieldRule::AtMost, kMostPort},
};

bool IsRegion(std::string_view region) {
    // The unsigned char parameter matters: isupper is undefined for a negative char.
    return region.size() == 2 && std::ranges::all_of(region, [](unsigned char c) { return std::isupper(c); });
}

}  // namespace

std::optional<AppSettings> ReadSettings(std::string_view text) {
    try {
        AppSettings settings = FromCheckedJson<AppSettings>(Json::Parse(text), RecordRules(kRules));
        if (!std::ranges::all_of(settings.consentRegions, IsRegion))
            throw JsonError("consentRegions: a region is not two capitals");
        return settings;
    } catch (const JsonError& failure) {
        Log::Error("The settings are refused [{}]", failure.what());
        return std::nullopt;
    }
}

AppSettings& Settings() {
    auto& settings = Immortal<std::optional<AppSettings>>();
    if (!settings) ReloadSettings();
    return *settings;
}

void ReloadSettings() {
    std::optional<AppSettings> read;
    try {
        read = ReadSettings(Files::ReadAsset("settings.json"));
    } catch (const std::exception& failure) {
        Log::Error("There are no settings [{}]", failure.what());
    }
    // Assigned on failure too, so the optional holds a value afterwards and Settings can
    // dereference it.
    Immortal<std::optional<AppSettings>>() = read.value_or(AppSettings{});
}

}  // namespace lanehop
