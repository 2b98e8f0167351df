// The loader of the primary network's interstitial and rewarded ads, over several ad units per format: one pool per
// format fed from the remote ad-unit list, the network's start once that list has come or the wait has run out, the
// network's callbacks routed to the pools, and the network's side of a show.
//
//     MultiCallMax::Instance().InitializeSdk([] { ... }, 10);  // starts the network once
//     if (MultiCallMax::Instance().IsRewardedVideoReady()) MultiCallMax::Instance().ShowRewardedVideo("GoldPack");
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/multi_call_max_pool.h"
#include "platform/sdk_event.h"

namespace lanehop {

class MultiCallMax {
public:
    static constexpr int AlgorithmSimple = 0;
    static constexpr int AlgorithmDynamicFloor = 7;
    static constexpr double NoAd = -1.0;
    static constexpr float DefaultRemoteConfigTimeout = 10.0f;
    /// Allowed after the configuration's download succeeded for its update to arrive.
    static constexpr float ConfigApplyGrace = 1.0f;

    /// Made on first use, subscribed to the network then; it lives for the run.
    static MultiCallMax& Instance();
    /// Drops the instance and its subscriptions, as a new process finds them.
    static void Reset();
    ~MultiCallMax();

    /// (ad type, ad unit, revenue in US dollars for one impression) of each newly loaded ad.
    static SdkEvent<AdType, std::string, double>& OnAdLoadedWithRevenue();

    /// Queues the callback; the first call starts the network once the remote list has come, or after the timeout.
    void InitializeSdk(std::function<void()> onInitialized, float remoteConfigTimeout);
    /// At once when the network is up, else when it comes up.
    void AddOnSdkInitialized(std::function<void()> callback);
    void SetIdBanner(const std::string& id);
    void SetIdAppOpen(const std::string& id);
    bool IsSdkInitialized() const { return sdkInitialized_; }

    bool IsInterstitialReady() const { return interstitial_->IsAnyReady(); }
    bool IsRewardedVideoReady() const { return rewarded_->IsAnyReady(); }
    double GetBestInterstitialRevenue() const { return interstitial_->BestRevenue(); }
    double GetBestRewardedRevenue() const { return rewarded_->BestRevenue(); }
    /// The best of both pools: a rewarded request may be served by an interstitial.
    double GetBestRewardedShowRevenue() const;
    void LoadInterstitial();
    void LoadRewardedAd();

    /// Shows the better of the best rewarded and best interstitial unit (ties to the rewarded one); with neither,
    /// loads rewarded ads and shows nothing.
    void ShowRewardedVideo(const std::string& where);
    void ShowInterstitial();

    std::string DescribeInterstitialCache() const { return interstitial_->DescribeCache(); }
    std::string DescribeRewardedCache() const { return rewarded_->DescribeCache(); }
    std::string DescribeRewardedShowPick() const;
    std::string DescribeInterstitialShowPick() const;

    /// Starts the in-house native ads once the network is up; set by the start-up, empty without them.
    static std::function<void()>& NativeAdsStart();

    MultiCallMaxPool& InterstitialPool() { return *interstitial_; }
    MultiCallMaxPool& RewardedPool() { return *rewarded_; }

private:
    MultiCallMax();
    void Subscribe(MultiCallMaxPool& pool, bool rewarded);
    void ApplyConfig(bool startLoads);
    void OnConfigUpdatedFromNet();
    void OnSdkInitialized();
    void StartSdk();
    void SetAlgorithm(int algorithm);

    std::shared_ptr<MultiCallMaxPool> interstitial_, rewarded_;
    std::set<std::string> hashBanner_, hashAppOpen_;
    bool remoteConfigApplied_ = false;
    bool initializeRequested_ = false;
    bool sdkInitialized_ = false;
    std::vector<std::function<void()>> onSdkInitialized_;
    std::vector<std::function<void()>> unsubscribe_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lanehop
