// What the game tells the event-log service. Each call queues one record and never fails. Main thread only.
//
//     LogLumetrix::LogEvent("Click_Button", {{LogLumetrix::BUTTON_NAME, "Play"}}, level);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "sdk/facade/vocabulary.h"
#include "sdk/records/log_enums.h"

namespace lanehop::LogLumetrix {

inline constexpr char BUTTON_NAME[] = "Button_Name";

void LogLevel(int level, double seconds, int wave, std::string_view difficulty, LevelStatus status);
void LogEvent(std::string_view eventName, std::vector<Json::Member> parameters, int currentLevel);

/// A step of a funnel; steps are numbered by `priority` from 0.
void FunnelLog(int levelPass, std::string_view funnelName, std::string_view action, int priority);
/// The same, but sent at most once per device, and only after the step before it.
void FunnelLogFiltered(int levelPass, std::string_view funnelName, std::string_view action, int priority);

/// The game passes its reason as `itemType`, the resource as `currency` and the place as `itemId`.
void LogResource(FlowType flowType, std::string_view itemType, std::string_view currency, std::string_view itemId,
                 std::int64_t amount, int currentLevel);
/// Logs what "Gold" or a booster ("SortBooster") is worth in gold. Any other resource logs nothing.
void ChangeResourceToGold(FlowType flowType, std::string_view resourceName, int amount, std::string_view why,
                          std::string_view where);

/// Revenue is in US dollars.
void LogAds(int level, AdType adType, std::string_view where, std::string_view adPrecision, std::string_view adCountry,
            std::string_view adNetwork, std::string_view adMediation, double adRev, std::optional<double> adLtv);
void LogInapp(std::string_view productId, double localizedPrice, std::string_view isoCurrencyCode,
              std::string_view where, std::string_view transactionId, std::optional<std::string_view> purchaseToken,
              int currentLevel);

}  // namespace lanehop::LogLumetrix
