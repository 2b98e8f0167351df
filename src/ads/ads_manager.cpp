/*
 * Decides which ad to show and when, weighing the MultiCall mediation against PAG by price per
 * thousand impressions. Full-screen requests pass their refusal checks, compare prices, and hand
 * the winner callbacks that clear isShowAds_ before the caller's own action runs. Banners follow
 * the same comparison, with bannerWanted_ remembering a request until the mediation is up or PAG
 * fails. App-open ads start from a return to the foreground, spaced by timer_ and held back after
 * other ads. The remove-ads state is checked before interstitials, banners and the app-open path.
 */
#include "ads/ads_manager.h"

#include <algorithm>

#include "ads/admob/ad_flow_guard.h"
#include "ads/admob/admob_mediation.h"
#include "ads/max_service.h"
#include "ads/mediation_log.h"
#include "ads/multi_call.h"
#include "ads/multi_call_max.h"
#include "ads/native/qvx_ad_manager.h"
#include "ads/pag/pag_ads_manager.h"
#include "ads/popup_consent.h"
#include "engine/base/time.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "platform/mediation_sdk.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "sdk/host/v_game_obj.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

using Vespar::Admob::AdFlowGuard;
using Vespar::Admob::AdmobMediation;

constexpr std::string_view kRemoveAdsKey = "RemoveAds";
// The level test is strict, so app-open ads begin at level 3.
constexpr int kLastLevelWithoutAppOpenAds = 2;
constexpr float kResumeWaitSeconds = 0.2f;
constexpr float kSuppressAppOpenAfterAdSeconds = 2;
// Lies below 0 so that a ready ad with a price of 0 still beats an absent one.
constexpr double kNoAd = -1;

// An empty condition counts as met, and so does an empty list.
bool AllHold(const AdsManager::Conditions& conditions) {
    return std::ranges::all_of(conditions, [](const auto& condition) { return !condition || condition(); });
}

/// Before the player record is loaded, no level has been reached.
bool IsPastLevel(int level) { return GameDataCenter::Get<WrapperLevel>() && GameContext::LevelCurrent() > level; }

// A null ad object is priced as no ad, so callers can compare without checking for it.
double AdmobRevenue(Vespar::Admob::AdmobFullscreenAds* ads) { return ads ? ads->BestAvailableRevenue() : kNoAd; }

const char* Chosen(bool third) { return third ? "PAG" : "MultiCall"; }

}  // namespace

void AdsManager::OnInstanceCreated() {
    MediationLog::Log("[AdsManager] ========== Awake START ==========");
    settings_ = VesparMediationSettings::Load();
    MediationLog::Log(fmt::format("{} VesparMediationSettings loaded: {}", TAG, settings_.has_value()));
    // Raised once a run; a facade made after the mediation came up still hears it.
    PopupConsent::OnMediationInitialized().Add(Bind(&AdsManager::SdkInitializationCompletedEvent));
    OnLoadedBanner.Add(Bind(&AdsManager::SetUpRectBanner));
    ConditionsOpenInterstitial = {
        Bind([this] { return isAvailableInters_; }),
        [] { return !IsRemoveAds(); },
        [] {
            // An install recognised by IsAppsFlyerAdsCampaignID skips the level rule. Others must
            // be above the configured level: with levelShowInter at 5, interstitials open at level
            // 6.
            return GameContext::IsAppsFlyerAdsCampaignID() ||
                   IsPastLevel(GameContext::GetDataAB(KeyDataConfig::levelShowInter));
        },
    };
    ConditionsAppOpenAds = {
        [] { return !IsRemoveAds(); },
        Bind([this] { return !isShowAds_; }),
        [] { return IsPastLevel(kLastLevelWithoutAppOpenAds); },
    };
    Application::OnPause().Add(Bind(&AdsManager::OnApplicationPause));
    MediationLog::Log("[AdsManager] ========== Awake END ==========");

    // The app-open interval counts from creation too, so a return soon after launch shows nothing.
    timer_ = Time::Now();
}

void AdsManager::OnDestroyed() { MediationLog::Log("[AdsManager] OnDestroy called"); }

