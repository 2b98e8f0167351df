/*
 * Connects the game to the primary ad network: starts its SDK, loads and shows its ads, and turns
 * its events into caller callbacks, event logs and revenue reports. Init hands over to
 * MultiCallMax, whose answer runs OnInitialized, and there the enabled formats get their handlers.
 * Interstitial and rewarded ads go through MultiCallMax; banners and app-open ads call the SDK
 * directly. A full-screen show leaves its callbacks and placement in members that later events
 * read, so each format has room for one pending show.
 */
#include "ads/max_service.h"

#include <algorithm>
#include <cctype>

#include "ads/admob/ad_flow_guard.h"
#include "ads/admob/admob_main_thread.h"
#include "ads/ads_manager.h"
#include "ads/mediation_log.h"
#include "ads/multi_call.h"
#include "ads/multi_call_max.h"
#include "ads/revenue/ad_revenue.h"
#include "engine/base/time.h"
#include "engine/routine/routine.h"
#include "platform/attribution.h"
#include "platform/audience_sdk.h"
#include "platform/consent.h"
#include "player/config/game_context.h"
#include "sdk/facade/banner_log_statistic.h"
#include "sdk/facade/log_lumetrix.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/storage/v_data_pool.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {
namespace {

using Vespar::Admob::AdFlowGuard;
namespace C = VesparMediationConstant;

IMediationSdk& Sdk() { return IMediationSdk::Current(); }

/// The attribution service hears each paid impression of this network, with its precision under the unit's name.
void SendRevenueToAttribution(const MediationAdInfo& info) {
    // The attribution call is guarded on its own, so that a failure there does not reach the
    // revenue handler that called it.
    Guarded("[MaxService] the attribution of revenue", [&] {
        IAttribution::Current().SendAdRevenue(
            {.network = info.networkName,
             .mediation = "Max",
             .currency = "USD",
             .revenue = info.revenue,
             .values = {{"ad_unit_name", info.revenuePrecision}, {"ad_format", info.adFormat}}});
    });
}

// The answer is 0 when there is no level data yet or reading it fails, so an ad event can still be
// logged early in a run.
int CurrentLevel() {
    int level = 0;
    Guarded("[MaxService] reading the level", [&] {
        if (GameDataCenter::Get<WrapperLevel>()) level = GameContext::LevelCurrent();
    });
    return level;
}

// For a format outside these three, OnAdRevenuePaidEvent skips the log by placement but still
// sends its other reports.
std::optional<AdType> TypeOfFormat(std::string_view format) {
    if (format == MaxService::InterstitialMax) return AdType::Interstitial;
    if (format == MaxService::RewardedVideoMax) return AdType::Reward;
    if (format == MaxService::BannerMax) return AdType::Banner;
    return std::nullopt;
}

std::string Upper(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for a negative char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

void Attribution(const std::string& name, const std::map<std::string, std::string>& data) {
    Guarded("[MaxService] an attribution event", [&] { VesparMediation::LogAppsFlyer(name, data); });
}

// Event handlers run the caller's code through here, so that an exception in it does not cut off
// their remaining steps, such as the reward log after the reward callback.
void RunAction(const Action& action) {
    Guarded("[MaxService] a caller's callback", [&] { action(); });
}

}  // namespace

// It has three states: no value before Init, false while the SDK is starting, true once
// OnInitialized has run. Being static, it is shared by all instances and outlives each of them.
std::optional<bool>& MaxService::IsInitialized() {
    static std::optional<bool> initialized;
    return initialized;
}

MaxService::MaxService() = default;

// Unsubscribing cannot recall handlers already handed to the main-thread runner. They hold their
// own share of the flag, which is therefore cleared first and tells them to do nothing.
MaxService::~MaxService() {
    *alive_ = false;
    UnregisterEvent();
}

template <class Event, class Handler>
void MaxService::Keep(Event& event, Handler handler) {
    // The arguments are copied, because the references an event passes may be gone when the
    // main-thread runner gets to the call. The flag is tested inside that call, not when the event
    // fires, so a service destroyed in between is noticed.
    const int id = event.Add([alive = alive_, handler](const auto&... args) {
        Vespar::Admob::AdmobMainThread::Run([alive, handler, args...] {
            if (*alive) handler(args...);
        });
    });
    // UnregisterEvent runs these removers, so a handler added through Keep needs no clean-up of
    // its own.
    unsubscribe_.push_back(event.Remover(id));
}

void MaxService::Debug(std::string_view line) const {
    if (settings_.debugLog) MediationLog::Log(line);
}

void MaxService::Init(const VesparMediationSettings& settings, std::function<void()> success) {
    // The companion network hears the player's own answer: no personalised use after a refusal.
    const bool personalised = IConsent::Current().PersonalisedAllowed();
    Guarded("[MaxService] starting the companion network", [&] {
        IAudienceSdk& companion = IAudienceSdk::Current();
        companion.OnInitializationCompleted.Add([](const std::string& status, const std::string& reason) {
            MediationLog::Log("SDK Initialization status code : " + status + " and reason : " + reason);
        });
        companion.Init(kCompanionAccountId, {{"gdpr_consent_available", true}, {"gdpr_consent", personalised}});
    });
    // True under this key means that app-open ads may show. DisableAppOpenAds saves false there,
    // and OnInitialized then attaches no app-open handlers.
    canShowAppOpen = VDataPool::Instance().GetOrSet(KEY_REMOVE_ADS, true);
    MediationLog::Error(fmt::format(" Max Service canShowAppOpen : {}", canShowAppOpen));
    // Everything below runs once per process. A later Init repeats only the steps above and
    // returns without calling `success`.
    if (IsInitialized().has_value()) return;

    settings_ = settings;
    // Set before the start is requested, so an Init that comes while the SDK is still starting
    // already finds a value and stops above.
    IsInitialized() = false;
    Debug("Max Initializing.");
    if (settings_.bannerMax) MultiCallMax::Instance().SetIdBanner(settings_.bannerIdMaxAndroid);
    if (settings_.appOpenMax) MultiCallMax::Instance().SetIdAppOpen(settings_.appOpenIdMaxAndroid);

    // The user id, the player's consent and the key are set before InitializeSdk, so that the SDK
    // starts with the player's answer already known.
    Sdk().SetUserId(VDeviceInfoRepo::DeviceId());
    Sdk().SetHasUserConsent(personalised);
    Sdk().SetSdkKey(settings_.appLovinSdkKey);

    // Attached before the SDK start, unlike the handlers of the formats, which wait for
    // OnInitialized.
    Keep(MultiCall::onMaxPlacement(),
         [this](AdType type, const std::string& where) { OnMultiCallMaxPlacement(type, where); });

    MediationLog::Log("----------------- Max Initializing -------------------");
    // The answer comes later and may find the service destroyed, so the lambda carries the shared
    // flag and tests it before touching `this`.
    MultiCallMax::Instance().InitializeSdk(
        [alive = alive_, this, success = std::move(success)] {
            if (*alive) OnInitialized(success);
        },
        MultiCallMax::DefaultRemoteConfigTimeout);
}

void MaxService::OnInitialized(const std::function<void()>& success) {
    MediationLog::Log("----------------- Max isInitialized -------------------");
    // Set before `success` runs, so code called from there already sees the SDK as started.
    IsInitialized() = true;
    if (canShowAppOpen && settings_.appOpenMax) SubscribeAppOpen();
    if (settings_.bannerMax) SubscribeBanner();
    if (settings_.interstitialMax) SubscribeInterstitial();
    if (settings_.rewardedMax) SubscribeRewarded();
    if (success) success();
}

void MaxService::UnregisterEvent() {
    // The exchange empties the member before the loop, so a second call, such as the destructor's
    // after an explicit one, finds nothing to undo.
    for (const auto& unsubscribe : std::exchange(unsubscribe_, {})) Guarded("[MaxService] unsubscribing", unsubscribe);
    // Zero means no subscription, which keeps DisableAppOpenAds from removing an id that is
    // already gone.
    appOpenHiddenId_ = 0;
}

void MaxService::OnMultiCallMaxPlacement(AdType type, const std::string& where) {
    // Replaces the placement that the show call noted for this type, with the level read at this
    // moment. OnAdRevenuePaidEvent later logs the placement under which the ad was announced last.
    AdInfos[type] = {where, CurrentLevel()};
}

// ---- Banner ----

void MaxService::LoadBanner() {
    Debug("Max > LoadBanner");
    // The time of the request, not of its outcome; the failure handler spaces its retry from here.
    loadBannerTime_ = Time::RealNow();
    // Tells ShowBanner that the view exists, so showing it again after HideBanner does not create
    // another one.
    isCreateBannered_ = true;
    Sdk().CreateBanner(settings_.bannerIdMaxAndroid, settings_.bannerPositionMax == BannerPositionAds::TOP
                                                         ? MediationBannerPosition::TopCenter
                                                         : MediationBannerPosition::BottomCenter);
    Sdk().SetBannerWidth(settings_.bannerIdMaxAndroid, static_cast<float>(SmallBannerSize.first));
}

void MaxService::CreateBannerView() {
    if (!settings_.bannerMax || !Ready()) return;
    Debug("MAX > Creating banner view");
    LoadBanner();
}

void MaxService::ShowBanner() {
    if (!settings_.bannerMax || !Ready() || isBannerShowing) return;
    if (!isCreateBannered_) LoadBanner();
    Debug("MAX > ShowBanner");
    // ShowBanner takes no placement, so banner revenue is logged under this fixed one.
    AdInfos[AdType::Banner] = {"default", 0};
    Sdk().ShowBanner(settings_.bannerIdMaxAndroid);
    isBannerShowing = true;
    OnBannerShow();
}

void MaxService::HideBanner() {
    if (!IsInitialized().has_value() || !settings_.bannerMax || !Ready()) return;
    Debug("MAX > HideBanner");
    isBannerShowing = false;
    Sdk().HideBanner(settings_.bannerIdMaxAndroid);
}

void MaxService::DestroyBanner() {
    if (!settings_.bannerMax || !Ready()) return;
    Sdk().DestroyBanner(settings_.bannerIdMaxAndroid);
    // With the view gone, a later show has to go through LoadBanner again.
    isCreateBannered_ = false;
}

float MaxService::GetScreenDensity() const { return Sdk().ScreenDensity(); }

void MaxService::SubscribeBanner() {
    MediationFormatEvents& banner = Sdk().Banner;
    Keep(banner.loaded, [this](const std::string&, const MediationAdInfo& info) {
        Debug("Max > Banner view loaded an ad");
        isBannerLoaded = true;
        bannerRevenue_ = info.revenue;
        // The ad strip listens to this signal to fit itself to the banner.
        AdsManager::Instance().OnLoadedBanner();
    });
    Keep(banner.loadFailed, [this](const std::string&, const MediationErrorInfo& error) {
        if (settings_.debugLog)
            MediationLog::Error("Max > Banner view failed to load an ad with error : " + error.message);
        // The delay counts from the last request, so a load that was slow to fail is repeated
        // sooner than one that failed at once.
        WaitFor5Seconds([this] { LoadBanner(); }, loadBannerTime_);
    });
    Keep(banner.clicked,
         [this](const std::string&, const MediationAdInfo&) { Debug("Max > Banner view was clicked."); });
    Keep(banner.expanded, [this](const std::string&, const MediationAdInfo&) { Debug("Max > Banner view Expanded."); });
    Keep(banner.collapsed,
         [this](const std::string&, const MediationAdInfo&) { Debug("Max > Banner view collapsed."); });
    Keep(banner.revenuePaid,
         [this](const std::string& unit, const MediationAdInfo& info) { OnAdRevenuePaidEvent(unit, info); });
}

// ---- Interstitial ----

bool MaxService::IsInterstitialReady() {
    return settings_.interstitialMax && Ready() && MultiCallMax::Instance().IsInterstitialReady();
}

void MaxService::LoadInterstitial() {
    if (!settings_.interstitialMax || !Ready()) return;
    Debug("MAX > LoadInterstitial");
    loadInterstitialTime_ = Time::RealNow();
    MultiCallMax::Instance().LoadInterstitial();
}

void MaxService::ShowInterstitial(Action onClosed, Action onFail, const std::string& where, int level) {
    // A refused show still answers its caller, whose flow would otherwise stay open.
    if (!settings_.interstitialMax || !Ready()) return onFail();
    if (!IsInterstitialReady()) {
        // The caller is answered first and does not wait for the load, which only serves a later
        // request.
        onFail();
        return LoadInterstitial();
    }
    // The floor is compared with the eCPM of the interstitial that loaded last. With a floor of 5,
    // a revenue of 0.004 counts as 4 and is refused, while 0.006 counts as 6 and passes. No load
    // is requested on refusal, since an ad is already waiting.
    const float floor = VesparConfig::Instance<VesparMediationConfig>().v_ecpm_show_inter;
    if (floor > static_cast<float>(eCPM_inter)) {
        MediationLog::Log(fmt::format("Max == ecpm_inter < {}", floor));
        return onFail();
    }
    Debug("MAX > ShowInterstitial");
    // Noted before the show starts, so that a placement announced by MultiCall during the show
    // replaces this one and not the other way round.
    AdInfos[AdType::Interstitial] = {where, level};
    _isShowingAds = true;
    MultiCallMax::Instance().ShowInterstitial();
    onInterstitialHidden_ = std::move(onClosed);
    onInterstitialFailed_ = std::move(onFail);
    // Kept in a member because the displayed event sends the same level and placement again.
    // Rewarded shows write to the same member.
    data_ = {{"af_level", std::to_string(level)}, {"placement", where}};
    Attribution(C::AF_INTERS_SHOW, data_);
}

void MaxService::SubscribeInterstitial() {
    MediationFormatEvents& inter = Sdk().Interstitial;
    Keep(inter.loaded, [this](const std::string& unit, const MediationAdInfo& info) {
        Debug("MAX > Loaded event intertitial");
        // The network reports the revenue of one impression, and eCPM is per thousand: 0.0125
        // becomes 12.5.
        eCPM_inter = info.revenue * 1000;
        VesparMediation::LogFirebase(C::AD_INTER_LOAD_SUCCESS);
        MediationLog::Error("============== OnInterstitialLoadedEvent : " + unit);
    });
    Keep(inter.loadFailed, [this](const std::string& unit, const MediationErrorInfo& error) {
        Debug("MAX > Load failed event intertitial");
        VesparMediation::LogFirebase(C::AD_INTER_LOAD_FAIL, error.ToString(), std::string());
        MediationLog::Error("============== OnInterstitialLoadFailedEvent : " + unit);
    });
    Keep(inter.displayed, [this](const std::string&, const MediationAdInfo&) {
        Debug("MAX > OnInterstitialDisplayedEvent intertitial");
        VesparMediation::LogFirebase(C::AD_INTER_SHOW);
        Attribution(C::AF_INTERS_DISPLAYED, data_);
    });
    Keep(inter.displayFailed, [this](const std::string&, const MediationErrorInfo&, const MediationAdInfo&) {
        Debug("MAX > OnInterstitialAdFailedToDisplayEvent intertitial");
        // Cleared before the callback, so a caller that reacts by starting another ad does not
        // find the flag still set.
        _isShowingAds = false;
        RunAction(onInterstitialFailed_);
    });
    Keep(inter.clicked, [this](const std::string&, const MediationAdInfo&) {
        Debug("MAX > OnInterstitialClickedEvent intertitial");
        VesparMediation::LogFirebase(C::AD_INTER_CLICK);
    });
    Keep(inter.hidden, [this](const std::string&, const MediationAdInfo&) {
        Debug("MAX > OnInterstitialHiddenEvent intertitial");
        RunAction(onInterstitialHidden_);
    });
    Keep(inter.revenuePaid,
         [this](const std::string& unit, const MediationAdInfo& info) { OnAdRevenuePaidEvent(unit, info); });
}

// ---- Rewarded ----

bool MaxService::IsRewardedVideoReady() {
    return settings_.rewardedMax && MultiCallMax::Instance().IsRewardedVideoReady();
}

void MaxService::LoadRewardedAd() {
    if (!settings_.rewardedMax || !Ready()) return;
    loadRewardedTime_ = Time::RealNow();
    MultiCallMax::Instance().LoadRewardedAd();
}

void MaxService::ShowRewardedVideo(Action onComplete, Action onFail, Action onHidden, const std::string& where,
                                   int level, bool) {
    Debug("Max > Rewarded ad ShowRewardedVideo");
    MultiCallMax& loader = MultiCallMax::Instance();
    // A ready interstitial is enough to go on, because the loader can show it in place of a
    // rewarded ad. The request is refused only when neither kind is ready.
    if (!settings_.rewardedMax || (!loader.IsRewardedVideoReady() && !loader.IsInterstitialReady())) {
        // Nothing would show, and nothing would ever answer the caller.
        onFail();
        return LoadRewardedAd();
    }
    // The callbacks are stored before the show starts, so an event raised during the call finds
    // this request's actions and not those of the last one. They answer different events:
    // `onComplete` the earned reward, `onHidden` the closing of the ad. Both can run for one show.
    onRewardedComplete_ = std::move(onComplete);
    onRewardedFail_ = std::move(onFail);
    onRewardedHidden_ = std::move(onHidden);
    // Starts as false for each show and turns true only when the network reports the reward.
    isFinishVideo_ = false;
    _isShowingAds = true;
    AdInfos[AdType::Reward] = {where, level};
    MultiCallMax::Instance().ShowRewardedVideo(where);
    data_ = {{"af_level", std::to_string(level)}, {"placement", where}};
    Attribution(C::AF_REWARDED_SHOW, data_);
}

void MaxService::SubscribeRewarded() {
    MediationFormatEvents& rewarded = Sdk().Rewarded;
    // It captures nothing, so each handler below can hold its own copy.
    const auto line = [](std::string_view head, const MediationAdInfo& info) {
        MediationLog::Error(std::string(head) + info.adFormat + " =================== " + info.networkName +
                            " ====================== " + info.adUnitId);
    };
    Keep(rewarded.loaded, [this](const std::string& unit, const MediationAdInfo&) {
        Debug("Max > Rewarded ad OnRewardedAdLoadedEvent");
        VesparMediation::LogFirebase(C::ADS_REWARD_LOAD);
        MediationLog::Error("============== OnRewardedAdLoadedEvent : " + unit);
    });
    Keep(rewarded.loadFailed, [this](const std::string& unit, const MediationErrorInfo&) {
        Debug("Max > Rewarded ad OnRewardedAdLoadFailedEvent");
        MediationLog::Error("============== OnRewardedAdLoadFailedEvent : " + unit);
    });
    Keep(rewarded.displayed, [this, line](const std::string&, const MediationAdInfo& info) {
        MediationLog::Error(" Max server InMobi > PutPublisherSignals for Rewarded Ad.");
        // The companion's signals are an extra. Catching their failure here lets the logging of
        // the displayed ad below go on.
        try {
            IAudienceSdk& companion = IAudienceSdk::Current();
            // `dir_r` is the revenue of this single impression, not multiplied by a thousand as
            // eCPM_inter is. The signals are reset right after they are put, so one ad's values do
            // not stay set for the next.
            companion.PutPublisherSignals(
                {{"dir_r", info.revenue}, {"dir_nn", info.networkName}, {"dir_type", Upper(info.adFormat)}});
            companion.ResetPublisherSignals();
        } catch (const std::exception& failure) {
            MediationLog::Error(std::string(" Max server InMobi > PutPublisherSignals Exception: ") + failure.what());
        }
        line("=========== DisPlayed ================== ", info);
        Debug("Max > Rewarded ad OnRewardedAdDisplayedEvent");
        VesparMediation::LogFirebase(C::ADS_REWARD_SHOW_SUCCESS);
        Attribution(C::AF_REWARDED_DISPLAYED, data_);
    });
    Keep(rewarded.displayFailed,
         [this](const std::string& unit, const MediationErrorInfo& error, const MediationAdInfo&) {
             MediationLog::Error("========= Failed To Display ==================== " + unit);
             Debug("Max > Rewarded ad OnRewardedAdFailedToDisplayEvent");
             // Cleared before the callback for the same reason as with interstitials; the failure
             // is logged after the caller has been answered.
             _isShowingAds = false;
             RunAction(onRewardedFail_);
             VesparMediation::LogFirebase(C::ADS_REWARD_SHOW_FAIL, error.ToString(), std::string());
         });
    Keep(rewarded.clicked, [this, line](const std::string&, const MediationAdInfo& info) {
        line("============ Click ================= ", info);
        Debug("Max > Rewarded ad OnRewardedAdClickedEvent");
        VesparMediation::LogFirebase(C::ADS_REWARD_CLICK, info.placement, std::string());
    });
    Keep(rewarded.hidden, [this, line](const std::string&, const MediationAdInfo& info) {
        line("============ Hide ================= ", info);
        Debug("Max > Rewarded ad OnRewardedAdHiddenEvent");
        // Only closing or a failed display clears the flag. The reward event leaves it set, since
        // the ad is still on screen then.
        _isShowingAds = false;
        RunAction(onRewardedHidden_);
    });
    Keep(rewarded.rewardReceived,
         [this, line](const std::string&, const MediationReward&, const MediationAdInfo& info) {
             line("============ RewardedAdReceived ================= ", info);
             Debug("Max > Rewarded ad OnRewardedAdReceivedRewardEvent");
             // The reward is granted on this event and not on closing, so a player who leaves the
             // ad early triggers only the hidden callback.
             isFinishVideo_ = true;
             RunAction(onRewardedComplete_);
             VesparMediation::LogFirebase(C::ADS_REWARD_COMPLETE, info.placement, std::string());
         });
    Keep(rewarded.revenuePaid,
         [this](const std::string& unit, const MediationAdInfo& info) { OnAdRevenuePaidEvent(unit, info); });
}

// ---- App-open ----

void MaxService::LoadAppOpen() {
    // Reached after an app-open ad closes, after a failed load and when a show finds none ready,
    // so that the next request may find one waiting.
    if (settings_.appOpenMax) Sdk().LoadAppOpenAd(settings_.appOpenIdMaxAndroid);
}

void MaxService::BeginAppOpenFlow() {
    // The flag pairs the calls to AdFlowGuard: a repeated displayed event opens no second flow.
    if (std::exchange(appOpenFlowBegan_, true)) return;
    AdFlowGuard::BeginAdFlow();
}

void MaxService::EndAppOpenFlow() {
    // Does nothing unless a flow was opened here, so a display failure that comes without a
    // displayed event does not end a flow that someone else began.
    if (!std::exchange(appOpenFlowBegan_, false)) return;
    AdFlowGuard::EndAdFlow();
}

void MaxService::SubscribeAppOpen() {
    MediationFormatEvents& appOpen = Sdk().AppOpen;
    Keep(appOpen.displayed, [this](const std::string&, const MediationAdInfo&) {
        MediationLog::Log("[MaxService][AOA] OnAppOpenDisplayedEvent");
        BeginAppOpenFlow();
    });
    Keep(appOpen.displayFailed, [this](const std::string&, const MediationErrorInfo& error, const MediationAdInfo&) {
        MediationLog::Error("[MaxService][AOA] OnAppOpenDisplayFailedEvent: " + error.message);
        EndAppOpenFlow();
    });
    // Added by hand and not through Keep, because DisableAppOpenAds needs the id to remove this
    // one handler. The hop to the main thread and the test of the flag therefore repeat what Keep
    // does.
    const int hidden = appOpen.hidden.Add([alive = alive_, this](const std::string&, const MediationAdInfo&) {
        Vespar::Admob::AdmobMainThread::Run([alive, this] {
            if (!*alive) return;
            MediationLog::Log("[MaxService][AOA] OnAppOpenDismissedEvent - App Open Ad dismissed");
            EndAppOpenFlow();
            LoadAppOpen();
        });
    });
    appOpenHiddenId_ = hidden;
    unsubscribe_.push_back(appOpen.hidden.Remover(hidden));
    Keep(appOpen.loadFailed, [this](const std::string&, const MediationErrorInfo& error) {
        MediationLog::Error("[MaxService][AOA] Failed to load App Open Ad: " + error.message);
        // Counting from now gives the full delay after each failure, whereas the banner's retry
        // counts from its request.
        WaitFor5Seconds([this] { LoadAppOpen(); }, Time::RealNow());
    });
    Keep(appOpen.revenuePaid,
         [this](const std::string& unit, const MediationAdInfo& info) { OnAdRevenuePaidEventAppOpenAds(unit, info); });
}

void MaxService::DisableAppOpenAds() {
    // The id is swapped for zero as it is removed, so a second call does not remove it again.
    if (appOpenHiddenId_) Sdk().AppOpen.hidden.Remove(std::exchange(appOpenHiddenId_, 0));
    canShowAppOpen = false;
    // Saved so that the choice survives a restart: Init reads the same key.
    VDataPool::Instance().Save(KEY_REMOVE_ADS, false);
}

void MaxService::ShowAppOpenAdIfReady() {
    // Asked before anything else, so while the guard objects no ad is shown and none is loaded
    // either.
    if (AdFlowGuard::ShouldSuppressAppOpen(2)) return MediationLog::Log("[MaxService][AOA] Suppressed by AdFlowGuard");
    if (Sdk().IsAppOpenAdReady(settings_.appOpenIdMaxAndroid)) {
        MediationLog::Error("MAX > show open app");
        Sdk().ShowAppOpenAd(settings_.appOpenIdMaxAndroid, {}, {});
    } else {
        MediationLog::Error("MAX > load open app");
        // Nothing is shown in this case; the ad requested here can only serve a later call.
        LoadAppOpen();
    }
}

void MaxService::WaitFor5Seconds(std::function<void()> then, double since) {
    // Waits for what is left of kReloadSeconds since `since`: if 2 seconds have passed, the wait
    // is 2 seconds shorter. When the whole time is over, the end of the frame is used, so a retry
    // does not run inside the failure event that asked for it. Real time is used, so the speed of
    // game time does not change the delay.
    const double elapsed = Time::RealNow() - since;
    const Wait wait =
        elapsed < kReloadSeconds ? WaitRealSeconds(static_cast<float>(kReloadSeconds - elapsed)) : EndOfFrame();
    VesparAppEvents::Instance().After(wait, [alive = alive_, then = std::move(then)] {
        // The service may be destroyed during the wait, and `then` captures it, so the shared flag
        // is tested first.
        if (*alive) then();
    });
}

// ---- Revenue ----

void MaxService::Impression(const MediationAdInfo& info) {
    // `value` is what this one impression paid, in dollars and not as eCPM. As in the attribution
    // report, the precision is sent under the unit's name.
    VesparMediation::LogFirebase(C::AD_IMPRESSION, {{"ad_platform", std::string("MAX")},
                                                    {"ad_source", info.networkName},
                                                    {"ad_unit_name", info.revenuePrecision},
                                                    {"ad_format", info.adFormat},
                                                    {"currency", std::string("USD")},
                                                    {"value", info.revenue}});
}

void MaxService::OnAdRevenuePaidEvent(const std::string& unit, const MediationAdInfo& info) {
    // The log by placement needs a known format and a noted placement. When either is missing only
    // this block is skipped, and the reports below still go out.
    if (const auto type = TypeOfFormat(info.adFormat)) {
        if (const auto found = AdInfos.find(*type); found != AdInfos.end()) {
            const std::string& where = found->second.AdWhere;
            // Banners go to their own statistic, which is given no level. The other formats are
            // logged with the level at the time of payment, not the one stored with the placement.
            if (*type == AdType::Banner)
                BannerLogStatistic::Instance().Log(where, info.revenuePrecision, "", info.revenue, info.networkName,
                                                   "Max", 0.0);
            else
                LogLumetrix::LogAds(CurrentLevel(), *type, where, info.revenuePrecision, "", info.networkName, "Max",
                                    info.revenue, 0.0);
        }
    }
    MediationLog::Error("--------------- OnAdRevenuePaidEvent: " + unit);
    Impression(info);
    // The trackers count only this network's impressions; they skip banners themselves.
    Guarded("[MaxService] the revenue trackers",
            [&] { AdRevenue::ReportPrimaryPaid({.format = info.adFormat, .revenue = info.revenue}); });
    SendRevenueToAttribution(info);
}

void MaxService::OnAdRevenuePaidEventAppOpenAds(const std::string& unit, const MediationAdInfo& info) {
    // App-open ads have no noted placement, so a fixed one is logged without consulting AdInfos.
    LogLumetrix::LogAds(CurrentLevel(), AdType::AppOpen, "AppOpen", info.revenuePrecision, "", info.networkName, "Max",
                        info.revenue, 0.0);
    MediationLog::Error("--------------- OnAdRevenuePaidEvent: " + unit);
    Impression(info);
    SendRevenueToAttribution(info);
    // The revenue events of the app-open ad still reach whoever turns revenue into conversion events.
    AdRevenue::OnPrimaryPaid().RaiseGuarded("a paid impression", PaidImpression{info.adFormat, info.revenue});
}

}  // namespace lanehop
