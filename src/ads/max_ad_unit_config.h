// The remote list of the primary network's full-screen ad units: default units load without a floor, floor units at
// the default units' revenue times their multiplier. One remote value carries it as JSON text, either
// {"datas": [...], "algorithm": n} or a bare array of entries:
//
//     {"adUnitId": "inter-floor-1", "multiplier": 1.5, "isRewarded": false, "timeConfig": "5,10,30"}
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/vespar_config.h"

namespace lanehop {

/// The build's default list (assets/ad_units.json: two default and two floor units per format, on the ad market's
/// dummy units), which the A/B answer replaces.
const std::string& DefaultMaxAdUnitJson();

struct MultiCallMaxConfig : VesparConfig {
    std::string moMulMaxAdUnitConfig{DefaultMaxAdUnitJson()};
};
BOOST_DESCRIBE_STRUCT(MultiCallMaxConfig, (VesparConfig), (moMulMaxAdUnitConfig))

struct MaxAdUnitConfig {
    std::string adUnitId;
    float multiplier = 0;  // 0: a default unit; above 0: floor = base default revenue x this
    bool isRewarded = false;
    std::string timeConfig;  // retry delays in seconds, by commas
};
BOOST_DESCRIBE_STRUCT(MaxAdUnitConfig, (), (adUnitId, multiplier, isRewarded, timeConfig))

struct MaxAdUnitConfigData {
    std::vector<MaxAdUnitConfig> datas;
    int algorithm = 7;
};
BOOST_DESCRIBE_STRUCT(MaxAdUnitConfigData, (), (datas, algorithm))

namespace MaxAdUnitConfigParser {

/// Entries with an empty id are skipped, those with a multiplier that is negative or not a number are skipped with a
/// warning; unreadable text gives an empty list, which leaves the pools as they are.
MaxAdUnitConfigData Parse(std::string_view json);
/// Pieces that do not read as a number of 0 or more are skipped.
std::vector<float> ParseTimeConfig(std::string_view text);

}  // namespace MaxAdUnitConfigParser

/// Notices each arrival of fresh remote configuration and keeps the ad-unit list it brought. Main thread only.
class MaxRemoteConfigWatcher {
public:
    using Listener = std::function<void()>;

    /// Listens to VesparConfig's updates; once the first scene has loaded.
    static void Install();
    /// Runs at once when the configuration has already arrived. Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    /// The list kept at the last arrival; before any, the present remote value.
    static std::string AdUnitJson();
    static bool HasArrived();

    /// What VesparConfig's update does.
    static void OnUpdated();
    /// As a new process finds it.
    static void Reset();
};

}  // namespace lanehop
