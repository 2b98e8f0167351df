// What the bidding network's code needs of the rest of the game, as a table of callbacks that the start-up fills.
// The network's code never calls an entry itself but through its wrapper, which answers a default when the entry is
// unset or throws:
//
//     AdmobMediationHooks::levelProvider = [] { return GameContext::LevelCurrent(); };
//     const int level = AdmobMediationHooks::Level();  // 0 before that, or when the provider fails
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lanehop::Vespar::Admob {

enum class AdmobAdFormat : std::int32_t { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3 };

/// Revenue is in US dollars for one impression. These two stand for "no ad ready" and "not known".
inline constexpr double NoAd = -1.0;
inline constexpr double UnknownRevenue = 0.0;

struct AdmobRemoteSettings {
    /// The JSON text of the floor configuration.
    std::optional<std::string> metaConfigJson;
};

/// One paid impression of the bidding network.
struct AdmobImpressionInfo {
    AdmobAdFormat format = AdmobAdFormat::Interstitial;
    std::string adUnitId;
    std::string network;  // the ad source that served it
    std::string currency;
    double revenue = UnknownRevenue;  // currency units for the one impression
    std::string precision;
    std::string where;  // the placement
};

/// An impression that the bidding network won against the best of the others.
struct AdmobMetaMediationImpressionInfo {
    AdmobAdFormat format = AdmobAdFormat::Interstitial;
    double admobRevenue = UnknownRevenue;
    double externalRevenue = NoAd;  // the best other revenue at that moment
    std::string where;

    double UpliftRevenue() const { return std::max(admobRevenue - std::max(externalRevenue, 0.0), 0.0); }
};

struct AdmobMediationHooks {
    static inline std::function<AdmobRemoteSettings()> remoteConfigProvider;
    static inline std::function<double(AdmobAdFormat)> externalBestRevenueProvider;
    static inline std::function<void(const AdmobImpressionInfo&)> onImpression;
    static inline std::function<void(const std::string&)> onTrackEvent;
    static inline std::function<void(const AdmobMetaMediationImpressionInfo&)> onMetaMediationImpression;
    static inline std::function<int()> levelProvider;
    static inline std::function<std::string()> uaChannelProvider;
    static inline std::function<std::optional<int>()> daysSinceInstallProvider;
    static inline std::function<void()> onAdFlowBegin;
    static inline std::function<void()> onAdFlowEnd;

    static std::optional<AdmobRemoteSettings> ReadRemoteSettings();
    static double ExternalBestRevenue(AdmobAdFormat format);
    static void Impression(const AdmobImpressionInfo& info);
    /// Ignores an empty name. Safe from any thread, as far as its callback is.
    static void Track(const std::string& eventName);
    static void MetaMediationImpression(const AdmobMetaMediationImpressionInfo& info);
    static int Level();
    static std::optional<std::string> UaChannel();
    static std::optional<int> DaysSinceInstall();
    static void BeginAdFlow();
    static void EndAdFlow();

    /// Unsets every entry, as a new process finds them.
    static void Clear();
};

}  // namespace lanehop::Vespar::Admob
