// One ad of the phone-side native ad module, for one load request. Every call crosses with fixed arguments; every
// failure of the module's side becomes a log line and a neutral answer. What the module says on its own threads
// reaches the main thread through one queue, which QvxMainThreadDispatcher drains once a frame.
//
//     auto ad = std::make_shared<QvxAd>();
//     ad->InitNative(QvxNativeAdType::Native, QvxNativeAdRatio::Any, "unit", 5, 2, 0);
//     ad->SetNativeListener(owner.Bind(&Owner::Loaded), {}, owner.Bind(&Owner::Paid));
//     ad->LoadNativeAd(0.0004);  // US dollars for one impression; 0 for no floor
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/native/qvx_ads_config.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace lanehop {

class NativeModuleAd;

/// Drains the native ads' queue once a frame, on a node of its own that outlives the scenes.
class QvxMainThreadDispatcher : public Component {
private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;
};

class QvxAd {
public:
    using LoadCompleted = Callback<void(int errorCode, std::string errorMessage)>;
    using Paid =
        Callback<void(std::string adSource, std::string adUnitId, std::int64_t valueMicros, std::string currencyCode)>;
    using Completed = Callback<void(std::string errorMessage)>;

    static constexpr double _ImpressionsPerEcpm = 1000.0;
    static constexpr double _CentsPerUsd = 100.0;
    static constexpr double _MinBidFloorCents = 0.005;

    /// Makes the module's ad, and the dispatcher if there is none.
    QvxAd();
    ~QvxAd();
    QvxAd(const QvxAd&) = delete;
    QvxAd& operator=(const QvxAd&) = delete;

    void InitNative(QvxNativeAdType type, QvxNativeAdRatio ratio, std::string adUnitId, int countDownSec,
                    int styleIndex, std::int64_t delayForCountDown);
    /// The actions run on the main thread.
    void SetNativeListener(LoadCompleted onLoadingCompleted, Action onLoadingStarted, Paid onAdPaid);
    /// A floor of 0 or less asks for no floor. No answer comes when the module throws.
    void LoadNativeAd(double floorUsd);
    /// `onAdCompleted` runs once on the main thread when the ad ends, also when it cannot be shown. The weights are
    /// passed only when there are four.
    void ShowNativeAd(Completed onAdCompleted, int openStorePosition, int closePosition,
                      std::optional<std::vector<int>> closePositionWeights);
    /// The end is told through the show's completion.
    void HideNativeAd();
    bool IsNativeAdReady();
    /// US dollars for one impression of the loaded ad; 0 when not known.
    double GetLoadedRevenue();
    /// Once; every later call is refused.
    void Destroy();

    bool IsDestroyed() const { return destroyed_; }
    int DebugStyleIndex() const { return styleIndex_; }
    std::string DebugStyleName() const { return QvxLayout::TemplateName(styleIndex_); }
    QvxNativeAdType DebugNativeType() const { return nativeType_; }
    QvxNativeAdRatio DebugNativeRatio() const { return nativeRatio_; }
    const std::string& DebugAdUnitId() const { return adUnitId_; }
    std::string GetDebugSummary() const;

    /// The floor as the module takes it: US cents per thousand impressions, "0.##"; none below the smallest.
    static std::optional<std::string> FormatBidFloorCents(double floorUsd);

    /// From any thread: runs it on the main thread at the next drain, in arrival order.
    static void ExecuteOnMainThread(std::function<void()> action);
    /// Runs what was queued before the call, each on its own.
    static void ProcessQueue();

private:
    class LoadProxy;
    class CompletedProxy;

    /// Whether the module may be called; a refused call may still report through `fallback`.
    bool IsAndroidReady(std::string_view methodName, std::function<void()> fallback = {});
    static void EnsureDispatcherExists();

    std::shared_ptr<NativeModuleAd> androidQvxAd_;
    std::shared_ptr<LoadProxy> nativeLoadListenerProxy_;
    std::shared_ptr<CompletedProxy> nativeCompletedListenerProxy_;
    QvxNativeAdType nativeType_ = QvxNativeAdType::Native;
    QvxNativeAdRatio nativeRatio_ = QvxNativeAdRatio::Any;
    int styleIndex_ = 2;
    std::string adUnitId_;
    int countDownSec_ = 0;
    std::int64_t delayForCountDown_ = 0;
    bool destroyed_ = false;

    static inline std::mutex lock_;
    static inline std::vector<std::function<void()>> queue_;  // under lock_
};

}  // namespace lanehop
