// The records that every game has. Making one also keeps the counters that it reports, so make only those you send.
// Negative counts, amounts, prices and priorities are sent as 0; durations lose their fraction of a second.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/records/base_vespar_log.h"
#include "sdk/records/log_enums.h"
#include "sdk/storage/v_time.h"

namespace lanehop {

/// The step from the player's last named action to this one. From the first of these on, the game's stops and
/// continues are actions too. Main thread only.
struct VActionLog : BaseVesparLog {
    explicit VActionLog(std::string_view actionName);
    /// Only while the remote switch for it is on.
    void Send() override;
};

/// An ad was shown. A lifetime value, when given, becomes the player's.
struct VAdLog : BaseVesparLog {
    VAdLog(AdType type, std::string_view adWhere, std::optional<int> currentLevel = {},
           std::optional<double> adLtv = {});
    VAdLog(AdType type, std::string_view adWhere, std::string_view adPrecision, std::string_view adCountry,
           std::string_view adNetwork, std::string_view adMediation, std::optional<int> currentLevel, double adRev,
           std::optional<double> adLtv);
};

struct VEventLog : BaseVesparLog {
    VEventLog(std::string_view eventName, std::vector<Json::Member> parameters, std::optional<int> currentLevel = {});
};

/// A step of a funnel, numbered by `priority` from 0. One out of order, or repeated, is logged as an error.
struct VFunnelLog : BaseVesparLog {
    VFunnelLog(std::string_view funnelName, std::string_view action, int priority, std::optional<int> currentLevel = {})
        : VFunnelLog(funnelName, action, priority, currentLevel, false) {}
    void Send() override;

protected:
    VFunnelLog(std::string_view funnelName, std::string_view action, int priority, std::optional<int> currentLevel,
               bool filtered);

private:
    bool logValid_ = true;
};

/// A step that is not sent when it is out of order or repeated.
struct VFilteredFunnelLog : VFunnelLog {
    VFilteredFunnelLog(std::string_view funnelName, std::string_view action, int priority,
                       std::optional<int> currentLevel = {})
        : VFunnelLog(funnelName, action, priority, currentLevel, true) {}
};

/// A purchase, which is added to the player's facts.
struct VInAppLog : BaseVesparLog {
    VInAppLog(std::string_view productId, double localizedPrice, std::string_view isoCurrencyCode,
              std::string_view where, std::string_view transactionId,
              std::optional<std::string_view> purchaseToken = {}, std::optional<int> currentLevel = {},
              std::optional<std::string_view> purchaseMethod = {});
};

struct VLevelLog : BaseVesparLog {
    VLevelLog(int currentLevel, std::string_view difficulty, LevelStatus status, double seconds,
              std::optional<int> wave = {});
    /// Counts the attempt, and reports it as a replay if the level was passed before.
    void Send() override;

private:
    int currentLevel_;
    LevelStatus status_;
    std::string levelId_;
};

struct VPropertyLog : BaseVesparLog {
    VPropertyLog(std::string_view pName, std::string_view pValue, int priority, std::optional<int> currentLevel = {});
};

struct VResourceLog : BaseVesparLog {
    VResourceLog(FlowType flowType, std::string_view itemType, std::string_view currency, std::string_view itemId,
                 std::int64_t amount, std::optional<int> currentLevel = {});
};

struct VRetentionLog : BaseVesparLog {
    explicit VRetentionLog(DateTime localDate);
};

/// Time spent in a game mode, which is added to that mode's total.
struct VSessionLog : BaseVesparLog {
    VSessionLog(std::string_view gameMode, double seconds, std::optional<int> currentLevel = {});
    static std::int64_t TotalOf(std::string_view gameMode);
};

}  // namespace lanehop
