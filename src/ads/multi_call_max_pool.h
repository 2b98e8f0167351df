// The primary network's ad units of one full-screen format, kept loaded. Default units load without a floor and the
// last revenue above 0 of one of them becomes the base; floor units load at the base times their multiplier, lowered
// by 0.1 after five failures in a row, never below 1.0 nor below the next lower tier + 0.1. At most three floor
// requests are in flight, and the lowest floors without a cached ad get them. Main thread only; timers run on the SDK
// host in real time and act only while the unit's token is unchanged.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "platform/mediation_sdk.h"
#include "sdk/records/log_enums.h"

namespace lanehop {

struct MaxAdUnitConfig;

enum class MaxAdUnitState : int { Idle = 0, Waiting = 1, Loading = 2, Loaded = 3, Showing = 4 };

struct MaxAdUnit {
    static constexpr double NoPrice = -100.0;

    std::string adUnitId;
    float baseMultiplier = 0;        // 0 or less: a default unit
    std::vector<float> retryDelays;  // seconds
    int configOrder = 0;
    int maxDecaySteps = 0;
    MaxAdUnitState state = MaxAdUnitState::Idle;
    int timerToken = 0;
    int consecutiveFails = 0;
    int failsAtCurrentLevel = 0;
    int decaySteps = 0;
    int loadAttempt = 0;
    double requestedFloor = 0;  // US dollars for one impression
    double timeLoad = 0;        // real seconds of the engine
    double eCpm = NoPrice;      // revenue of the cached ad, US dollars for one impression
    std::string networkName;
    bool isShowing = false;
    double eCpmBeforeShow = NoPrice;
    bool notifiedForCachedAd = false;
    bool yieldSlot = false;

    bool IsDefault() const { return baseMultiplier <= 0; }
    float CurrentMultiplier() const;
    std::string Label() const;
};

class MultiCallMaxPool : public std::enable_shared_from_this<MultiCallMaxPool> {
public:
    using LoadAd = std::function<void(const std::string& unit)>;
    using IsAdReady = std::function<bool(const std::string& unit)>;
    using SetExtraParameter = std::function<void(const std::string& unit, std::string key, std::string value)>;

    static constexpr double NoBase = -1.0;
    static constexpr float ShowConfirmSeconds = 5.0f;

    MultiCallMaxPool(AdType adType, LoadAd load, IsAdReady isReady, SetExtraParameter setExtra);

    AdType Type() const { return adType_; }
    /// Merges the configured units of this format; returns the ids that are new. An empty list changes nothing.
    std::vector<std::string> ApplyConfig(const std::vector<MaxAdUnitConfig>& entries);
    /// 0 is the simple algorithm; anything else the dynamic floor.
    void SetAlgorithm(int algorithm) { algorithm_ = algorithm; }
    int Algorithm() const { return algorithm_; }
    void StartLoading();

    std::vector<std::string> AdUnitIds() const;
    int Count() const { return static_cast<int>(units_.size()); }
    double BaseDefaultRevenue() const { return baseDefaultRevenue_; }
    /// The unit of that id, for diagnostics and tests.
    const MaxAdUnit* Find(const std::string& id) const;

    // The SDK's callbacks of this format. Unknown ids are ignored.
    /// Whether the loader should announce the load.
    bool OnLoaded(const std::string& id, const MediationAdInfo* info);
    void OnLoadFailed(const std::string& id, const MediationErrorInfo& error);
    void OnDisplayed(const std::string& id);
    void OnDisplayFailed(const std::string& id);
    void OnHidden(const std::string& id);
    void OnRevenuePaid(const std::string&) {}
    void OnExpiredAdReloaded(const std::string& id, const MediationAdInfo* newInfo);

    bool IsAnyReady() const;
    /// -1 when nothing is ready; else the highest revenue among ready units, negative ones counting as 0.
    double BestRevenue() const;
    /// The ready unit with the highest revenue; the first of equal ones.
    MaxAdUnit* HighestReady();
    /// Just before the SDK is asked to show the unit.
    void BeginShow(MaxAdUnit& unit);

    std::string DescribeCache() const;
    std::string DescribePick(const MaxAdUnit* unit) const;

private:
    bool IsDynamic() const { return algorithm_ != 0; }
    bool HoldsSlot(const MaxAdUnit& unit) const;
    bool IsReady(const MaxAdUnit& unit) const;
    void RebuildLadder();
    void PumpFloors();
    int Load(MaxAdUnit& unit);
    void Schedule(MaxAdUnit& unit, float delay);
    float RetryDelay(const MaxAdUnit& unit) const;
    void Release(MaxAdUnit& unit, float reloadDelay, bool pump);
    void ReleaseLostAds();
    void EndShowWithoutDisplay(MaxAdUnit& unit);
    /// Runs `action` after `seconds` of real time, while the pool lives.
    void Later(float seconds, std::function<void(MultiCallMaxPool&)> action);
    MaxAdUnit* FindUnit(const std::string& id);

    AdType adType_;
    LoadAd loadAd_;
    IsAdReady isAdReady_;
    SetExtraParameter setExtraParameter_;
    OrderedMap<std::string, std::shared_ptr<MaxAdUnit>> units_;
    std::vector<MaxAdUnit*> allInOrder_, defaults_, floorLadder_;
    double baseDefaultRevenue_ = NoBase;
    int algorithm_ = 7;
};

}  // namespace lanehop
