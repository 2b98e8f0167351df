// The third ad network's wrapper, which the ad facade compares with the mediation by eCPM. It starts the network
// once, keeps one rewarded ad, one interstitial and one 320 x 50 banner loaded, reloads each after its show or its
// failure (30 s of real time after a failed load), and reports every paid impression to the analytics service, the
// phone's analytics and the attribution service. Main thread only: the network's callbacks are handed to it there.
//
//     PAGAdsManager::Instance().Init();  // once the mediation is up
//     PAGAdsManager& ads = PAGAdsManager::Instance();
//     if (ads.IsRewardedReady()) ads.ShowRewarded(pay, failed, closed, "GoldPack");
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/signal.h"
#include "platform/direct_ads_sdk.h"
#include "sdk/records/log_enums.h"

namespace lanehop {

class PAGAdsManager {
public:
    using Action = std::function<void()>;

    static constexpr const char* TAG = "[PAGAdsManager]";
    /// Real seconds from a failed load, or a banner's failed show, to the next load.
    static constexpr float RetryLoadDelay = 30;
    /// Real seconds after a rewarded ad's close in which its reward still counts.
    static constexpr float LateRewardSeconds = 1;
    // Build configuration: the network's application id and the placements of the three ads.
    static constexpr const char* ADAppID = "8150421";
    static constexpr const char* RewardedSlotId = "981504211";
    static constexpr const char* InterstitialSlotId = "981504212";
    static constexpr const char* Banner320X50SlotId = "981504213";
    static constexpr int BannerWidth = 320, BannerHeight = 50;
    /// What an impression names when the network leaves its source or currency out.
    static constexpr std::string_view DefaultNetwork = "direct";
    static constexpr std::string_view DefaultCurrency = "USD";

    /// Made on first use.
    static PAGAdsManager& Instance();
    /// As a new process finds it: not started, no ads. Pending retries of the old one do nothing.
    static void Reset();

    /// Starts the network, once; its three ads load when it reports itself up. A failed start is not tried again.
    void Init();

    /// Started, the ad is there and the network reports it loaded. An ad that loaded and has expired unshown is
    /// asked for again.
    bool IsRewardedReady() { return Ready(rewarded_); }
    bool IsInterstitialReady() { return Ready(interstitial_); }
    bool IsBannerReady();
    /// US dollars a thousand impressions of the loaded ad; 0 when it is not ready.
    double GetRewardedEcpm();
    double GetInterstitialEcpm();
    /// The eCPM taken when the banner was shown, while it shows; else that of the loaded banner, or 0.
    double GetBannerEcpm();
    /// The winning entry's cpm; 0 when there is none or it is not a number.
    static double ParseEcpm(const std::optional<DirectRevenueInfo>& info);

    /// Not ready: `onDisplayFailed` at once, and nothing loads. Otherwise exactly one of `onDisplayFailed` and
    /// `onHidden` follows; `onRewardReceived` comes before `onHidden` when the ad was watched to its end.
    /// `onDisplayed`, when given, hears that the ad is up.
    void ShowRewarded(Action onRewardReceived, Action onDisplayFailed, Action onHidden, const std::string& adsWhere,
                      Action onDisplayed = {});
    /// The same for the interstitial: `onHidden` or `onDisplayFailed`, once.
    void ShowInterstitial(Action onHidden, Action onDisplayFailed, const std::string& adsWhere,
                          Action onDisplayed = {});
    void ClearRewardedCallbacks();
    void ClearInterstitialCallbacks();

    bool IsBannerShowing() const { return _bannerShowing; }
    /// Nothing while the banner shows or is not ready.
    void ShowBanner(bool isTop);
    /// Only while the banner shows: it goes, and a new one loads, hidden.
    void HideBanner();
    /// Raised when the banner fails to show; it loads again 30 s later.
    Signal<> OnBannerShowFailed;

    void LoadRewarded();
    void LoadInterstitial();
    void LoadBanner();
    /// The paid impression to every report. `adFormat` is "rewarded", "interstitial" or "banner".
    void LogRevenue(const std::string& adFormat, AdType adType, const std::optional<DirectRevenueEntry>& entry,
                    const std::string& placement);
    /// Runs `action` after that many seconds of real time, on the SDK's host, unless this wrapper is gone by then.
    void DelayCall(float delay, Action action);

    /// The revenue of an entry in US dollars: its `revenue`, or its cpm / 1000 when that is missing or not above 0.
    static double RevenueOf(const DirectRevenueEntry& entry);

private:
    PAGAdsManager() = default;

    struct FullScreen;
    bool Ready(FullScreen& ad);
    void LoadFullScreen(FullScreen& ad);
    /// Keeps the rewarded ad that has just closed for LateRewardSeconds, and then destroys it.
    void KeepForLateReward(FullScreen& ad);
    void ForgetClosing(FullScreen& ad);
    void ShowFullScreen(FullScreen& ad, const std::string& adsWhere, Action onDisplayed);
    /// Hands a network callback to the main thread; it does nothing there when a newer load of that ad has begun.
    template <class... Args>
    std::function<void(Args...)> OnMain(const int& token, std::type_identity_t<std::function<void(Args...)>> handler);

    bool _initCalled = false;
    bool _initSuccess = false;

    struct FullScreen {
        DirectAdFormat format;
        const char* word;  // "[Rewarded]", "[Interstitial]"
        const char* slotId;
        const char* revenueFormat;
        AdType adType;
        std::shared_ptr<DirectAd> ad;
        int token = 0;        // counts the loads
        bool filled = false;  // loaded, and not shown since
        Action onRewardReceived, onDisplayFailed, onHidden, onDisplayed;
        std::string where;
        /// The ad just closed, kept for a moment in case its reward comes after the close, and that reward's action.
        std::shared_ptr<DirectAd> closing;
        int closingToken = -1;
        Action lateReward;
    };
    FullScreen rewarded_{DirectAdFormat::Rewarded, "[Rewarded]", RewardedSlotId, "rewarded", AdType::Reward};
    FullScreen interstitial_{DirectAdFormat::Interstitial, "[Interstitial]", InterstitialSlotId, "interstitial",
                             AdType::Interstitial};

    std::shared_ptr<DirectAd> _bannerAd;
    int bannerToken_ = 0;
    bool bannerFilled_ = false;
    bool _bannerShowing = false;
    double _shownBannerEcpm = 0;

    /// Cleared when the wrapper goes, so that its delayed calls and queued callbacks do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    friend struct std::default_delete<PAGAdsManager>;
    ~PAGAdsManager();
};

}  // namespace lanehop
