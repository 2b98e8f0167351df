/*
 * Answers as the attribution service would, without sending anything. SetUp keeps the player's id
 * and the listener, and Start refuses to run before it has succeeded. Start then takes the install
 * time from the preference store, or writes a new one, makes the install's id from it and
 * schedules a single answer. That answer is an error, the scripted text, or JSON built from the
 * same install time.
 */
#include "platform/attribution.h"

#include <chrono>
#include <functional>

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "platform/advertising_id.h"

namespace lanehop {
namespace {

/// When the stand-in first started on this install, in milliseconds since 1970: its id is made from it.
constexpr const char* kInstallKey = "attribution_stand_in_install";
// The upper bound keeps the year at four digits when InstallTimeText prints it.
constexpr std::int64_t kLatestMillis = 253'402'300'799'999;  // 9999-12-31

std::string InstallTimeText(std::int64_t millis) {
    const std::chrono::sys_time<std::chrono::milliseconds> moment{std::chrono::milliseconds(millis)};
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", moment);
}

}  // namespace

std::unique_ptr<IAttribution> IAttribution::MakeStandIn() { return std::make_unique<AttributionRecorder>(); }

AttributionScript& IAttribution::StandInScript() { return Immortal<AttributionScript>(); }

bool AttributionRecorder::SetUp(std::string customer, std::string key, AttributionListener listener) {
    // Returns before anything is assigned, so a call without a key leaves an earlier set-up as it
    // was. The key is only tested here and is not kept.
    if (key.empty()) {
        Log::Error("[Attribution] No key is set, so attribution stays off");
        return false;
    }
    customerId = std::move(customer);
    listener_ = std::move(listener);
    setUp_ = true;
    return true;
}

void AttributionRecorder::Start() {
    if (!setUp_) return Log::Error("[Attribution] Started before it was set up; nothing happens");
    if (std::exchange(started_, true)) return;
    // Must be read before the write below creates the key, or no launch would count as the first.
    firstLaunch_ = !Prefs::HasKey(kInstallKey);
    installMillis_ = Prefs::GetInt64(kInstallKey);
    // A time that is no time since 1970 is taken for a first launch.
    if (installMillis_ <= 0 || installMillis_ > kLatestMillis) {
        installMillis_ = WallClock::NowMilliseconds();
        Prefs::SetInt64(kInstallKey, installMillis_);
    }
    id_ = fmt::format("{}-{:016x}", installMillis_, std::hash<std::string>()(customerId));
    Log::Info("[Attribution] Started");

    // A copy, so a script changed during the wait does not alter an answer already scheduled.
    const AttributionScript script = StandInScript();
    After(WaitRealSeconds(std::max(script.delaySeconds, 0.f)), [this, script] {
        if (script.fails) return listener_.onConversionDataFail("the install could not be attributed");
        // The argument of value_or is evaluated even when a scripted text is set, so
        // OwnConversionData runs for each successful answer.
        listener_.onConversionData(script.conversion.value_or(OwnConversionData()));
    });
}

void AttributionRecorder::SendEvent(AttributionEvent event) {
    if (started_) events.push_back(std::move(event));
}

void AttributionRecorder::SendAdRevenue(AdRevenueEvent event) {
    if (started_) adRevenue.push_back(std::move(event));
}

std::string AttributionRecorder::OwnConversionData() const {
    // Every value is text, numbers and flags included. Before Start the install time is still 0,
    // which prints as 1970-01-01.
    return Json::Object({{"af_status", "Non-organic"},
                         {"media_source", "stand_in_network"},
                         {"campaign", "Stand-in campaign"},
                         {"campaign_id", "1000000001"},
                         {"af_c_id", "1000000001"},
                         {"adgroup", "Stand-in players"},
                         {"adgroup_id", "2000000001"},
                         {"af_ad", "Stand-in ad"},
                         {"af_cost_model", "cpi"},
                         {"af_cost_value", "0.50"},
                         {"af_cost_currency", "USD"},
                         {"cost_cents_USD", "50"},
                         {"orig_cost", "0.50"},
                         {"advertising_id", IAdvertisingId::Current().Read().value_or("")},
                         {"install_time", InstallTimeText(installMillis_)},
                         {"is_first_launch", firstLaunch_ ? "true" : "false"},
                         {"is_retargeting", "false"}})
        .Dump();
}

}  // namespace lanehop
