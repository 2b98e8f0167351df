/*
 * Drives the bidding network from start to teardown: configuration and runner first, then one
 * manager per full-screen format, then the network itself. Primary loads reach a manager through
 * the main thread and become floor requests to its pool; those that come before the network is up
 * are kept and replayed once it answers. The three start flags keep each stage from running twice,
 * and the loss of the runner clears them with the managers, so that a later Initialize builds
 * everything again. Callbacks and stages run one by one behind a guard that logs an exception and
 * lets the next go on.
 */
#include "ads/admob/admob_mediation.h"

#include <cmath>

#include "ads/admob/admob_main_thread.h"
#include "ads/mediation_log.h"
#include "engine/scene/scenes.h"

namespace lanehop::Vespar::Admob {
namespace {

// An empty action is a valid argument and does nothing, so callers pass optional callbacks on
// unchecked.
void SafeRun(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
    }
}

}  // namespace

AdmobFullscreenAds::AdmobFullscreenAds(Handle<AdmobMediationRunner> runner, AdmobAdFormat format)
    : format_(format),
      settings_(std::make_shared<AdmobBidSettings>(AdmobBidSettings{.format = format})),
      logTag_(format == AdmobAdFormat::Interstitial ? "AdmobInterstitial" : "AdmobRewarded") {
    // The pool makes its ads through this factory, which fixes the ad class by format. Each ad
    // shares the one settings object, read-only.
    pool_ = std::make_shared<AdmobBidPool>(
        [runner, settings = std::shared_ptr<const AdmobBidSettings>(settings_), format](
            const std::string& key, const std::string& adUnitId, bool isDefault) -> std::shared_ptr<AdmobBidAd> {
            if (format == AdmobAdFormat::Interstitial)
                return std::make_shared<AdmobBidInterstitialAd>(runner, adUnitId, key, isDefault, settings);
            return std::make_shared<AdmobBidRewardedAd>(runner, adUnitId, key, isDefault, settings);
        });
    // The factory needs the settings before the pool exists, so the pool is entered afterwards;
    // ads see it because they share the same object.
    settings_->pool = pool_;
}

// After an explicit Dispose this disposes the pool a second time, as happens when the runner goes,
// so the pool's Dispose has to bear repeated calls.
AdmobFullscreenAds::~AdmobFullscreenAds() { pool_->Dispose(); }

std::string AdmobFullscreenAds::DefaultAdUnitId() const { return AdmobRemoteConfigStore::GetDefaultAdId(format_); }

double AdmobFullscreenAds::BestAvailableRevenue() { return pool_->BestRevenue(); }

bool AdmobFullscreenAds::IsReady() { return pool_->HasAd(); }

bool AdmobFullscreenAds::ShowBest(std::string where, std::function<void()> onReward, std::function<void()> onHidden,
                                  std::function<void()> onFail, std::function<void()> onDisplayed) {
    const auto best = pool_->Best();
    if (!best) return false;
    best->Show(std::move(where), std::move(onReward), std::move(onHidden), std::move(onFail), std::move(onDisplayed));
    return true;
}

void AdmobFullscreenAds::Show(std::string where, std::function<void()> onCompleted, std::function<void()> onFailed) {
    // Checked before the flow begins, so a show without an ad reports failure and opens no flow.
    if (!IsReady()) return SafeRun(onFailed);
    AdmobMediationHooks::BeginAdFlow();
    struct Flow {
        bool rewardEarned = false, finished = false;
    };
    // Shared by the callbacks, which can run long after Show has returned.
    auto flow = std::make_shared<Flow>();
    const bool needsReward = format_ == AdmobAdFormat::Rewarded;
    auto finish = [flow, onCompleted, onFailed](bool success) {
        // The first outcome wins. Later ones are ignored, so one BeginAdFlow gets one EndAdFlow
        // and the caller hears one result.
        if (std::exchange(flow->finished, true)) return;
        // The flow is closed before the caller hears of it, so a callback that starts another show
        // does not nest two flows.
        AdmobMediationHooks::EndAdFlow();
        SafeRun(success ? onCompleted : onFailed);
    };
    // Hiding a rewarded ad counts as completed only if the reward came first; hiding an
    // interstitial is enough by itself.
    const bool shown = ShowBest(
        std::move(where), [flow] { flow->rewardEarned = true; },
        [flow, finish, needsReward] { finish(flow->rewardEarned || !needsReward); }, [finish] { finish(false); });
    // Covers the case that the ready ad is gone between IsReady and ShowBest: the flow already
    // begun still has to end.
    if (!shown) finish(false);
}