// ShowInterstitial does not consult this list: it checks the cooldown and remove-ads itself, so
// the level rule binds only callers that ask here first.
bool AdsManager::CanOpenInterstitial() const { return AllHold(ConditionsOpenInterstitial); }

bool AdsManager::CanOpenAppOpenAds() const { return AllHold(ConditionsAppOpenAds); }

double AdsManager::GetMultiCallInterstitialEcpm() {
    const MultiCallMax& max = MultiCallMax::Instance();
    const double m = max.IsInterstitialReady() ? max.GetBestInterstitialRevenue() : kNoAd;
    const double a = AdmobRevenue(AdmobMediation::Interstitial());
    // Revenue per impression becomes a price per thousand: 0.0123 against no ad gives 12.3. With
    // neither ad present the result is -1000, still below any real price.
    return std::max(m, a) * 1000;
}

// The AdMob interstitial competes here as well, so the price may be an interstitial's: with no
// rewarded ad and an interstitial at 0.02, the result is 20.
double AdsManager::GetMultiCallRewardedEcpm() {
    const MultiCallMax& max = MultiCallMax::Instance();
    const double m = max.IsRewardedVideoReady() ? max.GetBestRewardedShowRevenue() : kNoAd;
    const double r = AdmobRevenue(AdmobMediation::Rewarded());
    const double i = AdmobRevenue(AdmobMediation::Interstitial());
    return std::max(m, std::max(r, i)) * 1000;
}

// Full-screen ads.

void AdsManager::ShowInterstitial(Action onSuccess, Action onFailed, const std::string& adsWhere, bool condition) {
    // Holds onFailed by reference, so it may be used only while onFailed has not been moved into a
    // show call.
    const auto fail = [&onFailed] {
        if (onFailed) onFailed();
    };
    // A refusal runs onFailed at once and leaves isShowAds_ untouched, since no show has begun.
    if (!condition || !isAvailableInters_ || IsRemoveAds()) return fail();
    // One full-screen ad at a time: a second request would take the first one's display for its own.
    if (MultiCall::IsFlowOpen()) {
        MediationLog::Warning(fmt::format("{} Interstitial while another ad is open: refused", TAG));
        return fail();
    }
    const bool ready = MultiCall::IsInterstitialReady();
    const double eM = ready ? GetMultiCallInterstitialEcpm() : kNoAd;
    const double floor = VesparConfig::Instance<VesparMediationConfig>().v_ecpm_show_inter;
    PAGAdsManager& third = PAGAdsManager::Instance();
    const bool thirdReady = third.IsInterstitialReady();
    const double eP = thirdReady ? third.GetInterstitialEcpm() : kNoAd;
    // PAG must be strictly dearer and reach the floor; a tie goes to MultiCall. With the floor at
    // 10, PAG at 15 beats MultiCall at 12. PAG at 8 against MultiCall at 6 is passed over, and the
    // check below then refuses MultiCall too.
    const bool showThird = thirdReady && eP > eM && eP >= floor;
    MediationLog::Log(fmt::format("{} Interstitial eCPM compare - MultiCall: {}, PAG: {}, floor: {} => show {}", TAG,
                                  eM, eP, floor, Chosen(showThird)));

    if (showThird) return ShowThirdInterstitial(std::move(onSuccess), std::move(onFailed), adsWhere);
    if (!ready) {
        MediationLog::Log("[AdsManager] Interstitial: không có ad nào sẵn sàng");
        return fail();
    }
    // Only a positive price is held to the floor; a ready ad whose price reads 0 is shown
    // regardless.
    if (eM > 0 && eM < floor) {
        MediationLog::Log(fmt::format("{} Interstitial: eCPM {} < floor {} -> không show", TAG, eM, floor));
        return fail();
    }
    // Set before the call, because a callback that runs inside it clears the flag; setting it
    // afterwards would leave it stuck at true.
    isShowAds_ = true;
    MultiCall::ShowInterstitial(adsWhere, EndShowThen(std::move(onSuccess)), EndShowThen(std::move(onFailed)));
}

