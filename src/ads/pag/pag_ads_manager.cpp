/*
 * Runs three ad slots through one cycle: load, wait for the network's events, show, load again.
 * Each load raises a token that its callbacks remember, so an event of a replaced ad is dropped on
 * the main thread, except for a rewarded ad's late reward. The two full-screen ads share their
 * code and keep their state in FullScreen records, while the banner has its own fields and
 * methods. Nothing loads until Init has succeeded, and delayed work checks a shared alive flag
 * before it touches the manager.
 */
#include "ads/pag/pag_ads_manager.h"

#include <charconv>
#include <cmath>

#include "ads/admob/admob_main_thread.h"
#include "ads/mediation_log.h"
#include "ads/vespar_mediation.h"
#include "engine/base/log.h"
#include "engine/routine/routine.h"
#include "platform/attribution.h"
#include "platform/consent.h"
#include "player/config/game_context.h"
#include "sdk/facade/banner_log_statistic.h"
#include "sdk/facade/log_lumetrix.h"
#include "sdk/host/v_game_obj.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {
namespace {

using Vespar::Admob::AdmobMainThread;

constexpr const char* kMediation = "PAG";
constexpr const char* kAttributionMediation = "Custom";

IDirectAdsSdk& Sdk() { return IDirectAdsSdk::Current(); }

std::unique_ptr<PAGAdsManager>& Slot() {
    static std::unique_ptr<PAGAdsManager> slot;
    return slot;
}

/// A price or revenue as the network writes it, in the invariant culture: spaces around it, a leading '+', ','
/// between groups of digits and an exponent are allowed. Nothing unless it is a finite amount of 0 or more.
std::optional<double> ReadAmount(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::string digits;
    for (const char c : text)
        if (c != ',') digits += c;
    if (digits.empty() || digits.size() > 64) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up, so "1.5 USD" gives nothing rather than 1.5. The finite check
    // is for "inf" and "nan", which from_chars accepts; "1e999" already comes back as an error.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

int CurrentLevel() {
    int level = 0;
    Guarded("[PAGAdsManager] reading the level", [&] {
        if (GameDataCenter::Get<WrapperLevel>()) level = GameContext::LevelCurrent();
    });
    return level;
}

// Callers may leave an action out, and the Clear methods can empty them during a show. Calling an
// empty std::function would throw, so it is skipped here.
void Run(const PAGAdsManager::Action& action, std::string_view what) {
    if (action) Guarded(what, action);
}

}  // namespace

PAGAdsManager& PAGAdsManager::Instance() {
    if (!Slot()) Slot().reset(new PAGAdsManager());
    return *Slot();
}

void PAGAdsManager::Reset() { Slot().reset(); }

// The flag goes down first, so that an event reported while an ad is being destroyed is dropped.
// The interstitial's closing ad is not listed because only rewarded ads pass through
// KeepForLateReward.
PAGAdsManager::~PAGAdsManager() {
    *alive_ = false;
    for (const auto* ad : {&rewarded_.ad, &rewarded_.closing, &interstitial_.ad, &_bannerAd})
        if (*ad) Guarded("[PAGAdsManager] destroying an ad", [&] { (*ad)->Destroy(); });
}

// The token comes by reference: load copies its value now, while current points at the live
// counter. When load 4 has replaced load 3, a late event of load 3 compares 4 with 3 and is
// dropped. That pointer leads into the manager, so *alive must be tested before it is read.
// type_identity_t keeps the handler out of deduction, so callers name Args and can pass a bare
// lambda.
template <class... Args>
std::function<void(Args...)> PAGAdsManager::OnMain(const int& token,
                                                   std::type_identity_t<std::function<void(Args...)>> handler) {
    return [alive = alive_, load = token, current = &token, handler = std::move(handler)](Args... args) {
        AdmobMainThread::Run([alive, load, current, handler, args...] {
            if (*alive && *current == load) handler(args...);
        });
    };
}

// ---- Start ----

void PAGAdsManager::Init() {
    if (_initCalled) return;
    _initCalled = true;
    MediationLog::Log(fmt::format("{} Init PAG SDK, appId = {}", TAG, ADAppID));
    std::function<void(bool, int, std::string)> finished = [this, alive = alive_](bool success, int code,
                                                                                  std::string message) {
        AdmobMainThread::Run([this, alive, success, code, message] {
            // The answer may come after Reset, when this points at a destroyed manager. The flag
            // can still be read then, because the lambda shares its ownership.
            if (!*alive) return;
            MediationLog::Log(
                fmt::format("{} Init finish, result = {}, code = {}, message = {}", TAG, success, code, message));
            // A repeated success stops here, since loading again would destroy ads already loaded
            // or on screen. The flag is set before the three loads because each returns at once
            // without it.
            if (!success || _initSuccess) return;
            _initSuccess = true;
            LoadRewarded();
            LoadInterstitial();
            LoadBanner();
        });
    };
    Guarded("[PAGAdsManager] starting the network",
            [&] { Sdk().Initialize({.appId = ADAppID, .debugLog = false}, std::move(finished)); });
}

// ---- Readiness and prices ----

bool PAGAdsManager::Ready(FullScreen& ad) {
    if (!_initSuccess || !ad.ad) return false;
    if (ad.ad->IsLoaded()) return true;
    // An ad is filled only from its loaded event until its show, so one that is no longer loaded
    // here has expired. Polls during the reload find filled false and do not start another.
    if (std::exchange(ad.filled, false)) {
        MediationLog::Log(fmt::format("{}{} expired, loading again", TAG, ad.word));
        LoadFullScreen(ad);
    }
    return false;
}

bool PAGAdsManager::IsBannerReady() {
    if (!_initSuccess || !_bannerAd) return false;
    if (_bannerAd->IsLoaded()) return true;
    // Unlike a full-screen ad, the banner stays filled while it shows. The test of _bannerShowing
    // is what keeps a visible banner from being taken for an expired one and destroyed by a
    // reload.
    if (!_bannerShowing && std::exchange(bannerFilled_, false)) {
        MediationLog::Log(fmt::format("{}[Banner] expired, loading again", TAG));
        LoadBanner();
    }
    return false;
}

// Asking the price goes through the readiness check, so it can start a reload when the ad has
// expired.
double PAGAdsManager::GetRewardedEcpm() { return IsRewardedReady() ? ParseEcpm(rewarded_.ad->RevenueInfo()) : 0; }
double PAGAdsManager::GetInterstitialEcpm() {
    return IsInterstitialReady() ? ParseEcpm(interstitial_.ad->RevenueInfo()) : 0;
}
double PAGAdsManager::GetBannerEcpm() {
    if (_bannerShowing) return _shownBannerEcpm;
    return IsBannerReady() ? ParseEcpm(_bannerAd->RevenueInfo()) : 0;
}

double PAGAdsManager::ParseEcpm(const std::optional<DirectRevenueInfo>& info) {
    if (!info || !info->winning) return 0;
    return ReadAmount(info->winning->cpm).value_or(0);
}

// A cpm is the price of a thousand impressions, so an entry with no revenue and a cpm of "2.50"
// counts as 0.0025. If neither field reads as an amount, the result is 0.
double PAGAdsManager::RevenueOf(const DirectRevenueEntry& entry) {
    const std::optional<double> revenue = ReadAmount(entry.revenue);
    if (!revenue || *revenue <= 0)
        if (const std::optional<double> cpm = ReadAmount(entry.cpm)) return *cpm / 1000;
    return revenue.value_or(0);
}

// ---- Loading ----

void PAGAdsManager::LoadRewarded() { LoadFullScreen(rewarded_); }
void PAGAdsManager::LoadInterstitial() { LoadFullScreen(interstitial_); }

// Replaces whatever ad the record holds. The handlers are set before Load is called, so that no
// event of the load goes unheard. They hold the record by reference, which works because both
// records are members of the manager and each handler checks first that it is alive.
void PAGAdsManager::LoadFullScreen(FullScreen& ad) {
    if (!_initSuccess) return;
    if (ad.ad) Guarded("[PAGAdsManager] destroying an ad", [&] { ad.ad->Destroy(); });
    ad.ad.reset();
    ad.filled = false;
    ++ad.token;
    Guarded("[PAGAdsManager] loading a full-screen ad", [&] {
        ad.ad = Sdk().CreateAd(ad.format, ad.slotId);
        DirectAd::Events& events = ad.ad->events;
        events.loaded = OnMain<>(ad.token, [&ad] {
            ad.filled = true;
            MediationLog::Log(fmt::format("{}{} loaded, eCPM = {}", TAG, ad.word, ParseEcpm(ad.ad->RevenueInfo())));
        });
        events.loadFailed = OnMain<int, std::string>(ad.token, [this, &ad](int code, std::string message) {
            MediationLog::Warning(fmt::format("{}{} load failed, code = {}, msg = {}", TAG, ad.word, code, message));
            const int load = ad.token;
            // A retry does nothing once another load has begun in the meantime.
            DelayCall(RetryLoadDelay, [this, &ad, load] {
                if (ad.token == load) LoadFullScreen(ad);
            });
        });
        events.showed = OnMain<>(ad.token, [&ad] {
            MediationLog::Log(fmt::format("{}{} showed", TAG, ad.word));
            Run(std::exchange(ad.onDisplayed, {}), "[PAGAdsManager] a caller's display action");
        });
        events.showFailed = OnMain<int, std::string>(ad.token, [this, &ad](int code, std::string message) {
            MediationLog::Warning(fmt::format("{}{} show failed, code = {}, msg = {}", TAG, ad.word, code, message));
            // Copied out because the next line empties the record. Clearing before the call also
            // means that nothing of this show is left to run a second time.
            const Action failed = ad.onDisplayFailed;
            ad.onRewardReceived = ad.onDisplayFailed = ad.onHidden = ad.onDisplayed = {};
            Run(failed, "[PAGAdsManager] a caller's failure action");
            LoadFullScreen(ad);
        });
        // Does without OnMain because a reward must outlast one change of token. When load 3
        // closes, closingToken becomes 3 and the reload moves token to 4. A reward of load 3 that
        // comes 0.4 s later fails the first test, passes the second and still runs its action;
        // once ForgetClosing has run, it is dropped.
        if (ad.format == DirectAdFormat::Rewarded)
            events.rewardEarned = [alive = alive_, &ad, load = ad.token] {
                AdmobMainThread::Run([alive, &ad, load] {
                    if (!*alive) return;
                    if (ad.token == load) return Run(ad.onRewardReceived, "[PAGAdsManager] a caller's reward action");
                    // The network may tell of the reward a moment after the close: it still counts then.
                    if (ad.closingToken == load)
                        Run(std::exchange(ad.lateReward, {}), "[PAGAdsManager] a caller's reward action");
                });
            };
        events.dismissed = OnMain<>(ad.token, [this, &ad] {
            const Action hidden = ad.onHidden;
            // Has to come before the callbacks are emptied, since it copies onRewardReceived, and
            // before LoadFullScreen, which would otherwise destroy the closed ad and raise the
            // token recorded here.
            if (ad.format == DirectAdFormat::Rewarded) KeepForLateReward(ad);
            ad.onRewardReceived = ad.onDisplayFailed = ad.onHidden = ad.onDisplayed = {};
            Run(hidden, "[PAGAdsManager] a caller's close action");
            LoadFullScreen(ad);
        });
        events.revenueReturned = OnMain<DirectRevenueEntry>(ad.token, [this, &ad](DirectRevenueEntry entry) {
            LogRevenue(ad.revenueFormat, ad.adType, entry, ad.where);
        });
        // Each request carries the player's answer: not personalised after a refusal.
        Sdk().SetPersonalizedAds(IConsent::Current().PersonalisedAllowed());
        ad.ad->Load({});
    });
}

// Moves the closed ad out of the record, so the reload that follows finds ad.ad null and leaves
// the old ad alive. One kept from an earlier close is dropped first, so at most one is held.
void PAGAdsManager::KeepForLateReward(FullScreen& ad) {
    ForgetClosing(ad);
    ad.closing = std::exchange(ad.ad, nullptr);
    ad.closingToken = ad.token;
    ad.lateReward = ad.onRewardReceived;
    const int closed = ad.token;
    DelayCall(LateRewardSeconds, [this, &ad, closed] {
        // If another ad has closed in the meantime, closingToken has moved on, and the newer ad is
        // left to its own timer.
        if (ad.closingToken == closed) ForgetClosing(ad);
    });
}

void PAGAdsManager::ForgetClosing(FullScreen& ad) {
    if (ad.closing) Guarded("[PAGAdsManager] destroying an ad", [&] { ad.closing->Destroy(); });
    ad.closing.reset();
    // Matches no load, since their tokens count up from 1.
    ad.closingToken = -1;
    ad.lateReward = {};
}

// The banner's counterpart of LoadFullScreen, which also serves to hide it: calling this while a
// banner is up destroys that banner and resets the state of its show.
void PAGAdsManager::LoadBanner() {
    if (!_initSuccess) return;
    if (_bannerAd) Guarded("[PAGAdsManager] destroying the banner", [&] { _bannerAd->Destroy(); });
    _bannerAd.reset();
    _bannerShowing = false;
    _shownBannerEcpm = 0;
    bannerFilled_ = false;
    ++bannerToken_;
    Guarded("[PAGAdsManager] loading the banner", [&] {
        _bannerAd = Sdk().CreateAd(DirectAdFormat::Banner, Banner320X50SlotId);
        DirectAd::Events& events = _bannerAd->events;
        events.loaded = OnMain<>(bannerToken_, [this] {
            bannerFilled_ = true;
            MediationLog::Log(fmt::format("{}[Banner] loaded, eCPM = {}", TAG, ParseEcpm(_bannerAd->RevenueInfo())));
        });
        events.loadFailed = OnMain<int, std::string>(bannerToken_, [this](int code, std::string message) {
            MediationLog::Warning(fmt::format("{}[Banner] load failed, code = {}, msg = {}", TAG, code, message));
            const int load = bannerToken_;
            DelayCall(RetryLoadDelay, [this, load] {
                if (bannerToken_ == load) LoadBanner();
            });
        });
        events.showed = OnMain<>(bannerToken_, [] { MediationLog::Log(fmt::format("{}[Banner] showed", TAG)); });
        events.showFailed = OnMain<int, std::string>(bannerToken_, [this](int code, std::string message) {
            MediationLog::Warning(fmt::format("{}[Banner] show failed, code = {}, msg = {}", TAG, code, message));
            _bannerShowing = false;
            _shownBannerEcpm = 0;
            OnBannerShowFailed.RaiseGuarded("[PAGAdsManager] the banner's show failure");
            // A banner shown again in the meantime, or loaded anew, stays as it is.
            const int load = bannerToken_;
            DelayCall(RetryLoadDelay, [this, load] {
                if (bannerToken_ == load && !_bannerShowing) LoadBanner();
            });
        });
        events.revenueReturned = OnMain<DirectRevenueEntry>(
            bannerToken_, [this](DirectRevenueEntry entry) { LogRevenue("banner", AdType::Banner, entry, "default"); });
        Sdk().SetPersonalizedAds(IConsent::Current().PersonalisedAllowed());
        // The position given here is only a start; ShowBanner sets the wanted one before it shows.
        _bannerAd->Load({.width = BannerWidth, .height = BannerHeight, .top = false});
    });
}

// ---- Showing ----

void PAGAdsManager::ShowRewarded(Action onRewardReceived, Action onDisplayFailed, Action onHidden,
                                 const std::string& adsWhere, Action onDisplayed) {
    if (!IsRewardedReady()) return Run(onDisplayFailed, "[PAGAdsManager] a caller's failure action");
    rewarded_.onRewardReceived = std::move(onRewardReceived);
    rewarded_.onDisplayFailed = std::move(onDisplayFailed);
    rewarded_.onHidden = std::move(onHidden);
    ShowFullScreen(rewarded_, adsWhere, std::move(onDisplayed));
}

void PAGAdsManager::ShowInterstitial(Action onHidden, Action onDisplayFailed, const std::string& adsWhere,
                                     Action onDisplayed) {
    if (!IsInterstitialReady()) return Run(onDisplayFailed, "[PAGAdsManager] a caller's failure action");
    interstitial_.onHidden = std::move(onHidden);
    interstitial_.onDisplayFailed = std::move(onDisplayFailed);
    ShowFullScreen(interstitial_, adsWhere, std::move(onDisplayed));
}

void PAGAdsManager::ShowFullScreen(FullScreen& ad, const std::string& adsWhere, Action onDisplayed) {
    ad.onDisplayed = std::move(onDisplayed);
    ad.where = adsWhere;
    // Left true, this would make a readiness check during the show take the ad for an expired one,
    // and the reload would destroy it on screen.
    ad.filled = false;  // spent by the show, not expired
    MediationLog::Log(
        fmt::format("{}{} Show, where = {}, eCPM = {}", TAG, ad.word, adsWhere, ParseEcpm(ad.ad->RevenueInfo())));
    // Held here: a failure reported inside the call replaces the wrapper's ad.
    const std::shared_ptr<DirectAd> shown = ad.ad;
    shown->Show();
}

void PAGAdsManager::ClearRewardedCallbacks() {
    rewarded_.onRewardReceived = rewarded_.onDisplayFailed = rewarded_.onHidden = rewarded_.onDisplayed = {};
}

void PAGAdsManager::ClearInterstitialCallbacks() {
    interstitial_.onHidden = interstitial_.onDisplayFailed = interstitial_.onDisplayed = {};
}

void PAGAdsManager::ShowBanner(bool isTop) {
    if (_bannerShowing || !IsBannerReady()) return;
    _shownBannerEcpm = ParseEcpm(_bannerAd->RevenueInfo());
    // A listener of OnBannerShowFailed may call LoadBanner inside Show, which lets go of
    // _bannerAd. This copy keeps the object alive until the call returns.
    const std::shared_ptr<DirectAd> banner = _bannerAd;
    banner->SetBannerPosition(isTop);
    MediationLog::Log(fmt::format("{}[Banner] Show, isTop = {}, eCPM = {}", TAG, isTop, _shownBannerEcpm));
    // Showing first: a failure reported inside the call finds it set, and clears it.
    _bannerShowing = true;
    banner->Show();
}

void PAGAdsManager::HideBanner() {
    if (!_bannerShowing) return;
    MediationLog::Log(fmt::format("{}[Banner] Hide (destroy + reload)", TAG));
    LoadBanner();
}

// ---- Revenue ----

void PAGAdsManager::LogRevenue(const std::string& adFormat, AdType adType,
                               const std::optional<DirectRevenueEntry>& entry, const std::string& placement) {
    if (!entry) return;
    const double revenue = RevenueOf(*entry);
    const std::string currency = entry->currency.empty() ? std::string(DefaultCurrency) : entry->currency;
    const std::string network = entry->adnName.empty() ? std::string(DefaultNetwork) : entry->adnName;
    MediationLog::Log(fmt::format("{}[Revenue] format = {}, network = {}, revenue = {} {}, placement = {}", TAG,
                                  adFormat, network, revenue, currency, placement));
    // The two calls take their values in a different order: revenue comes before the network for a
    // banner, and after the mediation's name otherwise. Only the second one gets the level.
    Guarded("[PAGAdsManager] the analytics of revenue", [&] {
        if (adType == AdType::Banner)
            BannerLogStatistic::Instance().Log(placement, entry->precision, entry->country, revenue, network,
                                               kMediation, 0.0);
        else
            LogLumetrix::LogAds(CurrentLevel(), adType, placement, entry->precision, entry->country, network,
                                kMediation, revenue, 0.0);
    });
    VesparMediation::LogFirebase(VesparMediationConstant::AD_IMPRESSION, {{"ad_platform", std::string(kMediation)},
                                                                          {"ad_source", network},
                                                                          {"ad_unit_id", entry->adUnit},
                                                                          {"ad_format", adFormat},
                                                                          {"currency", currency},
                                                                          {"value", revenue}});
    Guarded("[PAGAdsManager] the attribution of revenue", [&] {
        IAttribution::Current().SendAdRevenue(
            {.network = network,
             .mediation = kAttributionMediation,
             .currency = currency,
             .revenue = revenue,
             .values = {{"ad_unit", entry->adUnit}, {"ad_type", adFormat}, {"placement", placement}}});
    });
}

// Timers are not cancelled. The alive check is what lets callers capture this and a record by
// reference; whether the action is still wanted, as after a newer load, is for the action itself
// to check.
void PAGAdsManager::DelayCall(float delay, Action action) {
    Guarded("[PAGAdsManager] starting a timer", [&] {
        VGameObj::Instance().After(WaitRealSeconds(delay), [alive = alive_, action = std::move(action)] {
            if (*alive && action) action();
        });
    });
}

}  // namespace lanehop