void AdmobFullscreenAds::OnSdkInitialized() {
    sdkReady_ = true;
    if (const std::string id = DefaultAdUnitId(); !id.empty()) pool_->LoadDefault(id);
    // The exchange empties the map before the first request, so each stored revenue is replayed
    // once.
    for (const auto& [unit, revenue] : std::exchange(pendingRevenueUsd_, {})) RequestFloorLadder(unit, revenue);
}

void AdmobFullscreenAds::RequestFloorLadder(const std::string& externalAdUnitId, double revenueUsd) {
    auto variants = AdmobRemoteConfigStore::GetConfig(format_).BuildFloorVariants();
    if (!variants.empty()) pool_->RequestFloor(externalAdUnitId, revenueUsd, std::move(variants));
}

void AdmobFullscreenAds::OnRemoteConfigChanged() {
    // Nothing to reload yet: OnSdkInitialized reads the configuration that is current by then.
    if (!sdkReady_) return;
    if (const std::string id = DefaultAdUnitId(); !id.empty()) pool_->LoadDefault(id);
}

void AdmobFullscreenAds::OnExternalAdLoaded(const std::string& externalAdUnitId, double revenueUsd) {
    // The default unit is topped up on any primary load, even one whose revenue is rejected below.
    if (sdkReady_) pool_->TopUpDefault(DefaultAdUnitId());
    // The negated comparison also turns away NaN, which a plain "<= 0" would let through.
    if (!(revenueUsd > 0) || !std::isfinite(revenueUsd)) return;
    if (sdkReady_) return RequestFloorLadder(externalAdUnitId, revenueUsd);
    double& pending = pendingRevenueUsd_[externalAdUnitId];
    // A new entry starts at 0, so loads at 0.010, 0.012 and 0.008 leave 0.012.
    pending = std::max(pending, revenueUsd);
}

void AdmobFullscreenAds::RecordExternalImpression(double revenueUsd, int precision) {
    if (!std::isfinite(revenueUsd) || revenueUsd < 0) return;
    // Fixed notation keeps small values free of an exponent. 0.0125 gives "0.01250000" and is cut
    // to "0.0125"; 10 gives "10.00000000", where the point stops the loop before it reaches the
    // zero of "10".
    std::string value = fmt::format("{:.8f}", revenueUsd);
    while (value.back() == '0') value.pop_back();
    // A whole number is left with a bare point: "2." becomes "2".
    if (value.back() == '.') value.pop_back();
    pool_->RecordExternalImpression(value, std::to_string(precision));
}

void AdmobFullscreenAds::Dispose() { pool_->Dispose(); }

void AdmobMediation::Initialize(std::function<void()> onInitialized) {
    // Registered before the repeat check, so a second Initialize still gets its callback heard.
    AddOnSdkInitialized(std::move(onInitialized));
    if (std::exchange(initializeRequested_, true)) return;
    // Must come before TryStartSdk, which starts nothing unless the loaded configuration names an
    // ad unit.
    SafeRun(AdmobRemoteConfigStore::Reload);
    const auto runner = EnsureRunner();
    interstitial_ = std::make_unique<AdmobFullscreenAds>(runner, AdmobAdFormat::Interstitial);
    rewarded_ = std::make_unique<AdmobFullscreenAds>(runner, AdmobAdFormat::Rewarded);
    TryStartSdk();
}

void AdmobMediation::AddOnSdkInitialized(std::function<void()> callback) {
    if (!callback) return;
    if (sdkInitialized_) return SafeRun(callback);
    onSdkInitialized_.push_back(std::move(callback));
}

