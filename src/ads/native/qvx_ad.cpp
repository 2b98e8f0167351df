/*
 * Wraps one ad object of the native ad module, so that calls test readiness first and the module's
 * exceptions end as log lines. Control goes down through InitNative, SetNativeListener,
 * LoadNativeAd and ShowNativeAd, in that order, since the load and the show reuse the type, ratio
 * and style that InitNative stored. Answers come back through two listener proxies, which turn
 * each callback into an action on a static queue shared by all ads. The dispatcher component
 * drains that queue on the main thread, so without it no answer would arrive.
 */
#include "ads/native/qvx_ad.h"

#include <cmath>

#include "ads/mediation_log.h"
#include "engine/base/immortal.h"
#include "engine/scene/scenes.h"
#include "platform/native_ad_module.h"

namespace lanehop {
namespace {

Handle<QvxMainThreadDispatcher>& Dispatcher() { return Immortal<Handle<QvxMainThreadDispatcher>>(); }

std::string NameOf(QvxNativeAdType type) {
    switch (type) {
        case QvxNativeAdType::Native: return "Native";
        case QvxNativeAdType::NativeFakeClose: return "NativeFakeClose";
        case QvxNativeAdType::NativeCountdown: return "NativeCountdown";
        case QvxNativeAdType::Collapsible: return "Collapsible";
    }
    // A number cast to the enum that matches no case is logged as that number, so 9 gives "9".
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(QvxNativeAdRatio ratio) {
    switch (ratio) {
        case QvxNativeAdRatio::Any: return "Any";
        case QvxNativeAdRatio::Landscape: return "Landscape";
        case QvxNativeAdRatio::Portrait: return "Portrait";
        case QvxNativeAdRatio::Square: return "Square";
    }
    return std::to_string(static_cast<int>(ratio));
}

}  // namespace

/// Called on the module's threads: it only queues, and what it keeps is touched on the main thread alone.
class QvxAd::LoadProxy : public NativeLoadListener, public std::enable_shared_from_this<LoadProxy> {
public:
    LoadProxy(LoadCompleted completed, Action started, Paid paid)
        : completed_(std::move(completed)), started_(std::move(started)), paid_(std::move(paid)) {}

    void OnLoadingCompleted(int errorCode, std::string errorMessage) override {
        // The action holds the proxy by shared_ptr, so a callback queued just before the ad is
        // dropped still finds its targets alive. shared_from_this needs an owner, which is why the
        // proxies are made with make_shared.
        ExecuteOnMainThread([self = shared_from_this(), errorCode, message = std::move(errorMessage)] {
            self->completed_(errorCode, message);
        });
    }
    void OnLoadingStarted() override {
        ExecuteOnMainThread([self = shared_from_this()] { self->started_(); });
    }
    void OnAdPaid(std::string adSource, std::string adUnitId, std::int64_t valueMicros,
                  std::string currencyCode) override {
        ExecuteOnMainThread(
            [self = shared_from_this(), adSource = std::move(adSource), adUnitId = std::move(adUnitId), valueMicros,
             currencyCode = std::move(currencyCode)] { self->paid_(adSource, adUnitId, valueMicros, currencyCode); });
    }

private:
    LoadCompleted completed_;
    Action started_;
    Paid paid_;
};

// Made anew for each show, so a late close reaches the callback of its own show and not that of a
// later one.
class QvxAd::CompletedProxy : public NativeCompletedListener, public std::enable_shared_from_this<CompletedProxy> {
public:
    explicit CompletedProxy(Completed completed) : completed_(std::move(completed)) {}

