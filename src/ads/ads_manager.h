// The game's one way to show an ad, and the rules on when it may. Each show goes to whichever provider pays more at
// that moment: the mediation (the runner over the primary and second networks) or the third network; full-screen
// shows run inside the native ads' flows, so that one of the in-house native ads may follow, and exactly one of the
// caller's actions ends each request. It also shows an app-open ad when the game comes back after a while, keeps
// the interstitial cool-down, guards rewarded buttons against double taps and owns the remove-ads flag. Main thread.
//
//     AdsManager::Instance().ShowRewardedVideo("GoldPack", Bind(&Shop::Grant), Bind(&Shop::ShowNoAd));
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "ads/vespar_mediation.h"
#include "engine/base/signal.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

class AdsManager : public PersistentSingleton<AdsManager> {
public:
    static constexpr const char* TAG = "[AdsManager]";
    /// Seconds after a rewarded request in which the next one is dropped.
    static constexpr int timeClickRewardAds = 1;
    /// Game seconds since the last app-open ad (or the start) before a return from the background may show one.
    static constexpr double AppOpenAfterSeconds = 300;

    enum class IntersWhere { CompleteLevel, RestartLevel, ClaimChestEndLevel, TryAgain, QuitLevel };
    BOOST_DESCRIBE_NESTED_ENUM(IntersWhere, CompleteLevel, RestartLevel, ClaimChestEndLevel, TryAgain, QuitLevel)
    enum class AdsWhere { GoldPack, LuckyWheel, DailyLoginMiniGame, DailyLoginChest, DailyLoginAdsGold };
    BOOST_DESCRIBE_NESTED_ENUM(AdsWhere, GoldPack, LuckyWheel, DailyLoginMiniGame, DailyLoginChest, DailyLoginAdsGold)

    /// Sent on the messenger, with no payload, when the player has bought the removal of ads.
    struct RemoveAdsPack {};

    /// The placement text of a member of either enumeration.
    static std::string Placement(auto where) { return boost::describe::enum_to_string(where, ""); }

    /// Exactly one of the two runs. Refused at once when `condition` is false, in the cool-down, with ads removed,
    /// while another full-screen ad is open, with none ready, or below the remote eCPM floor.
    void ShowInterstitial(Action onSuccess, Action onFailed, const std::string& adsWhere, bool condition = true);
    /// `onSuccess` once the reward is earned; an interstitial stands in when no rewarded ad is ready. A request
    /// within a second of the last is dropped with no callback and returns false: the caller then ends its wait.
    bool ShowRewardedVideo(const std::string& adsWhere, Action onSuccess, Action onFail = {});

    /// The better paid of the primary and third networks' banners; nothing while ads are removed.
    void ShowBannerAds();
    void HideBannerAds();
    /// The third network's banner could not show: the primary one stands in, while a banner is still wanted.
    void ShowMaxBannerFallback();
    bool BannerWanted() const { return bannerWanted_; }

    /// Bought on this device, or known from the profile. Rewarded ads stay available.
    static bool IsRemoveAds();
    static void SetRemoveAds(bool removed);

    /// No interstitials for that much game time. It replaces a running cool-down, even a longer one.
    void DoTimeAvailableInters(float timeCountDown);
    bool IsAvailableInters() const { return isAvailableInters_; }
    void RestartRewardClickCooldown();
    bool ReadyClickRewardAds() const { return readyClickRewadAds_; }

    /// Any feature may add its own; one whose owner is gone no longer counts. No show consults the first list.
    using Conditions = std::vector<Callback<bool()>>;
    Conditions ConditionsOpenInterstitial;
    Conditions ConditionsAppOpenAds;
    bool CanOpenInterstitial() const;
    bool CanOpenAppOpenAds() const;

    void ShowAppOpenAds();
    /// The engine's pause (true) and resume (false).
    void OnApplicationPause(bool pauseStatus);

    /// eCPM in US dollars a thousand of the mediation's best ready ad, -1000 for none.
    static double GetMultiCallInterstitialEcpm();
    static double GetMultiCallRewardedEcpm();

    /// Raised when a primary banner has loaded, and when a banner that has loaded is shown; the strip fits itself to
    /// it.
    Signal<> OnLoadedBanner;
    void SetUpRectBanner();
    /// The mediation is up: the third network starts, and its banner failures fall back to the primary banner.
    void SdkInitializationCompletedEvent();

    bool IsShowAds() const { return isShowAds_; }

private:
    void OnInstanceCreated() override;
    void OnDestroyed() override;
    /// The end of the resume routine, after its short wait.
    void ResumeAfterWait();
    void ShowThirdInterstitial(Action onSuccess, Action onFailed, const std::string& adsWhere);
    void ShowThirdRewarded(Action onSuccess, Action onFail, const std::string& adsWhere);
    /// Clears `isShowAds`, then runs `next`.
    Action EndShowThen(Action next);
    /// The same, and ends the ad flow that a show of the third network opened.
    Action EndThirdShowThen(Action next);

    double timer_ = 0;
    bool isShowAds_ = false;
    bool isAvailableInters_ = true;
    bool readyClickRewadAds_ = true;
    bool bannerWanted_ = false;
    std::optional<VesparMediationSettings> settings_;
    RoutineHandle coTimeAvailableInters_;
    RoutineHandle countDown_;
};

}  // namespace lanehop