void AdsManager::ShowThirdInterstitial(Action onSuccess, Action onFailed, const std::string& adsWhere) {
    isShowAds_ = true;
    // Opens the guard's flow for the whole PAG show. Both callbacks below go through
    // EndThirdShowThen, so success and failure each close it.
    AdFlowGuard::BeginAdFlow();
    // QvxAdManager receives a function that shows the PAG ad and supplies the callbacks for it, so
    // it learns when the ad is displayed, hidden or failed before the caller hears the outcome.
    // adsWhere is copied because the parameter is only a reference.
    QvxAdManager::Instance().ShowInterstitialThenNative(
        [adsWhere](QvxInterstitialCallbacks callbacks) {
            PAGAdsManager::Instance().ShowInterstitial(callbacks.OnHidden, callbacks.OnDisplayFailed, adsWhere,
                                                       callbacks.OnDisplayed);
        },
        EndThirdShowThen(std::move(onSuccess)), EndThirdShowThen(std::move(onFailed)));
}

bool AdsManager::ShowRewardedVideo(const std::string& adsWhere, Action onSuccess, Action onFail) {
    // False means the click fell within the cooldown, and neither callback runs. True means only
    // that the request was taken up; a failure is reported through onFail.
    if (!readyClickRewadAds_) return false;
    const bool ready = MultiCall::IsRewardReady();
    PAGAdsManager& third = PAGAdsManager::Instance();
    const bool thirdReady = third.IsRewardedReady();
    if (!ready && !thirdReady) {
        // With no rewarded ad on either side an interstitial stands in, and its success runs the
        // rewarded onSuccess. The interstitial's own cooldown, remove-ads check and floor still
        // apply, so this can end in onFail.
        ShowInterstitial(std::move(onSuccess), std::move(onFail), adsWhere, true);
        RestartRewardClickCooldown();
        return true;
    }
    if (MultiCall::IsFlowOpen()) {
        MediationLog::Warning(fmt::format("{} Rewarded while another ad is open: refused", TAG));
        if (onFail) onFail();
        RestartRewardClickCooldown();
        return true;
    }
    const double eM = ready ? GetMultiCallRewardedEcpm() : kNoAd;
    isShowAds_ = true;
    const double eP = thirdReady ? third.GetRewardedEcpm() : kNoAd;
    // Unlike for interstitials, no floor applies: the dearer ad wins whatever its price, and a tie
    // goes to MultiCall.
    const bool showThird = thirdReady && eP > eM;
    MediationLog::Log(
        fmt::format("{} Rewarded eCPM compare - MultiCall: {}, PAG: {} => show {}", TAG, eM, eP, Chosen(showThird)));
    if (showThird)
        ShowThirdRewarded(std::move(onSuccess), std::move(onFail), adsWhere);
    else
        MultiCall::ShowReward(adsWhere, EndShowThen(std::move(onSuccess)), EndShowThen(std::move(onFail)));
    RestartRewardClickCooldown();
    return true;
}

// Relies on ShowRewardedVideo having set isShowAds_ already, whereas ShowThirdInterstitial sets it
// for itself.
void AdsManager::ShowThirdRewarded(Action onSuccess, Action onFail, const std::string& adsWhere) {
    AdFlowGuard::BeginAdFlow();
    QvxAdManager::Instance().ShowRewardedThenNative(
        [adsWhere](QvxRewardedCallbacks callbacks) {
            // The argument order differs from the interstitial call: the reward callback comes
            // first and OnHidden third.
            PAGAdsManager::Instance().ShowRewarded(callbacks.OnRewardReceived, callbacks.OnDisplayFailed,
                                                   callbacks.OnHidden, adsWhere, callbacks.OnDisplayed);
        },
        EndThirdShowThen(std::move(onSuccess)), EndThirdShowThen(std::move(onFail)));
}

// The layers run from the outside in: isShowAds_ is cleared, the guard's flow is ended, and then
// the caller's action runs with both already settled.
Action AdsManager::EndThirdShowThen(Action next) {
    return EndShowThen(Bind([next = std::move(next)] {
        AdFlowGuard::EndAdFlow();
        next();
    }));
}

