/*
 * Turns the remote ad-unit text and the comma-separated delay lists into plain values, and keeps
 * one process-wide record of the latest configuration update. An update runs OnUpdated, which
 * stores the list first and calls the listeners after, so a listener that asks AdUnitJson gets the
 * new list. From the first update on, AdUnitJson answers from that stored copy and no longer from
 * the live configuration. The parser keeps no state; the watcher's state has no lock.
 */
#include "ads/max_ad_unit_config.h"

#include <charconv>
#include <cmath>

#include "ads/mediation_log.h"
#include "ads/shipped_document.h"
#include "engine/base/immortal.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/record.h"

namespace lanehop {
namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

struct Watcher {
    std::vector<std::pair<int, MaxRemoteConfigWatcher::Listener>> listeners;
    int lastId = 0;
    std::optional<std::string> adUnitJson;
    bool installed = false;
};
Watcher& TheWatcher() { return Immortal<Watcher>(); }

}  // namespace

const std::string& DefaultMaxAdUnitJson() {
    // Shipped beside the game, and served by the embedded back end as the remote value.
    static const std::string text = ReadShippedDocument("ad_units.json");
    return text;
}

MaxAdUnitConfigData MaxAdUnitConfigParser::Parse(std::string_view json) {
    MaxAdUnitConfigData result;
    std::string text = Trim(json);
    if (text.empty()) return result;
    // Both accepted forms go through one reader this way: [a, b] becomes {"datas":[a, b]}.
    if (text.front() == '[') text = "{\"datas\":" + text + "}";
    // Read into a separate object, so a failure halfway through returns `result` untouched, with
    // an empty list.
    MaxAdUnitConfigData read;
    try {
        read = FromJson<MaxAdUnitConfigData>(text);
    } catch (const std::exception& failure) {
        MediationLog::Warning(std::string("[MultiCallMax] JSON ad unit không parse được -> giữ pool cũ. ") +
                              failure.what());
        return result;
    }
    result.algorithm = read.algorithm;
    for (MaxAdUnitConfig& entry : read.datas) {
        entry.adUnitId = Trim(entry.adUnitId);
        if (entry.adUnitId.empty()) continue;
        // The finite test is needed as well as the sign test, because NaN < 0 is false and would
        // pass.
        if (!std::isfinite(entry.multiplier) || entry.multiplier < 0) {
            MediationLog::Warning(
                fmt::format("[MultiCallMax] Bỏ ad unit '{0}': multiplier={1} ", entry.adUnitId, entry.multiplier) +
                "không hợp lệ (0 = default, > 0 = floor).");
            continue;
        }
        result.datas.push_back(std::move(entry));
    }
    return result;
}

std::vector<float> MaxAdUnitConfigParser::ParseTimeConfig(std::string_view text) {
    std::vector<float> delays;
    while (!text.empty()) {
        // Without a comma, substr takes the whole rest and the loop ends after it. "5,,10" gives
        // the pieces "5", "" and "10", of which the middle one is skipped.
        const auto comma = text.find(',');
        const std::string piece = Trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        // A number may carry its sign, "+" as well as "-", which the reader itself takes only as "-".
        std::string_view number = piece;
        // "+5" is read as 5, while "++5" and "+-5" keep their plus and are refused below.
        if (number.starts_with('+') && !number.substr(1).starts_with('+') && !number.substr(1).starts_with('-'))
            number.remove_prefix(1);
        float value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The reader has to consume the whole piece: "5s" yields 5 but stops at the "s", so it is
        // skipped.
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value) ||
            value < 0)
            continue;
        delays.push_back(value);
    }
    return delays;
}

void MaxRemoteConfigWatcher::Install() {
    // A second subscription would run every listener twice for each update.
    if (std::exchange(TheWatcher().installed, true)) return;
    VesparConfig::OnUpdateFromNet().Add([] { OnUpdated(); });
}

int MaxRemoteConfigWatcher::AddListener(Listener listener) {
    Watcher& watcher = TheWatcher();
    const int id = ++watcher.lastId;
    watcher.listeners.emplace_back(id, listener);
    // Here the listener runs before the caller has received its id, so it cannot remove itself
    // during this first call.
    if (HasArrived()) Guarded("[MultiCallMax] a listener of the remote configuration", listener);
    return id;
}

void MaxRemoteConfigWatcher::RemoveListener(int id) {
    std::erase_if(TheWatcher().listeners, [id](const auto& entry) { return entry.first == id; });
}

std::string MaxRemoteConfigWatcher::AdUnitJson() {
    if (const auto& kept = TheWatcher().adUnitJson) return *kept;
    return VesparConfig::Instance<MultiCallMaxConfig>().moMulMaxAdUnitConfig;
}

bool MaxRemoteConfigWatcher::HasArrived() { return TheWatcher().adUnitJson.has_value(); }

void MaxRemoteConfigWatcher::OnUpdated() {
    std::string json;
    Guarded("[MultiCallMax] reading the ad unit list",
            [&] { json = VesparConfig::Instance<MultiCallMaxConfig>().moMulMaxAdUnitConfig; });
    // Stored even when the guarded read failed and left the text blank: HasArrived turns true
    // either way.
    TheWatcher().adUnitJson = json;
    // One guarded run: a listener that throws ends it.
    const auto listeners = TheWatcher().listeners;
    // Looping over a copy lets a listener add or remove listeners; one removed during the run is
    // still called in it.
    Guarded("[MultiCallMax] the listeners of the remote configuration", [&] {
        for (const auto& [id, listener] : listeners) listener();
    });
}

void MaxRemoteConfigWatcher::Reset() {
    // The subscription to VesparConfig outlives the reset, so its flag must too, or Install would
    // subscribe again. Ids restart from 1, so one handed out before a reset may be given out
    // again.
    const bool installed = TheWatcher().installed;
    TheWatcher() = {};
    TheWatcher().installed = installed;
}

}  // namespace lanehop
