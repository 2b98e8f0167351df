/*
 * Holds the one loader instance and moves it through its start: cached configuration first, then a
 * wait for the remote one, then the network's start, then the first loads. InitializeSdk runs the
 * wait as a routine, StartSdk hands the ad unit ids to the network, and OnSdkInitialized opens the
 * gate that LoadInterstitial, LoadRewardedAd and later configurations check through
 * sdkInitialized_. Network callbacks go through the main-thread helper to the pool of their
 * format, which keeps each unit's state. A show picks a ready unit, marks it in its pool, and then
 * asks the network.
 */
#include "ads/multi_call_max.h"

#include <algorithm>

#include "ads/admob/admob_main_thread.h"
#include "ads/max_ad_unit_config.h"
#include "ads/mediation_log.h"
#include "engine/base/time.h"
#include "engine/routine/routine.h"
#include "sdk/host/v_game_obj.h"

namespace lanehop {
namespace {

constexpr const char* kDisableB2B = "disable_b2b_ad_unit_ids";
constexpr const char* kDisableRetries = "disable_auto_retries";
constexpr const char* kTrue = "true";

// Owns the instance. It is a pointer and not a plain static object, so that Reset can destroy the
// loader and the next Instance call can build a new one.
std::unique_ptr<MultiCallMax>& Slot() {
    static std::unique_ptr<MultiCallMax> instance;
    return instance;
}

IMediationSdk& Sdk() { return IMediationSdk::Current(); }

}  // namespace

MultiCallMax& MultiCallMax::Instance() {
    if (!Slot()) {
        // The slot is filled before the wiring below, so code reached from the wiring that calls
        // Instance again gets this loader and does not build a second one. The constructor is
        // private, hence reset with new.
        Slot().reset(new MultiCallMax());
        MultiCallMax& loader = *Slot();
        Guarded("[MultiCallMax] applying the cached configuration", [&] {
            // Builds the pools from the configuration at hand without loading, since the network
            // may not be up yet.
            loader.ApplyConfig(false);
            // The listener holds a plain reference to the loader; it stays valid because the
            // destructor runs the remover pushed on the next line.
            const int id = MaxRemoteConfigWatcher::AddListener([&loader] { loader.OnConfigUpdatedFromNet(); });
            loader.unsubscribe_.push_back([id] { MaxRemoteConfigWatcher::RemoveListener(id); });
        });
        Guarded("[MultiCallMax] subscribing interstitial callbacks",
                [&] { loader.Subscribe(*loader.interstitial_, false); });
        Guarded("[MultiCallMax] subscribing rewarded callbacks", [&] { loader.Subscribe(*loader.rewarded_, true); });
        Guarded("[MultiCallMax] subscribing the start of the network", [&] {
            // The handler may be queued for the main thread and run after Reset. The copied flag
            // outlives the loader, and the reference is used after the flag has been found true.
            const int id = Sdk().OnSdkInitializedEvent.Add([alive = loader.alive_, &loader] {
                Vespar::Admob::AdmobMainThread::Run([alive, &loader] {
                    if (*alive) loader.OnSdkInitialized();
                });
            });
            loader.unsubscribe_.push_back(Sdk().OnSdkInitializedEvent.Remover(id));
            // Covers a network that was up before the subscription, whose event may already have
            // passed. OnSdkInitialized ignores a second call, so the event arriving as well does
            // no harm.
            if (Sdk().IsInitialized()) loader.OnSdkInitialized();
        });
    }
    return *Slot();
}

void MultiCallMax::Reset() { Slot().reset(); }

MultiCallMax::MultiCallMax() {
    // The pool gets its network calls as three functions: load, ask whether ready, set a
    // parameter. It thereby stays the same class for both formats. It must be owned by a
    // shared_ptr, because Subscribe and the pool's timers take weak pointers to it.
    interstitial_ = std::make_shared<MultiCallMaxPool>(
        AdType::Interstitial, [](const std::string& unit) { Sdk().LoadInterstitial(unit); },
        [](const std::string& unit) { return Sdk().IsInterstitialReady(unit); },
        [](const std::string& unit, std::string key, std::string value) {
            Sdk().SetInterstitialExtraParameter(unit, std::move(key), std::move(value));
        });
    rewarded_ = std::make_shared<MultiCallMaxPool>(
        AdType::Reward, [](const std::string& unit) { Sdk().LoadRewardedAd(unit); },
        [](const std::string& unit) { return Sdk().IsRewardedAdReady(unit); },
        [](const std::string& unit, std::string key, std::string value) {
            Sdk().SetRewardedAdExtraParameter(unit, std::move(key), std::move(value));
        });
}

MultiCallMax::~MultiCallMax() {
    *alive_ = false;
    // The flag is already false here, so a queued start handler or the waiting routine that wakes
    // later leaves without touching the members.
    for (const auto& unsubscribe : unsubscribe_) Guarded("[MultiCallMax] unsubscribing", unsubscribe);
}

SdkEvent<AdType, std::string, double>& MultiCallMax::OnAdLoadedWithRevenue() {
    static SdkEvent<AdType, std::string, double> event;
    return event;
}

void MultiCallMax::Subscribe(MultiCallMaxPool& pool, bool rewarded) {
    MediationFormatEvents& events = rewarded ? Sdk().Rewarded : Sdk().Interstitial;
    const std::weak_ptr<MultiCallMaxPool> weak = pool.weak_from_this();
    // The pool may be gone with its loader by the time a late callback runs on it.
    // The network calls back on the main thread; one switched to a worker for a test still reaches the pool there.
    const auto on = [weak](auto handler) {
        // Makes a network handler out of a pool handler. The arguments arrive as references and
        // are captured as copies, since the work may run after the network's call has returned.
        return [weak, handler](const auto&... args) {
            Vespar::Admob::AdmobMainThread::Run([weak, handler, args...] {
                if (const auto pool = weak.lock()) handler(*pool, args...);
            });
        };
    };
    // Keeps a remover for each subscription, which the destructor runs.
    const auto keep = [this](auto& event, int id) { unsubscribe_.push_back(event.Remover(id)); };
    keep(events.loaded,
         events.loaded.Add(on([](MultiCallMaxPool& p, const std::string& unit, const MediationAdInfo& info) {
             // OnLoaded answers false for an unknown unit, for one that is on show, and for a
             // cached ad already announced; listeners then hear nothing.
             if (!p.OnLoaded(unit, &info)) return;
             OnAdLoadedWithRevenue().Raise(p.Type(), unit, info.revenue);
         })));
    keep(events.loadFailed,
         events.loadFailed.Add(on([](MultiCallMaxPool& p, const std::string& unit, const MediationErrorInfo& error) {
             p.OnLoadFailed(unit, error);
         })));
    keep(events.displayed, events.displayed.Add(on([](MultiCallMaxPool& p, const std::string& unit,
                                                      const MediationAdInfo&) { p.OnDisplayed(unit); })));
    keep(events.displayFailed,
         events.displayFailed.Add(on([](MultiCallMaxPool& p, const std::string& unit, const MediationErrorInfo&,
                                        const MediationAdInfo&) { p.OnDisplayFailed(unit); })));
    keep(events.revenuePaid, events.revenuePaid.Add(on([](MultiCallMaxPool& p, const std::string& unit,
                                                          const MediationAdInfo&) { p.OnRevenuePaid(unit); })));
    keep(events.hidden, events.hidden.Add(on([](MultiCallMaxPool& p, const std::string& unit, const MediationAdInfo&) {
        p.OnHidden(unit);
    })));
    // Of the two infos, the second describes the fresh ad; the pool takes its price and network
    // name from that one.
    keep(events.expiredAdReloaded,
         events.expiredAdReloaded.Add(on([](MultiCallMaxPool& p, const std::string& unit, const MediationAdInfo&,
                                            const MediationAdInfo& fresh) { p.OnExpiredAdReloaded(unit, &fresh); })));
}

// An unknown number is logged and still passed on unchanged to both pools, which therefore always
// hold the same algorithm.
void MultiCallMax::SetAlgorithm(int algorithm) {
    if (algorithm != AlgorithmSimple && algorithm != AlgorithmDynamicFloor)
        MediationLog::Warning(fmt::format("[MultiCallMax] Remote config trả algorithm={0} không nhận ra ", algorithm) +
                              fmt::format("-> chạy như thuật toán {0}.", AlgorithmDynamicFloor));
    interstitial_->SetAlgorithm(algorithm);
    rewarded_->SetAlgorithm(algorithm);
}

// Splits the parsed list by format and gives each pool its part. With startLoads false, or before
// the network is up, it stops after updating the pools, and OnSdkInitialized does the rest.
void MultiCallMax::ApplyConfig(bool startLoads) {
    const MaxAdUnitConfigData parsed = MaxAdUnitConfigParser::Parse(MaxRemoteConfigWatcher::AdUnitJson());
    std::vector<MaxAdUnitConfig> inters, rewardeds;
    std::set<std::string> met;
    for (const MaxAdUnitConfig& entry : parsed.datas) {
        // The set spans both formats: a unit listed as interstitial and again as rewarded stays
        // with whichever entry comes first, so that two pools never load one id.
        if (!met.insert(entry.adUnitId).second) {
            MediationLog::Warning("[MultiCallMax] Ad unit '" + entry.adUnitId + "' khai báo trùng -> bỏ phần tử sau.");
            continue;
        }
        (entry.isRewarded ? rewardeds : inters).push_back(entry);
    }
    // An empty list keeps the current algorithm, just as the pools keep their units when given no
    // entries.
    if (!parsed.datas.empty()) SetAlgorithm(parsed.algorithm);
    const std::vector<std::string> newInters = interstitial_->ApplyConfig(inters);
    const std::vector<std::string> newRewardeds = rewarded_->ApplyConfig(rewardeds);
    if (!startLoads || !sdkInitialized_) return;
    // New units alone need the parameter here; those known at the start got it in
    // OnSdkInitialized. It must precede StartLoading, because the pools time their own retries.
    for (const std::string& id : newInters) Sdk().SetInterstitialExtraParameter(id, kDisableRetries, kTrue);
    for (const std::string& id : newRewardeds) Sdk().SetRewardedAdExtraParameter(id, kDisableRetries, kTrue);
    interstitial_->StartLoading();
    rewarded_->StartLoading();
}

void MultiCallMax::OnConfigUpdatedFromNet() {
    // Set before applying, so the waiting routine in InitializeSdk ends on its next turn however
    // the update goes.
    remoteConfigApplied_ = true;
    Guarded("[MultiCallMax] applying the remote configuration", [&] { ApplyConfig(true); });
}

void MultiCallMax::AddOnSdkInitialized(std::function<void()> callback) {
    if (!callback) return;
    // After the start the callback runs inside this call, before it returns to the caller.
    if (sdkInitialized_) return callback();
    onSdkInitialized_.push_back(std::move(callback));
}

// The set drops repeats. StartSdk reads it when the network is started, so an id has to be
// registered before then to be part of the start.
void MultiCallMax::SetIdBanner(const std::string& id) {
    if (!id.empty()) hashBanner_.insert(id);
}

void MultiCallMax::SetIdAppOpen(const std::string& id) {
    if (!id.empty()) hashAppOpen_.insert(id);
}

void MultiCallMax::InitializeSdk(std::function<void()> onInitialized, float remoteConfigTimeout) {
    AddOnSdkInitialized(std::move(onInitialized));
    // A later call still has its callback queued or run by the line above, but its timeout is not
    // used.
    if (std::exchange(initializeRequested_, true)) return;
    if (Sdk().IsInitialized()) return;
    // Polls once a frame until the configuration is applied, the download fails, the grace runs
    // out or the deadline passes. With a timeout of 10, a download seen done at 2 s and no update
    // following, the start comes at about 3 s. A negative timeout counts as 0 and skips the wait.
    VGameObj::Instance().StartRoutine(
        [this, alive = alive_, timeout = std::max(remoteConfigTimeout, 0.0f)]() -> Routine {
            const double deadline = Time::RealNow() + timeout;
            std::optional<double> succeededAt;
            // The flag is tested first, because the loader may have been destroyed during the last
            // frame and the next operand reads a member.
            while (*alive && !remoteConfigApplied_ && Time::RealNow() < deadline) {
                const ExecState download = VesparConfig::UpdateFromNet();
                if (download == ExecState::Failed) break;
                if (download == ExecState::Succeed) {
                    // A finished download does not yet mean an applied configuration. The first
                    // sight of success starts the grace, within which the listener can set
                    // remoteConfigApplied_.
                    if (!succeededAt)
                        succeededAt = Time::RealNow();
                    else if (Time::RealNow() - *succeededAt >= ConfigApplyGrace)
                        break;
                }
                co_await NextFrame();
            }
            if (*alive) StartSdk();
        });
}

// Takes the latest configuration, collects the ids, sets the parameter that has to be in place
// beforehand, and starts the network last. Loading waits for OnSdkInitialized.
void MultiCallMax::StartSdk() {
    Guarded("[MultiCallMax] applying the configuration", [&] { ApplyConfig(false); });
    std::vector<std::string> ids;
    std::vector<std::string> fullScreen;
    Guarded("[MultiCallMax] collecting the ad units", [&] {
        // Two lists are built: fullScreen holds interstitial and rewarded ids and feeds the
        // parameter below, while ids adds banner and app-open units for the start itself. Both are
        // free of repeats.
        fullScreen = interstitial_->AdUnitIds();
        for (const std::string& id : rewarded_->AdUnitIds())
            if (std::ranges::find(fullScreen, id) == fullScreen.end()) fullScreen.push_back(id);
        ids = fullScreen;
        for (const auto* set : {&hashBanner_, &hashAppOpen_})
            for (const std::string& id : *set)
                if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    });
    Guarded("[MultiCallMax] the parameters before the start", [&] {
        // Joins with commas and no trailing one: units a and b give "a,b". With no full-screen
        // unit the parameter is left unset.
        std::string joined;
        for (const std::string& id : fullScreen) joined += (joined.empty() ? "" : ",") + id;
        if (!joined.empty()) Sdk().SetExtraParameter(kDisableB2B, joined);
    });
    Guarded("[MultiCallMax] starting the network", [&] { Sdk().InitializeSdk(ids); });
}

void MultiCallMax::OnSdkInitialized() {
    // The flag is raised before anything else, so callbacks run below already see the network as
    // started and their load requests are accepted.
    if (std::exchange(sdkInitialized_, true)) return;
    Guarded("[MultiCallMax] the parameters after the start", [&] {
        for (const std::string& id : interstitial_->AdUnitIds())
            Sdk().SetInterstitialExtraParameter(id, kDisableRetries, kTrue);
        for (const std::string& id : rewarded_->AdUnitIds())
            Sdk().SetRewardedAdExtraParameter(id, kDisableRetries, kTrue);
    });
    // The queue is emptied before the callbacks run. A callback that registers another finds
    // sdkInitialized_ true and has it run at once, so the list being walked does not change.
    const auto waiting = std::exchange(onSdkInitialized_, {});
    Guarded("[MultiCallMax] the callbacks of the start", [&] {
        for (const auto& callback : waiting) callback();
    });
    Guarded("[MultiCallMax] loading rewarded ads", [&] { rewarded_->StartLoading(); });
    Guarded("[MultiCallMax] loading interstitials", [&] { interstitial_->StartLoading(); });
    Guarded("[MultiCallMax] starting the native ads", [] {
        if (const auto& start = NativeAdsStart()) start();
    });
}

// Hands out a reference, so the start-up assigns its function through it. It must be set before
// OnSdkInitialized runs, which reads it once.
std::function<void()>& MultiCallMax::NativeAdsStart() {
    static std::function<void()> start;
    return start;
}

// Each pool answers -1 when nothing is ready, so the result is -1 when both are empty; 0.012 and
// 0.020 give 0.020.
double MultiCallMax::GetBestRewardedShowRevenue() const {
    return std::max(rewarded_->BestRevenue(), interstitial_->BestRevenue());
}

void MultiCallMax::LoadInterstitial() {
    // Before the start the request is dropped, not queued, as OnSdkInitialized loads both pools
    // itself.
    if (sdkInitialized_) interstitial_->StartLoading();
}

void MultiCallMax::LoadRewardedAd() {
    if (sdkInitialized_) rewarded_->StartLoading();
}

namespace {

/// The rewarded unit, unless an interstitial pays strictly more.
bool PrefersRewarded(const MaxAdUnit* r, const MaxAdUnit* i) { return !i || (r && r->eCpm >= i->eCpm); }

}  // namespace

void MultiCallMax::ShowRewardedVideo(const std::string& where) {
    MaxAdUnit* r = rewarded_->HighestReady();
    MaxAdUnit* i = interstitial_->HighestReady();
    if (!r && !i) return LoadRewardedAd();
    // At equal prices of 0.010 the rewarded unit is shown; an interstitial at 0.011 wins. The
    // check above leaves at least one unit, so the pointer used in either branch is not null.
    if (PrefersRewarded(r, i)) {
        rewarded_->BeginShow(*r);
        Sdk().ShowRewardedAd(r->adUnitId, where, {});
    } else {
        // The show is recorded in the pool that owns the unit, because the interstitial events
        // will report its display and close there. BeginShow precedes the network call so that
        // those reports find the unit in Showing.
        interstitial_->BeginShow(*i);
        Sdk().ShowInterstitial(i->adUnitId, {}, {});
    }
}

void MultiCallMax::ShowInterstitial() {
    MaxAdUnit* i = interstitial_->HighestReady();
    if (!i) return LoadInterstitial();
    interstitial_->BeginShow(*i);
    Sdk().ShowInterstitial(i->adUnitId, {}, {});
}

// Applies the same choice as ShowRewardedVideo and changes nothing. It asks for readiness anew, so
// it describes the coming show when called just before it. An exception becomes part of the text
// and does not reach the caller.
std::string MultiCallMax::DescribeRewardedShowPick() const {
    try {
        if (rewarded_->Count() == 0 && interstitial_->Count() == 0) return "(MAX chưa cấu hình ad unit nào)";
        MaxAdUnit* r = rewarded_->HighestReady();
        MaxAdUnit* i = interstitial_->HighestReady();
        if (!r && !i) return "(MAX không show gì — không ad unit nào đang ready, ShowRewardedVideo chỉ load lại)";
        if (PrefersRewarded(r, i)) return "MAX REWARDED " + rewarded_->DescribePick(r);
        return "MAX INTERSTITIAL (cross-show thay rewarded) " + interstitial_->DescribePick(i);
    } catch (const std::exception& failure) {
        return std::string("(lỗi đọc pick rewarded của Max: ") + failure.what() + ")";
    }
}

std::string MultiCallMax::DescribeInterstitialShowPick() const {
    try {
        if (interstitial_->Count() == 0) return "(MAX chưa cấu hình interstitial ad unit nào)";
        MaxAdUnit* i = interstitial_->HighestReady();
        if (!i) return "(MAX không show gì — không ad unit interstitial nào đang ready, ShowInterstitial chỉ load lại)";
        return "MAX INTERSTITIAL " + interstitial_->DescribePick(i);
    } catch (const std::exception& failure) {
        return std::string("(lỗi đọc pick interstitial của Max: ") + failure.what() + ")";
    }
}

}  // namespace lanehop