void AdmobMediation::TryStartSdk() {
    // May be called repeatedly: a start refused for want of an ad unit is tried again by
    // RefreshRemoteConfig.
    if (!initializeRequested_ || sdkInitStarted_ || !AdmobRemoteConfigStore::HasAnyAdUnit()) return;
    sdkInitStarted_ = true;
    try {
        // Its answer comes on the network's thread: the main thread hears it.
        IBiddingAdsSdk::Current().Initialize([] { AdmobMainThread::Run(OnInitializationComplete); });
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
    }
}

void AdmobMediation::OnInitializationComplete() {
    // Drops a second answer, and one that arrives after the runner's end has withdrawn the
    // request.
    if (sdkInitialized_ || !initializeRequested_) return;
    // Set before the callbacks run, so one that adds another callback has it run at once instead
    // of queued.
    sdkInitialized_ = true;
    if (interstitial_) SafeRun([] { interstitial_->OnSdkInitialized(); });
    if (rewarded_) SafeRun([] { rewarded_->OnSdkInitialized(); });
    // The managers have placed their first requests by now. The list is moved out, so the loop
    // does not walk a vector that a callback could change.
    for (const auto& callback : std::exchange(onSdkInitialized_, {})) SafeRun(callback);
}

void AdmobMediation::RefreshRemoteConfig() {
    SafeRun(AdmobRemoteConfigStore::Reload);
    // With the network not yet started, new settings may name the first ad unit; the managers then
    // load on its completion.
    if (!sdkInitStarted_) return SafeRun(TryStartSdk);
    if (interstitial_) SafeRun([] { interstitial_->OnRemoteConfigChanged(); });
    if (rewarded_) SafeRun([] { rewarded_->OnRemoteConfigChanged(); });
}

AdmobFullscreenAds* AdmobMediation::ManagerOf(AdmobAdFormat format) {
    if (format == AdmobAdFormat::Interstitial) return Interstitial();
    if (format == AdmobAdFormat::Rewarded) return Rewarded();
    return nullptr;
}

void AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat format, std::string externalAdUnitId, double revenueUsd) {
    // The action owns its copy of the id because it may wait for the next frame. The manager is
    // looked up when it runs, on the main thread, and a load for a manager gone by then is
    // dropped.
    AdmobMainThread::Run([format, externalAdUnitId = std::move(externalAdUnitId), revenueUsd] {
        if (auto* manager = ManagerOf(format)) manager->OnExternalAdLoaded(externalAdUnitId, revenueUsd);
    });
}

void AdmobMediation::RecordExternalImpression(AdmobAdFormat format, double revenueUsd, int precision) {
    // Finds the manager on the calling thread, without the hand-over of NotifyExternalAdLoaded, so
    // it belongs on the main thread.
    SafeRun([&] {
        if (auto* manager = ManagerOf(format)) manager->RecordExternalImpression(revenueUsd, precision);
    });
}

void AdmobMediation::ReportMetaMediationImpression(AdmobAdFormat format, double admobRevenueUsd,
                                                   double externalRevenueUsd, std::string where) {
    AdmobMediationHooks::MetaMediationImpression({.format = format,
                                                  .admobRevenue = admobRevenueUsd,
                                                  .externalRevenue = externalRevenueUsd,
                                                  .where = std::move(where)});
}

Handle<AdmobMediationRunner> AdmobMediation::EnsureRunner() {
    if (!runner_) runner_ = Scenes::PersistentRoot().AddChild(std::string(RunnerName)).Add<AdmobMediationRunner>();
    return runner_;
}

void AdmobMediation::OnRunnerDestroyed(AdmobMediationRunner* runner) {
    // The end of a stray runner must not tear down the managers that work with the current one.
    if (runner_ && runner != runner_.Get()) return;
    if (interstitial_) interstitial_->Dispose();
    if (rewarded_) rewarded_->Dispose();
    interstitial_.reset();
    rewarded_.reset();
    runner_ = {};
    // With all three down, the next Initialize passes its repeat check and a late answer from the
    // network is ignored.
    initializeRequested_ = sdkInitStarted_ = sdkInitialized_ = false;
    onSdkInitialized_.clear();
}

}  // namespace lanehop::Vespar::Admob
