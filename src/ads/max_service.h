// The primary network's service: its start (with the companion network beside it), its banner and app-open ad,
// interstitial and rewarded shows through the multi-unit loader, and the analytics of every ad of the network:
// each paid impression goes to the analytics service, the phone's analytics, the attribution service and the
// revenue trackers. One instance, made by the mediation core. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "ads/vespar_mediation.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "platform/mediation_sdk.h"
#include "sdk/records/log_enums.h"

namespace lanehop {

class MediationService {
public:
    struct AdInfo {
        std::string AdWhere;
        int Level = 0;
    };

    virtual ~MediationService() = default;
    virtual void UnregisterEvent() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial(Action onInterstitialClosed, Action onFail, const std::string& where, int level) = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewardedVideo(Action onRewardedComplete, Action onFail, Action onHidden, const std::string& where,
                                   int level, bool showRewardInstead) = 0;

    std::map<AdType, AdInfo> AdInfos;
    Signal<> OnBannerShow, OnBannerHide;
    bool isBannerLoaded = false;
    static inline bool isBannerShowing = false;
    double eCPM_inter = 0;  // of the last loaded interstitial, US dollars a thousand
    bool _isShowingAds = false;
};

class MaxService : public MediationService {
public:
    static constexpr const char* BannerMax = "BANNER";
    static constexpr const char* InterstitialMax = "INTER";
    static constexpr const char* RewardedVideoMax = "REWARDED";
    static constexpr const char* KEY_REMOVE_ADS = "v_remove_ads_mediation";
    /// The companion network's account; a dummy of the desktop build.
    static constexpr const char* kCompanionAccountId = "0123456789abcdef0123456789abcdef";
    static constexpr std::pair<int, int> SmallBannerSize{320, 50}, BigBannerSize{728, 90};
    /// Reloads of a failed banner or app-open ad wait this long after the load.
    static constexpr float kReloadSeconds = 5;

    MaxService();
    ~MaxService() override;

    void Init(const VesparMediationSettings& settings, std::function<void()> success);
    /// Takes back every handler it gave the network; the network's events then reach it no more.
    void UnregisterEvent() override;

    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner();
    void CreateBannerView();
    bool IsUseBanner() const { return settings_.bannerMax; }
    double GetBannerEcpm() const { return isBannerLoaded ? bannerRevenue_ * 1000 : 0; }
    std::pair<int, int> GetBannerSizeInDp() const { return SmallBannerSize; }
    float GetScreenDensity() const;

    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(Action onInterstitialClosed, Action onFail, const std::string& where, int level) override;
    void LoadRewardedAd();
    bool IsRewardedVideoReady() override;
    void ShowRewardedVideo(Action onRewardedComplete, Action onFail, Action onHidden, const std::string& where,
                           int level, bool showRewardInstead) override;

    void DisableAppOpenAds();
    void ShowAppOpenAdIfReady();

    /// Absent before Init; false while the network starts; true once it is up.
    static std::optional<bool>& IsInitialized();
    bool canShowAppOpen = true;
    bool appOpenFlowBegan() const { return appOpenFlowBegan_; }
    const VesparMediationSettings& Settings() const { return settings_; }

private:
    void OnInitialized(const std::function<void()>& success);
    void OnMultiCallMaxPlacement(AdType type, const std::string& where);
    void SubscribeAppOpen();
    void SubscribeBanner();
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void OnAdRevenuePaidEvent(const std::string& unit, const MediationAdInfo& info);
    void OnAdRevenuePaidEventAppOpenAds(const std::string& unit, const MediationAdInfo& info);
    void Impression(const MediationAdInfo& info);
    void BeginAppOpenFlow();
    void EndAppOpenFlow();
    void LoadAppOpen();
    /// Runs `then` 5 s after `since` (real seconds), or at the end of the frame when that has passed.
    void WaitFor5Seconds(std::function<void()> then, double since);
    bool Ready() const { return IsInitialized() == true; }
    void Debug(std::string_view line) const;
    template <class Event, class Handler>
    void Keep(Event& event, Handler handler);

    VesparMediationSettings settings_;
    double loadBannerTime_ = 0, loadInterstitialTime_ = 0, loadRewardedTime_ = 0;
    bool isFinishVideo_ = false;
    Action onRewardedComplete_, onRewardedFail_, onRewardedHidden_;
    Action onInterstitialHidden_, onInterstitialFailed_;
    bool isCreateBannered_ = false;
    bool appOpenFlowBegan_ = false;
    double bannerRevenue_ = 0;
    std::map<std::string, std::string> data_;
    int appOpenHiddenId_ = 0;
    std::vector<std::function<void()>> unsubscribe_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lanehop
