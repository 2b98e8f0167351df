// The mediation's own conversion events, apart from the game's trackers: five families of trackers, configured
// remotely, over the revenue of interstitial, rewarded and app-open impressions and of the in-house full-screen ads.
//
// - MJ: interstitial and rewarded impressions against a count, sent with their revenue;
// - MJ3: impressions of the flagged kinds against a count; a continuous one then sends every impression;
// - RV2: revenue against a threshold, sent with the threshold each time the running sum reaches it;
// - RV4: as RV2, or a continuous one sends once at the threshold and then every impression;
// - RV IAP: a purchase split into a number of events by its price.
//
// The trackers are made at each update of the remote configuration from the network, and keep their counts in the
// SDK's pool. Events that come due before the analytics sink is ready are lost. Main thread only.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/revenue/ad_revenue.h"
#include "engine/base/object.h"
#include "engine/routine/routine.h"
#include "sdk/config/vespar_config.h"

namespace lanehop::Mediation {

/// The mediation's own kinds; apart from the ad facade's.
enum class AdType { Interstitial = 0, Reward = 1, AppOpen = 2 };

/// Each a JSON document; empty leaves its family as it was.
struct LogServiceAdsConfig : VesparConfig {
    std::string moMulMJAdsThreadHole;
    std::string moMulMJ3AdsThreadHole;
    std::string moMulRV2AdsThreadhole;
    std::string moMulRV4AdsThreadHole;
    std::string moMulRVIap;
};
BOOST_DESCRIBE_STRUCT(LogServiceAdsConfig, (VesparConfig),
                      (moMulMJAdsThreadHole, moMulMJ3AdsThreadHole, moMulRV2AdsThreadhole, moMulRV4AdsThreadHole,
                       moMulRVIap))

struct AdsCountEvent {
    std::string name;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(AdsCountEvent, (), (name, count))
struct AdsCountEventsWrapper {
    std::vector<AdsCountEvent> ads_count_events;
};
BOOST_DESCRIBE_STRUCT(AdsCountEventsWrapper, (), (ads_count_events))

struct AdsCountEvent3 {
    std::string name;
    int count = 0;
    bool rewarded = false, interstitial = false, continuous = false;
};
BOOST_DESCRIBE_STRUCT(AdsCountEvent3, (), (name, count, rewarded, interstitial, continuous))
struct AdsCountEvents3Wrapper {
    std::vector<AdsCountEvent3> ads_count_events;
};
BOOST_DESCRIBE_STRUCT(AdsCountEvents3Wrapper, (), (ads_count_events))

struct AdsThreadHoleEvent {
    std::string name;
    double value = 0;  // USD
    bool continuous = false;
};
BOOST_DESCRIBE_STRUCT(AdsThreadHoleEvent, (), (name, value, continuous))
struct AdsThreadHoleEventsWrapper {
    std::vector<AdsThreadHoleEvent> ads_thread_hole_events;
};
BOOST_DESCRIBE_STRUCT(AdsThreadHoleEventsWrapper, (), (ads_thread_hole_events))

struct IapRules {
    double price = 0;
    int logCount = 0;
};
BOOST_DESCRIBE_STRUCT(IapRules, (), (price, logCount))
struct IapEventWrapper {
    std::string name;
    float multiplier = 0;
    std::vector<IapRules> rules;
};
BOOST_DESCRIBE_STRUCT(IapEventWrapper, (), (name, multiplier, rules))

struct CountTracker {
    int limit = 0;
    int count = 0;
    double totalForCount = 0;
    std::string eventName;
};

struct CountTracker3 : CountTracker {
    bool rewarded = false, interstitial = false, continuous = false;
    bool continuousActive = false;
};

struct ThreadHoleTracker {
    double threadHole = 0;
    double totalForThreadHole = 0;
    std::string eventName;
    bool isUnlocked = false;
    bool continuous = false;
};

class LogService : public Object {
public:
    /// Use Instance: there is one. It starts listening at once.
    LogService();
    /// Made once, before the first fetch of the remote configuration. Vespar::Reset forgets it.
    static void AutoCreate() { Instance(); }
    static LogService& Instance();

    /// One paid impression, in US dollars.
    void Log(double value, AdType type);
    void OnQvxAdRevenuePaidEvent(const NativePaidImpression& impression);
    /// Sends the events of a completed purchase of that value.
    void PurchaseSuccess(double value);

    /// The analytics sink has answered that it can take events.
    static bool IsReady();

    const std::vector<CountTracker>& CountTrackers() const { return countTrackers_; }
    const std::vector<CountTracker3>& CountTrackers3() const { return countTrackers3_; }
    const std::vector<ThreadHoleTracker>& ThreadHoleRV2Trackers() const { return threadHoleRV2Trackers_; }
    const std::vector<ThreadHoleTracker>& ThreadHoleRV4Trackers() const { return threadHoleRV4Trackers_; }

private:
    void ProgressRemoteConfig();
    Routine WaitForFirebase(std::shared_ptr<std::atomic<int>> status);
    void OnRemoteConfigUpdated();
    void RebuildMJ(const std::string& text);
    void RebuildMJ3(const std::string& text);
    void RebuildRV2(const std::string& text);
    void RebuildRV4(const std::string& text);
    void RebuildIap(const std::string& text);
    void OnPrimaryPaid(const PaidImpression& impression);
    void LogFb(const std::string& eventName, double revenue) const;
    /// Counts one ad worth `value`; at the tracker's limit its total is logged and it starts again. True if it was.
    bool CountOne(CountTracker& tracker, double value) const;

    std::vector<CountTracker> countTrackers_;
    std::vector<CountTracker3> countTrackers3_;
    std::vector<ThreadHoleTracker> threadHoleRV2Trackers_, threadHoleRV4Trackers_;
    std::optional<IapEventWrapper> iapEventWrapper_;
    bool isFirebaseInitialized_ = false;
    bool isAdRevenueSubscribed_ = false;
};

}  // namespace lanehop::Mediation
