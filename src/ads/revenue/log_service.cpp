/*
 * Builds conversion trackers from the mediation's remote configuration and sends analytics events
 * when ad revenue or a purchase meets their rules. Configuration updates rebuild the tables and
 * take running counts back from VDataPool; the first update also subscribes to both ad revenue
 * signals. The two handlers reduce an impression to a dollar value and an ad type for Log, which
 * updates the four ad tables and saves their progress. PurchaseSuccess works from the purchase
 * rules alone. Events leave through LogFb, which sends nothing until the analytics sink has
 * reported itself available.
 */
#include "ads/revenue/log_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "platform/analytics_sink.h"
#include "sdk/host/v_singleton.h"
#include "sdk/storage/v_data_pool.h"

namespace lanehop::Mediation {
namespace {

// Must differ from any answer the sink can give, or WaitForFirebase would go on waiting after it.
constexpr int kUnanswered = -1;
/// More trackers or rules than this in one document refuse it: a handful is the usual.
constexpr std::size_t kMostEntries = 64;

/// Goes with the SDK's other single instances.
struct Held : VSingleton<Held> {
    LogService service;
};

VDataPool& Pool() { return VDataPool::Instance(); }

template <class T>
T Pooled(const std::string& key, T fallback) {
    return Pool().GetOrDefault<T>(key, fallback);
}

// These texts are the keys of progress already saved on devices: changing one makes its trackers
// start again from zero.
std::string MJCount(const std::string& n) { return "MJ_Count_Tracker_Count_" + n; }
std::string MJTotal(const std::string& n) { return "MJ_Count_Tracker_Total_For_Count_" + n; }
std::string MJ3Count(const std::string& n) { return "MJ_V3_Count_Tracker_Count_" + n; }
std::string MJ3Total(const std::string& n) { return "MJ_V3_Count_Tracker_Total_For_Count_" + n; }
std::string MJ3Continuous(const std::string& n) { return "MJ_V3_Count_Tracker_Continuous_" + n; }
std::string RV2Total(const std::string& n) { return "RV_2_0_Count_Tracker_Total_For_Thread_Hole_" + n; }
std::string RV4Total(const std::string& n) { return "RV_4_0_Count_Tracker_Total_For_Thread_Hole_" + n; }
std::string RV4Unlocked(const std::string& n) { return "RV_4_0_Count_Tracker_Is_Unlocked_" + n; }

/// Where the tracker in `place` of its table keeps its state: under its name, or, for an install from before the
/// trackers had names, under its place, as `keyOf` forms the key.
std::string StateKey(const std::string& name, std::size_t place, std::string (*keyOf)(const std::string&)) {
    // A tracker "abc" in place 2 reads the key ending in "abc" if there is one, else the key
    // ending in "2". Log saves under the name, so the place matters only until the first save. If
    // neither key exists, the caller's fallback applies.
    return Pool().HasKey(keyOf(name)) ? name : std::to_string(place);
}

/// The document, refused whole when it is malformed or too long.
template <class Document>
Document Parse(const std::string& text, std::size_t (*size)(const Document&)) {
    // Parsed as an optional so that a JSON null is told apart from a document. What is thrown here
    // is caught in OnRemoteConfigUpdated, which leaves the old table in use.
    auto document = FromJson<std::optional<Document>>(text);
    if (!document) throw JsonError("it is null");
    if (size(*document) > kMostEntries) throw JsonError("it has too many entries");
    return *document;
}

/// An entry that could never fire, or would fire without end, is left out.
bool Usable(const std::string& name, double limit) {
    if (!name.empty() && limit > 0) return true;
    Log::Warning("[LogService] The tracker \"{}\" has no name or no limit above 0 and is left out.", name);
    return false;
}

// Formats without a kind here, such as "BANNER" and "MREC", give nothing, and OnPrimaryPaid then
// ignores the impression.
std::optional<AdType> KindOfFormat(const std::string& format) {
    if (format == "INTER") return AdType::Interstitial;
    if (format == "REWARDED") return AdType::Reward;
    if (format == "APPOPEN") return AdType::AppOpen;
    return std::nullopt;
}

}  // namespace

LogService::LogService() { ProgressRemoteConfig(); }

LogService& LogService::Instance() { return Held::Instance().service; }

// Asks whether the instance exists first, so that a mere query does not create the service and
// start its set-up.
bool LogService::IsReady() { return Held::Exists() && Instance().isFirebaseInitialized_; }

void LogService::ProgressRemoteConfig() {
    VesparConfig::OnUpdateFromNet().Add(Bind(&LogService::OnRemoteConfigUpdated));
    // The sink answers on a thread of its own; the answer is read here, once a frame.
    const auto status = std::make_shared<std::atomic<int>>(kUnanswered);
    // The callback holds its own share of the status, so a late answer has somewhere to land even
    // if the service is gone.
    IAnalyticsSink::Current().CheckDependencies([status](int answer) { *status = answer; });
    StartRoutine(WaitForFirebase(status));
}

Routine LogService::WaitForFirebase(std::shared_ptr<std::atomic<int>> status) {
    co_await WaitUntil([status] { return *status != kUnanswered; });
    if (*status != IAnalyticsSink::kAvailable) {
        Log::Error("[LogService] The analytics sink is not available ({}): no conversion event will be sent",
                   status->load());
        co_return;
    }
    // Set only here, after the sink's answer. Until then IsReady is false and LogFb drops its
    // events.
    isFirebaseInitialized_ = true;
    Log::Info("==== Firebase initialized! ====");
}

void LogService::OnRemoteConfigUpdated() {
    const LogServiceAdsConfig config = VesparConfig::Instance<LogServiceAdsConfig>();
    const std::pair<const std::string*, void (LogService::*)(const std::string&)> families[] = {
        {&config.moMulMJAdsThreadHole, &LogService::RebuildMJ},
        {&config.moMulMJ3AdsThreadHole, &LogService::RebuildMJ3},
        {&config.moMulRV2AdsThreadhole, &LogService::RebuildRV2},
        {&config.moMulRV4AdsThreadHole, &LogService::RebuildRV4},
        {&config.moMulRVIap, &LogService::RebuildIap},
    };
    // Each family is rebuilt on its own, so a bad document does not stop the others. The rebuild
    // methods replace their table as the last step, which is why a throw midway leaves the former
    // one whole. An empty text also keeps the table as it is.
    for (const auto& [text, rebuild] : families) {
        if (text->empty()) continue;
        try {
            (this->*rebuild)(*text);
        } catch (const std::exception& failure) {
            Log::Error("[LogService] A tracker configuration is unusable and was left as it was: {}", failure.what());
        }
    }
    // Subscribes once, however many updates arrive: a second subscription would count each
    // impression twice. It comes after the rebuild, so the first impression finds the trackers in
    // place.
    if (!std::exchange(isAdRevenueSubscribed_, true)) {
        AdRevenue::OnPrimaryPaid().Add(Bind(&LogService::OnPrimaryPaid));
        AdRevenue::OnNativePaid().Add(Bind(&LogService::OnQvxAdRevenuePaidEvent));
    }
    Log::Info("==== LogService init success! ====");
}

void LogService::RebuildMJ(const std::string& text) {
    const auto document = Parse<AdsCountEventsWrapper>(text, [](const auto& d) { return d.ads_count_events.size(); });
    std::vector<CountTracker> trackers;
    // An old install kept each tracker under its place in the whole table, unusable entries counted.
    for (std::size_t place = 0; place < document.ads_count_events.size(); ++place) {
        const AdsCountEvent& event = document.ads_count_events[place];
        if (!Usable(event.name, event.count)) continue;
        // Chosen by the count key and used for the total too, so both values come from the same
        // saved tracker.
        const std::string key = StateKey(event.name, place, MJCount);
        trackers.push_back({.limit = event.count,
                            .count = Pooled(MJCount(key), 0),
                            .totalForCount = Pooled(MJTotal(key), 0.0),
                            .eventName = event.name});
    }
    countTrackers_ = std::move(trackers);
}

// The flags come from the document and the progress from the pool. State is looked up by name
// only, with no fallback to the place in the table.
void LogService::RebuildMJ3(const std::string& text) {
    const auto document = Parse<AdsCountEvents3Wrapper>(text, [](const auto& d) { return d.ads_count_events.size(); });
    std::vector<CountTracker3> trackers;
    for (const AdsCountEvent3& event : document.ads_count_events) {
        if (!Usable(event.name, event.count)) continue;
        CountTracker3 tracker;
        tracker.limit = event.count;
        tracker.eventName = event.name;
        tracker.count = Pooled(MJ3Count(event.name), 0);
        tracker.totalForCount = Pooled(MJ3Total(event.name), 0.0);
        tracker.rewarded = event.rewarded;
        tracker.interstitial = event.interstitial;
        tracker.continuous = event.continuous;
        // Restores a continuous tracker that has already reached its limit, so it goes on sending
        // without counting up again.
        tracker.continuousActive = Pooled(MJ3Continuous(event.name), false);
        trackers.push_back(tracker);
    }
    countTrackers3_ = std::move(trackers);
}

void LogService::RebuildRV2(const std::string& text) {
    const auto document =
        Parse<AdsThreadHoleEventsWrapper>(text, [](const auto& d) { return d.ads_thread_hole_events.size(); });
    std::vector<ThreadHoleTracker> trackers;
    for (std::size_t place = 0; place < document.ads_thread_hole_events.size(); ++place) {
        const AdsThreadHoleEvent& event = document.ads_thread_hole_events[place];
        if (!Usable(event.name, event.value)) continue;
        // The total is this tracker's only saved state, so its own key decides between name and
        // place.
        trackers.push_back({.threadHole = event.value,
                            .totalForThreadHole = Pooled(RV2Total(StateKey(event.name, place, RV2Total)), 0.0),
                            .eventName = event.name});
    }
    threadHoleRV2Trackers_ = std::move(trackers);
}

// Reads the same document type as RebuildRV2, but takes up the continuous flag and the saved
// unlocked state as well.
void LogService::RebuildRV4(const std::string& text) {
    const auto document =
        Parse<AdsThreadHoleEventsWrapper>(text, [](const auto& d) { return d.ads_thread_hole_events.size(); });
    std::vector<ThreadHoleTracker> trackers;
    for (const AdsThreadHoleEvent& event : document.ads_thread_hole_events) {
        if (!Usable(event.name, event.value)) continue;
        trackers.push_back({.threadHole = event.value,
                            .totalForThreadHole = Pooled(RV4Total(event.name), 0.0),
                            .eventName = event.name,
                            .isUnlocked = Pooled(RV4Unlocked(event.name), false),
                            .continuous = event.continuous});
    }
    threadHoleRV4Trackers_ = std::move(trackers);
}

void LogService::RebuildIap(const std::string& text) {
    auto document = Parse<IapEventWrapper>(text, [](const auto& d) { return d.rules.size(); });
    // PurchaseSuccess takes the first rule priced above the value, so it depends on this ascending
    // order. Rules of equal price keep their order in the document.
    std::ranges::stable_sort(document.rules, {}, &IapRules::price);
    iapEventWrapper_ = std::move(document);
}

// Adds one impression and tells whether the limit was reached. With a limit of 3 and values 0.01,
// 0.02 and 0.03, the third call sends 0.06, zeroes the tracker and returns true. Saving is left to
// the caller.
bool LogService::CountOne(CountTracker& tracker, double value) const {
    ++tracker.count;
    tracker.totalForCount += value;
    if (tracker.count < tracker.limit) return false;
    LogFb(tracker.eventName, tracker.totalForCount);
    tracker.count = 0;
    tracker.totalForCount = 0;
    return true;
}

void LogService::Log(double value, AdType type) {
    for (CountTracker3& tracker : countTrackers3_) {
        // Once active, a continuous tracker sends each impression's own value, whatever its type
        // and flags, and no longer counts.
        if (tracker.continuousActive && tracker.continuous) {
            LogFb(tracker.eventName, value);
            continue;
        }
        if (!((type == AdType::Reward && tracker.rewarded) || (type == AdType::Interstitial && tracker.interstitial)))
            continue;
        if (CountOne(tracker, value) && tracker.continuous) {
            tracker.continuousActive = true;
            // Saved apart from the count, so that RebuildMJ3 finds the tracker active after the
            // next update or start.
            Pool().Save(MJ3Continuous(tracker.eventName), true);
        }
        Pool().Save(MJ3Count(tracker.eventName), tracker.count);
        Pool().Save(MJ3Total(tracker.eventName), tracker.totalForCount);
    }
    // App open impressions go no further: they reach only the active continuous trackers above and
    // leave the three tables below untouched.
    if (type == AdType::AppOpen) return;

    for (CountTracker& tracker : countTrackers_) {
        CountOne(tracker, value);
        Pool().Save(MJCount(tracker.eventName), tracker.count);
        Pool().Save(MJTotal(tracker.eventName), tracker.totalForCount);
    }
    // Sends the threshold for each time the total covers it and keeps the rest. With a threshold
    // of 1, a total of 0.7 and a value of 1.5 make 2.2: two events of 1, and 0.2 stays. Usable
    // admits only thresholds above 0, without which the loop would not end.
    const auto repeat = [this](ThreadHoleTracker& tracker, double amount) {
        tracker.totalForThreadHole += amount;
        while (tracker.threadHole <= tracker.totalForThreadHole) {
            LogFb(tracker.eventName, tracker.threadHole);
            tracker.totalForThreadHole -= tracker.threadHole;
        }
    };
    for (ThreadHoleTracker& tracker : threadHoleRV2Trackers_) {
        repeat(tracker, value);
        Pool().Save(RV2Total(tracker.eventName), tracker.totalForThreadHole);
    }
    for (ThreadHoleTracker& tracker : threadHoleRV4Trackers_) {
        // A continuous tracker adds up until it unlocks, then sends each value as it comes. With a
        // threshold of 1 and values 0.6, 0.6 and 0.3, the second sends 1.2 and the third 0.3. The
        // total stays at 1.2 from then on.
        if (!tracker.continuous) {
            repeat(tracker, value);
        } else if (tracker.isUnlocked) {
            LogFb(tracker.eventName, value);
        } else {
            tracker.totalForThreadHole += value;
            if (tracker.threadHole <= tracker.totalForThreadHole) {
                tracker.isUnlocked = true;
                LogFb(tracker.eventName, tracker.totalForThreadHole);
                Pool().Save(RV4Unlocked(tracker.eventName), true);
            }
        }
        Pool().Save(RV4Total(tracker.eventName), tracker.totalForThreadHole);
    }
}

void LogService::OnPrimaryPaid(const PaidImpression& impression) {
    if (const auto kind = KindOfFormat(impression.format)) Log(impression.revenue, *kind);
}

void LogService::OnQvxAdRevenuePaidEvent(const NativePaidImpression& impression) {
    AdType kind{};
    // Ad breaks count as interstitials, and collapsible ads leave without being logged.
    switch (impression.kind) {
        case NativeAdKind::Interstitial:
        case NativeAdKind::AdBreak: kind = AdType::Interstitial; break;
        case NativeAdKind::Rewarded: kind = AdType::Reward; break;
        case NativeAdKind::Aoa: kind = AdType::AppOpen; break;
        case NativeAdKind::Collapsible: return;
    }
    // An empty currency passes without a warning. The amount is not converted in either case.
    if (!impression.currencyCode.empty() && impression.currencyCode != "USD")
        Log::Warning("[LogService] QVX revenue currency is {}, logged as USD.", impression.currencyCode);
    // A million micros make one unit, so 2500 becomes 0.0025.
    Log(impression.valueMicros / 1'000'000, kind);
}

void LogService::PurchaseSuccess(double value) {
    if (!iapEventWrapper_ || iapEventWrapper_->rules.empty()) return;
    // A multiplier of 0 or less, as when none is set, leaves the value unchanged.
    if (iapEventWrapper_->multiplier > 0) value *= iapEventWrapper_->multiplier;
    const auto& rules = iapEventWrapper_->rules;
    // The comparison is strict. With prices 5 and 10, a value of 5 takes the rule for 10; a value
    // of 14 is above them all and takes the last rule. The rules are not empty here, so back() is
    // valid.
    const auto above = std::ranges::find_if(rules, [value](const IapRules& rule) { return rule.price > value; });
    const IapRules& rule = above == rules.end() ? rules.back() : *above;
    // Splits the value evenly over the events: 6 with a logCount of 3 sends three events of 2.
    // With a logCount of 0 the body does not run, so nothing is divided by it.
    for (int i = 0; i < rule.logCount; ++i) LogFb(iapEventWrapper_->name, value / rule.logCount);
}

void LogService::LogFb(const std::string& eventName, double revenue) const {
    if (!isFirebaseInitialized_) return;
    IAnalyticsSink::Current().LogEvent(eventName, {{"value", revenue}, {"currency", std::string("USD")}});
}

}  // namespace lanehop::Mediation
