// Fills the bidding network's hooks from the rest of the game: the floor configuration from remote configuration,
// the primary network's best revenue, the reports of each paid impression (analytics, attribution, the ad log), the
// uplift of a show the network won, and the acquisition channel and install day that its requests carry.
//
//     AdmobMediationHooks::levelProvider = [] { return CurrentLevel(); };
//     AdmobMediationVesparBridge::Install();   // then AdmobMediation::Initialize()
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "ads/admob/admob_hooks.h"
#include "sdk/records/log_enums.h"

namespace lanehop::Vespar::Admob {

class AdmobMediationVesparBridge {
public:
    static constexpr std::string_view MetaMediationImpressionEvent = "meta_mediation_admob_impression";
    static constexpr std::string_view UaChannelPrefKey = "vespar_admob_ua_channel";
    static constexpr std::string_view InstallTimePrefKey = "vespar_admob_install_time";
    static constexpr std::size_t MaxPendingAdLogs = 500;

    /// What the install's conversion data said, as the native ads keep it.
    struct ConversionFacts {
        std::string mediaSource, afStatus, installTime;
    };

    struct PendingAdLog {
        AdType type = AdType::Interstitial;
        std::string where, precision, country;
        double revenue = 0;
        std::string network, mediation;
        int level = 0;
    };

    /// Once a run; the level hook is the caller's.
    static void Install();
    /// The primary network loaded one of its ad units, at that revenue in US dollars. Any thread.
    static void OnMaxAdLoaded(AdType adType, std::string maxAdUnitId, double revenue);

    static std::optional<AdmobRemoteSettings> ReadRemoteSettings();
    static double BestMaxRevenue(AdmobAdFormat format);
    static AdType ToVesparAdType(AdmobAdFormat format);
    static void ReportImpression(const AdmobImpressionInfo& info);
    static void ReportMetaMediationImpression(const AdmobMetaMediationImpressionInfo& info);
    static std::optional<std::string> ResolveUaChannel();
    static std::optional<int> GetDaysSinceInstall();
    /// Whole days from the install to now, plus one, and at least 1; none for a text of neither form.
    static std::optional<int> DaysSince(std::string_view installTime, std::int64_t nowMilliseconds);
    static void FlushPendingAdLogs();
    static std::size_t PendingAdLogCount() { return pendingAdLogs_.size(); }

    /// As a new process finds it, for tests.
    static void Reset();

private:
    static void SendAdLog(const PendingAdLog& log);
    static void BufferAdLog(PendingAdLog log);
    static void Cache(std::string_view key, const std::string& value);

    static inline std::deque<PendingAdLog> pendingAdLogs_;  // main thread
    static inline bool installed_ = false;
    static inline int maxLoadedSubscription_ = 0;
};

}  // namespace lanehop::Vespar::Admob