// The flag drops before next runs, so an action that asks CanOpenAppOpenAds no longer sees an ad
// on screen. Without an action, the flag is still cleared.
Action AdsManager::EndShowThen(Action next) {
    return Bind([this, next = std::move(next)] {
        isShowAds_ = false;
        if (next) next();
    });
}

void AdsManager::RestartRewardClickCooldown() {
    // Stops the earlier timer, which could otherwise reopen clicks before the new wait is over.
    countDown_.Stop();
    readyClickRewadAds_ = false;
    countDown_ = After(WaitRealSeconds(timeClickRewardAds), [this] { readyClickRewadAds_ = true; });
}

// A new call replaces the running wait and does not add to it: 30 seconds requested again after 10
// make interstitials available 40 seconds after the first call.
void AdsManager::DoTimeAvailableInters(float timeCountDown) {
    isAvailableInters_ = false;
    coTimeAvailableInters_.Stop();
    coTimeAvailableInters_ = After(WaitSeconds(timeCountDown), [this] { isAvailableInters_ = true; });
}

// Banners.

void AdsManager::ShowBannerAds() {
    if (IsRemoveAds()) return;
    // Noted before any price is known, so a request made before the mediation is up is honoured by
    // SdkInitializationCompletedEvent.
    bannerWanted_ = true;
    PAGAdsManager& third = PAGAdsManager::Instance();
    // A PAG banner already on screen counts as available even if no further one is ready, so it
    // can keep its place in a repeated comparison.
    const bool thirdBanner = third.IsBannerShowing() || third.IsBannerReady();
    const double eMax = VesparMediationCore::MediationMax().GetBannerEcpm();
    const double eP = thirdBanner ? third.GetBannerEcpm() : kNoAd;
    const bool showThird = thirdBanner && eP > eMax;
    MediationLog::Log(fmt::format("{} Banner eCPM compare - MAX: {}, PAG: {} (showing = {}) => show {}", TAG, eMax, eP,
                                  third.IsBannerShowing(), showThird ? "PAG" : "MAX"));
    if (showThird) {
        // The losing side is hidden before the winner is shown, so that two banners do not share
        // the screen.
        VesparMediation::HideBanner();
        // Without loaded settings the argument is false, the same as for any position other than
        // TOP.
        third.ShowBanner(settings_ && settings_->bannerPositionMax == BannerPositionAds::TOP);
    } else {
        third.HideBanner();
        VesparMediation::ShowBanner();
    }
    // A strip made after its banner loaded (the next level's HUD) fits itself to it too.
    if (showThird || eMax > 0) OnLoadedBanner();
}

void AdsManager::HideBannerAds() {
    // Cleared first, so that a late PAG failure cannot bring up the MAX banner through
    // ShowMaxBannerFallback.
    bannerWanted_ = false;
    PAGAdsManager::Instance().HideBanner();
    VesparMediation::HideBanner();
}

void AdsManager::ShowMaxBannerFallback() {
    // The failure may arrive after the player removed ads or the banner was hidden, so both are
    // checked again.
    if (IsRemoveAds() || !bannerWanted_) return;
    MediationLog::Log("[AdsManager] PAG banner show failed -> fallback show MAX banner");
    VesparMediation::ShowBanner();
}

void AdsManager::SetUpRectBanner() { MediationLog::Log("[AdsManager] SetUpRectBanner called"); }

// Remove-ads.

bool AdsManager::IsRemoveAds() { return ClientData::UserInfo().isRemoveAds == 1 || Prefs::GetInt(kRemoveAdsKey) == 1; }

void AdsManager::SetRemoveAds(bool removed) {
    MediationLog::Log(fmt::format("[AdsManager] IsRemoveAds SET to: {}", removed));
    // Stored before the message goes out, so listeners that ask IsRemoveAds already get true.
    // Writing 0 does not bring ads back for a user whose record has isRemoveAds at 1.
    Prefs::SetInt(kRemoveAdsKey, removed ? 1 : 0);
    if (!removed) return;
    Messenger::Send<RemoveAdsPack>();
    // This is a static method and may run with no manager alive; the banners below are hidden
    // either way.
    if (AdsManager* ads = TryInstance()) ads->bannerWanted_ = false;
    VesparMediation::HideBanner();
    PAGAdsManager::Instance().HideBanner();
}