    void OnAdCompleted(std::string errorMessage) override {
        ExecuteOnMainThread(
            [self = shared_from_this(), message = std::move(errorMessage)] { self->completed_(message); });
    }

private:
    Completed completed_;
};

void QvxMainThreadDispatcher::OnCreated() { MediationLog::Log("[QvxMainThreadDispatcher] created"); }
void QvxMainThreadDispatcher::OnUpdate() { QvxAd::ProcessQueue(); }
void QvxMainThreadDispatcher::OnDestroyed() { MediationLog::Log("[QvxMainThreadDispatcher] destroyed"); }

// The dispatcher comes first, since a refused show also answers through the queue. A module that
// throws or gives no ad leaves androidQvxAd_ null: the object still exists, and its calls are
// refused by IsAndroidReady.
QvxAd::QvxAd() {
    EnsureDispatcherExists();
    try {
        androidQvxAd_ = INativeAdModule::Current().CreateAd();
        if (androidQvxAd_)
            MediationLog::Log("[QvxAd] module ad created");
        else
            MediationLog::Error("[QvxAd] the module could not make its ad");
    } catch (const std::exception& failure) {
        MediationLog::Error(std::string("[QvxAd] the module could not make its ad: ") + failure.what());
    }
}

// Makes no DestroyNativeAd call: an owner that wants the module told must call Destroy before
// letting go.
QvxAd::~QvxAd() = default;

void QvxAd::EnsureDispatcherExists() {
    if (Dispatcher()) return;
    Dispatcher() = Scenes::PersistentRoot().AddChild("QvxMainThreadDispatcher").Add<QvxMainThreadDispatcher>();
    MediationLog::Log("[QvxAd] QvxMainThreadDispatcher created");
}

// The destroyed case is tested first because Destroy also clears androidQvxAd_: a late call is
// then a mere warning, while a null pointer on a live ad is logged as an error. The fallback is
// queued and not run here, so the caller's method returns before its callback runs, as with a real
// answer.
bool QvxAd::IsAndroidReady(std::string_view methodName, std::function<void()> fallback) {
    if (destroyed_) {
        MediationLog::Warning(fmt::format("[QvxAd] {}() ignored - instance already destroyed", methodName));
    } else if (!androidQvxAd_) {
        MediationLog::Error(fmt::format("[QvxAd] {}() failed - androidQvxAd is null", methodName));
    } else {
        return true;
    }
    if (fallback) ExecuteOnMainThread(std::move(fallback));
    return false;
}

std::string QvxAd::GetDebugSummary() const {
    return fmt::format("Type={}, Ratio={}, Style={}({}), AdUnitId={}, CountDown={}, DelayCountdown={}",
                       NameOf(nativeType_), NameOf(nativeRatio_), styleIndex_, DebugStyleName(), adUnitId_,
                       countDownSec_, delayForCountDown_);
}

void QvxAd::InitNative(QvxNativeAdType type, QvxNativeAdRatio ratio, std::string adUnitId, int countDownSec,
                       int styleIndex, std::int64_t delayForCountDown) {
    // Stored before the readiness test, so the debug getters answer even without a module. The
    // unit id is moved into its field, so the call below has to read adUnitId_ and not the emptied
    // parameter.
    nativeType_ = type;
    nativeRatio_ = ratio;
    adUnitId_ = std::move(adUnitId);
    countDownSec_ = countDownSec;
    styleIndex_ = styleIndex;
    delayForCountDown_ = delayForCountDown;
    if (!IsAndroidReady("InitNative")) return;
    try {
        // The template goes with the show.
        androidQvxAd_->InitNative(static_cast<int>(type), static_cast<int>(ratio), adUnitId_, countDownSec,
                                  delayForCountDown);
        MediationLog::Log("[QvxAd][Init] Android InitNative called. " + GetDebugSummary());
    } catch (const std::exception& failure) {
        MediationLog::Error(fmt::format("[QvxAd] InitNative({}) exception: {}", NameOf(nativeType_), failure.what()));
    }
}

void QvxAd::SetNativeListener(LoadCompleted onLoadingCompleted, Action onLoadingStarted, Paid onAdPaid) {
    if (!IsAndroidReady("SetNativeListener")) return;
    try {
        // The member keeps the proxy alive on this side; a second call replaces it. When the call
        // is refused above, the three callbacks are dropped and none of them runs.
        nativeLoadListenerProxy_ = std::make_shared<LoadProxy>(std::move(onLoadingCompleted),
                                                               std::move(onLoadingStarted), std::move(onAdPaid));
        androidQvxAd_->SetNativeListener(nativeLoadListenerProxy_);
        MediationLog::Log("[QvxAd] SetNativeListener() Android called");
    } catch (const std::exception& failure) {
        MediationLog::Error(std::string("[QvxAd] SetNativeListener() exception: ") + failure.what());
    }
}

// Turns US dollars for one impression into cents per thousand: 0.0004 x 1000 x 100 = 40, printed
// as "40.00" and cut to "40", while 0.0000125 gives 1.25 and stays "1.25". NaN, infinity, 0 and
// negatives give no floor.
std::optional<std::string> QvxAd::FormatBidFloorCents(double floorUsd) {
    if (!std::isfinite(floorUsd) || floorUsd <= 0) return std::nullopt;
    const double cents = floorUsd * _ImpressionsPerEcpm * _CentsPerUsd;
    // Below half of a hundredth of a cent, two decimals would print "0.00", a floor of nothing.
    if (cents < _MinBidFloorCents) return std::nullopt;
    std::string text = fmt::format("{:.2f}", cents);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

void QvxAd::LoadNativeAd(double floorUsd) {
    const std::optional<std::string> floor = FormatBidFloorCents(floorUsd);
    if (!IsAndroidReady("LoadNativeAd")) return;
    const int type = static_cast<int>(nativeType_), ratio = static_cast<int>(nativeRatio_);
    try {
        if (!floor) {
            androidQvxAd_->LoadNativeAd(type, ratio);
        } else {
            // The inner try covers the call with a floor alone: when it throws, the same type and
            // ratio are asked for again without one, and a second throw goes to the outer handler.
            try {
                androidQvxAd_->LoadNativeAd(type, ratio, floor);
            } catch (const std::exception& failure) {
                // A module too old for floors still loads.
                MediationLog::Error(
                    std::string("[QvxAd] LoadNativeAd có floor không gọi được (aar cũ?) -> load KHÔNG floor. ") +
                    failure.what());
                androidQvxAd_->LoadNativeAd(type, ratio);
            }
        }
        MediationLog::Log("[QvxAd][Load] Android LoadNativeAd called. rusd=" + floor.value_or("none") + ", " +
                          GetDebugSummary());
    } catch (const std::exception& failure) {
        MediationLog::Error(fmt::format("[QvxAd] LoadNativeAd({}) exception: {}", NameOf(nativeType_), failure.what()));
    }
}

void QvxAd::ShowNativeAd(Completed onAdCompleted, int openStorePosition, int closePosition,
                         std::optional<std::vector<int>> closePositionWeights) {
    // A refused show still ends, with an empty message, so a flow waiting on the completion goes
    // on.
    if (!IsAndroidReady("ShowNativeAd", [onAdCompleted] { onAdCompleted(""); })) return;
    try {
        // Copied, not moved, because the handler below needs the callback once more if the module
        // throws.
        nativeCompletedListenerProxy_ = std::make_shared<CompletedProxy>(onAdCompleted);
        std::optional<std::array<int, 4>> weights;
        // Any other count than four is passed as no weights, while the chosen closePosition still
        // goes along.
        if (closePositionWeights && closePositionWeights->size() == 4)
            weights = std::array{(*closePositionWeights)[0], (*closePositionWeights)[1], (*closePositionWeights)[2],
                                 (*closePositionWeights)[3]};
        MediationLog::Log(fmt::format(
            "[QvxAd][Layout] Android ShowNativeAd requested. {}, OpenStorePos={}({}), ClosePos={}({}), "
            "CloseWeights=[{}]",
            GetDebugSummary(), openStorePosition, QvxLayout::PositionName(openStorePosition), closePosition,
            QvxLayout::PositionName(closePosition), weights ? fmt::format("{}", fmt::join(*weights, ",")) : "none"));
        androidQvxAd_->ShowNativeAd(static_cast<int>(nativeType_), styleIndex_, openStorePosition, closePosition,
                                    weights, nativeCompletedListenerProxy_);
        MediationLog::Log("[QvxAd][Layout] Android ShowNativeAd bridge called. " + GetDebugSummary());
    } catch (const std::exception& failure) {
        MediationLog::Error(fmt::format("[QvxAd] ShowNativeAd({}) exception: {}", NameOf(nativeType_), failure.what()));
        // The caller always hears of the end.
        ExecuteOnMainThread([onAdCompleted, message = std::string(failure.what())] { onAdCompleted(message); });
    }
}

void QvxAd::HideNativeAd() {
    if (!IsAndroidReady("HideNativeAd")) return;
    try {
        androidQvxAd_->HideNativeAd(static_cast<int>(nativeType_));
        MediationLog::Log("[QvxAd] HideNativeAd() Android called.");
    } catch (const std::exception& failure) {
        MediationLog::Error(fmt::format("[QvxAd] HideNativeAd({}) exception: {}", NameOf(nativeType_), failure.what()));
    }
}

bool QvxAd::IsNativeAdReady() {
    if (!IsAndroidReady("IsNativeAdReady")) return false;
    try {
        return androidQvxAd_->IsNativeAdReady(static_cast<int>(nativeType_));
    } catch (const std::exception& failure) {
        MediationLog::Error(
            fmt::format("[QvxAd] IsNativeAdReady({}) exception: {}", NameOf(nativeType_), failure.what()));
        return false;
    }
}

double QvxAd::GetLoadedRevenue() {
    if (!IsAndroidReady("GetLoadedRevenue")) return 0;
    try {
        const double revenue = androidQvxAd_->GetLoadedRevenue(static_cast<int>(nativeType_));
        // NaN, infinity and negatives become 0, so that callers can compare and multiply the
        // result without tests of their own.
        return std::isfinite(revenue) && revenue > 0 ? revenue : 0;
    } catch (const std::exception& failure) {
        MediationLog::Error(
            fmt::format("[QvxAd] GetLoadedRevenue({}) exception (aar cũ?): {}", NameOf(nativeType_), failure.what()));
        return 0;
    }
}

void QvxAd::Destroy() {
    if (destroyed_) return;
    // Set before the module is called, so a nested or repeated Destroy returns at once. From here
    // on IsAndroidReady refuses the calls.
    destroyed_ = true;
    if (!androidQvxAd_) return;
    try {
        androidQvxAd_->DestroyNativeAd();
    } catch (const std::exception& failure) {
        MediationLog::Warning(std::string("[QvxAd] DestroyNativeAd không gọi được (aar cũ?): ") + failure.what());
    }
    androidQvxAd_.reset();
}

void QvxAd::ExecuteOnMainThread(std::function<void()> action) {
    if (!action) return;
    const std::scoped_lock locked(lock_);
    queue_.push_back(std::move(action));
}

void QvxAd::ProcessQueue() {
    std::vector<std::function<void()>> actions;
    {
        // The lock covers the swap alone. Actions run without it because they may queue more:
        // lock_ is not recursive, so holding it would deadlock. What they add lands in the emptied
        // queue_ and waits for the next drain.
        const std::scoped_lock locked(lock_);
        if (queue_.empty()) return;
        actions.swap(queue_);
    }
    for (const std::function<void()>& action : actions) {
        // One failing action is logged and the rest still run; they were already taken off queue_
        // and would otherwise be lost.
        try {
            action();
        } catch (const std::exception& failure) {
            MediationLog::Error(std::string("[QvxAd] Error executing action on main thread: ") + failure.what());
        }
    }
}

}  // namespace lanehop
