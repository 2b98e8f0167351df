// The top of the bidding network: its start, its two format managers and the runner that hosts their routines.
// Whenever a primary ad unit loads with a revenue, the format's manager asks the network for ads at floors above it;
// at show time the runner of the primary network compares the two best ads and shows the higher one.
//
//     AdmobMediation::Initialize();                          // once, in the mediation's start
//     AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Rewarded, "reward-a", 0.012);
//     if (auto* rewarded = AdmobMediation::Rewarded()) rewarded->ShowBest("claim", onReward, onHidden, onFail);
//
// Main thread only; what the network reports from its own thread is handed there first.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/admob/admob_bid_pool.h"

namespace lanehop::Vespar::Admob {

/// One format's bidding: its pool, and the floor requests that primary loads start.
class AdmobFullscreenAds {
public:
    AdmobFullscreenAds(Handle<AdmobMediationRunner> runner, AdmobAdFormat format);
    ~AdmobFullscreenAds();

    AdmobAdFormat Format() const { return format_; }
    std::string DefaultAdUnitId() const;
    /// The best ready ad's revenue, or -1.
    double BestAvailableRevenue();
    bool IsReady();
    /// False, and nothing called, without a ready ad. Otherwise exactly one of `onHidden` and `onFail` follows, and
    /// `onReward` at most once before it; `onDisplayed` once the ad is up.
    bool ShowBest(std::string where, std::function<void()> onReward, std::function<void()> onHidden,
                  std::function<void()> onFail, std::function<void()> onDisplayed = {});
    /// A show bracketed as an ad flow of its own.
    void Show(std::string where, std::function<void()> onCompleted, std::function<void()> onFailed);

    void OnSdkInitialized();
    void RequestFloorLadder(const std::string& externalAdUnitId, double revenueUsd);
    void OnRemoteConfigChanged();
    void OnExternalAdLoaded(const std::string& externalAdUnitId, double revenueUsd);
    /// A primary ad of this format was shown, at that revenue and precision number.
    void RecordExternalImpression(double revenueUsd, int precision);
    void Dispose();

    AdmobBidPool& Pool() { return *pool_; }
    std::string DescribeCache() { return pool_->Describe(); }
    std::string DescribeBest() { return pool_->DescribeBest(); }

private:
    AdmobAdFormat format_;
    std::shared_ptr<AdmobBidSettings> settings_;
    std::shared_ptr<AdmobBidPool> pool_;
    std::string logTag_;
    bool sdkReady_ = false;
    /// The highest primary revenue per primary ad unit heard before the network was up, in the order first heard.
    OrderedMap<std::string, double> pendingRevenueUsd_;
};

class AdmobMediation {
public:
    static constexpr std::string_view RunnerName = "[AdmobMediation]";

    /// Builds the managers and starts the network once the configuration names an ad unit. The callback runs once
    /// the network is up (at once if it is).
    static void Initialize(std::function<void()> onInitialized = {});
    static void AddOnSdkInitialized(std::function<void()> callback);
    static void TryStartSdk();
    /// Fresh remote configuration: the floors again, and the default units reloaded.
    static void RefreshRemoteConfig();
    /// A primary ad unit loaded, with its revenue. Any thread.
    static void NotifyExternalAdLoaded(AdmobAdFormat format, std::string externalAdUnitId, double revenueUsd);
    static void RecordExternalImpression(AdmobAdFormat format, double revenueUsd, int precision);
    static void ReportMetaMediationImpression(AdmobAdFormat format, double admobRevenueUsd, double externalRevenueUsd,
                                              std::string where);

    static Handle<AdmobMediationRunner> EnsureRunner();
    /// Run once at start-up, after the first scene has loaded.
    static void AutoBootstrap() { EnsureRunner(); }
    static void OnRunnerDestroyed(AdmobMediationRunner* runner);

    static bool SdkInitialized() { return sdkInitialized_; }
    static bool IsInitializing() { return initializeRequested_ && !sdkInitialized_; }
    /// None before Initialize, and after the runner is gone.
    static AdmobFullscreenAds* Interstitial() { return interstitial_.get(); }
    static AdmobFullscreenAds* Rewarded() { return rewarded_.get(); }
    static AdmobFullscreenAds* ManagerOf(AdmobAdFormat format);

private:
    static void OnInitializationComplete();

    static inline Handle<AdmobMediationRunner> runner_;
    static inline bool initializeRequested_ = false, sdkInitStarted_ = false, sdkInitialized_ = false;
    static inline std::vector<std::function<void()>> onSdkInitialized_;
    static inline std::unique_ptr<AdmobFullscreenAds> interstitial_, rewarded_;
};

}  // namespace lanehop::Vespar::Admob
