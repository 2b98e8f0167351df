// The game's one way to show an ad, and the rules on when it may. Without a network no ad is ever ready.
#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "ads/ad_network.h"
#include "engine/base/signal.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

/// Sent on the messenger when the player has bought the removal of ads.
struct AdsRemoved {};

class AdsManager : public PersistentSingleton<AdsManager> {
public:
    enum class IntersWhere { CompleteLevel, RestartLevel, ClaimChestEndLevel, TryAgain, QuitLevel };
    BOOST_DESCRIBE_NESTED_ENUM(IntersWhere, CompleteLevel, RestartLevel, ClaimChestEndLevel, TryAgain, QuitLevel)
    enum class AdsWhere { GoldPack, LuckyWheel, DailyLoginMiniGame, DailyLoginChest, DailyLoginAdsGold };
    BOOST_DESCRIBE_NESTED_ENUM(AdsWhere, GoldPack, LuckyWheel, DailyLoginMiniGame, DailyLoginChest, DailyLoginAdsGold)

    /// The placement text of a member of either enumeration.
    static std::string Placement(auto where) { return boost::describe::enum_to_string(where, ""); }

    void SetNetwork(Handle<IAdNetwork> network) { network_ = std::move(network); }
    bool IsInterstitialReady() const { return network_ && network_->IsInterstitialReady(); }
    bool IsRewardedVideoReady() const { return network_ && network_->IsRewardedReady(); }

    /// Fails at once when `condition` is false, in the cool-down, with ads removed, or with none ready.
    void ShowInterstitial(Action onSuccess, Action onFailed, const std::string& where, bool condition = true);
    /// An interstitial stands in when none is ready. A second call within a second is dropped, with no callback,
    /// and returns false.
    bool ShowRewardedVideo(const std::string& where, Action onSuccess, Action onFail = {});
    /// No interstitials for that much game time. It replaces a running cool-down, even a longer one.
    void DoTimeAvailableInters(float seconds);

    /// The caller checks IsRemoveAds.
    void ShowBannerAds();
    void HideBannerAds();
    /// Tells the banner strip, through OnBannerRectChanged, to fit itself to the ad.
    void SetUpRectBanner();
    Signal<> OnBannerRectChanged;

    /// Bought on this device, or known from the profile. Rewarded ads stay available.
    static bool IsRemoveAds();
    static void SetRemoveAds(bool removed);

    /// Any feature may add its own; one whose owner is gone no longer counts.
    using Conditions = std::vector<Callback<bool()>>;
    Conditions ConditionsOpenInterstitial;
    Conditions ConditionsAppOpenAds;
    bool CanOpenInterstitial() const;
    bool CanOpenAppOpenAds() const;

private:
    void OnInstanceCreated() override;
    /// Wraps the end of a full-screen ad.
    Action EndShowThen(Action next);

    Handle<IAdNetwork> network_;
    RoutineHandle interstitialCooldown_;
    RoutineHandle rewardedClickGuard_;
    bool isShowAds_ = false;
};

}  // namespace lanehop