// App-open ads.

void AdsManager::OnApplicationPause(bool pauseStatus) {
    // Only the return to the foreground, where pauseStatus is false, can lead to an app-open ad.
    if (!settings_ || !settings_->appOpenMax || pauseStatus || !VesparMediationCore::MediationMax().canShowAppOpen ||
        !CanOpenAppOpenAds())
        return;
    const double elapsed = Time::Now() - timer_;
    MediationLog::Error(fmt::format(" 2  Time.time - AdsManager.Instance.timer : {}", elapsed));
    // Measured from creation or the last app-open ad shown; an elapsed time exactly equal to the
    // limit is still too early.
    if (elapsed <= AppOpenAfterSeconds) return;
    // On the SDK's host, so that a scene change during the wait does not end it.
    VGameObj::Instance().StartRoutine([]() -> Routine {
        co_await WaitSeconds(kResumeWaitSeconds);
        // Looked up again after the wait, because the manager may have been destroyed in the
        // meantime.
        if (AdsManager* ads = TryInstance()) ads->ResumeAfterWait();
    });
}

// Reading _isShowingAds also clears it, so one full-screen ad excuses one return and the next
// return is treated as a real one.
void AdsManager::ResumeAfterWait() {
    // The return from one of the primary network's own full-screen ads is no return from the background.
    if (std::exchange(VesparMediationCore::MediationMax()._isShowingAds, false)) return;
    // The interstitial cooldown starts on a genuine return even if the app-open ad is then
    // suppressed or not ready.
    DoTimeAvailableInters(static_cast<float>(GameContext::timeShowInterAgain()));
    ShowAppOpenAds();
}

void AdsManager::ShowAppOpenAds() {
    MediationLog::Log("[AdsManager][AOA] ShowAppOpenAds");
    if (AdFlowGuard::ShouldSuppressAppOpen(kSuppressAppOpenAfterAdSeconds)) {
        MediationLog::Log("[AdsManager][AOA] Suppressed by AdFlowGuard");
        return;
    }
    if (!settings_) return;
    const std::string& unit = settings_->appOpenIdMaxAndroid;
    IMediationSdk& sdk = IMediationSdk::Current();
    const bool ready = sdk.IsAppOpenAdReady(unit);
    MediationLog::Log(fmt::format("{}[AOA] IsAppOpenAdReady: {}", TAG, ready));
    if (ready) {
        isShowAds_ = true;
        sdk.ShowAppOpenAd(unit, "", "");
        // The interval restarts only when an ad is shown. When none is ready, timer_ stays as it
        // was, so the next return can try again with the ad requested below.
        timer_ = Time::Now();
    } else {
        sdk.LoadAppOpenAd(unit);
    }
    MediationLog::Log("[AdsManager][AOA] ShowAppOpenAds END");
}

// The mediation's start.

void AdsManager::SdkInitializationCompletedEvent() {
    MediationLog::Log("[AdsManager] SdkInitializationCompletedEvent - Hiding Banner");
    VesparMediation::HideBanner();
    PAGAdsManager& third = PAGAdsManager::Instance();
    third.Init();
    // Removed before being added, so that running this handler again does not stack a second
    // fallback for one failure.
    third.OnBannerShowFailed.Remove(Bind(&AdsManager::ShowMaxBannerFallback));
    third.OnBannerShowFailed.Add(Bind(&AdsManager::ShowMaxBannerFallback));
    // The primary banner loads hidden now, so that the first comparison knows its price rather than taking it for 0;
    // and a banner asked for before the mediation was up shows now.
    VesparMediationCore::MediationMax().CreateBannerView();
    // Runs the full price comparison again, now that PAG has been started and the primary banner
    // view created.
    if (bannerWanted_) ShowBannerAds();
}

}  // namespace lanehop
