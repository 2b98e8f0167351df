// The manager of the game maker's own full-screen native ads. For each kind it keeps a ladder of units from the back
// end: the default unit loads without a floor, and the floor units then load at floors made from its revenue. The
// loaded unit that promises most is shown, alone or after a partner network's interstitial or rewarded ad, over a
// black screen that hides the game between the two. Every show comes to exactly one end for its caller: the module's
// close, a watchdog when that never comes, or a recovery when the game comes back from the background. Each paid
// impression goes to the revenue reports. Main thread only; the module speaks through QvxAd's queue.
//
//     QvxAdManager::Instance().InitQvxAd();  // once the primary network is up
//     manager.ShowInterstitialThenNative(showPartnerAd, Bind(&Win::Next), Bind(&Win::Next));
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/native/qvx_ad.h"
#include "ads/native/qvx_ads_config.h"
#include "ads/native/qvx_show_flows.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "sdk/records/log_enums.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

/// One unit of a kind's ladder and its current load.
struct LadderSlot {
    std::string adUnitId;
    float multiplier = 0;  // 0 for the default slot
    std::shared_ptr<QvxAd> ad;
    bool isLoading = false;
    int loadSequence = 0;  // an answer carrying another number is stale
    double revenue = 0;    // US dollars for one impression of the loaded ad
    double floorUsd = 0;
    int styleIndex = 0;
    std::string layoutDebugName;
    QvxNativeAdType nativeType = QvxNativeAdType::Native;
    QvxNativeAdRatio nativeRatio = QvxNativeAdRatio::Any;
    int openStorePosition = 0, closePosition = 0;
};

/// What the manager holds of one kind.
struct PreparedAdInfo {
    std::shared_ptr<QvxAd> adInstance;               // the promoted ad, which the next show uses
    std::vector<std::shared_ptr<LadderSlot>> slots;  // default first
    int cycleSequence = 0;
    RoutineHandle floorRoutine;
    float shownMultiplier = 0;
    double shownRevenue = 0;
    std::shared_ptr<QvxAd> showingAdInstance;  // the ad on screen
    int showSequence = 0;
    Action lifecycleNativeFinishedCallback;
    int lifecycleShowingSequence = 0;
    bool lifecycleForceCompleted = false;
    bool isLoading = false;  // the default slot has a request out
    bool isReady = false;
    std::string currentAdUnitId;
    int styleIndex = 0;
    std::string layoutDebugName;
    QvxNativeAdType nativeType = QvxNativeAdType::Native;
    QvxNativeAdRatio nativeRatio = QvxNativeAdRatio::Any;
    int openStorePosition = 0, closePosition = 0;
};

/// An ad analytics entry that waits for the SDK's start.
struct PendingAdLog {
    AdType type = AdType::Interstitial;
    std::string where, precision, country;
    double revenue = 0;  // US dollars
    std::string network, mediation;
    int level = 0;
};

class QvxAdManager : public PersistentSingleton<QvxAdManager> {
public:
    static constexpr float _TIME_OUT = 7.0f;                        // game seconds to wait for the remote configuration
    static constexpr float _FLOOR_REQUEST_INTERVAL_SECONDS = 0.1f;  // real seconds between floor requests
    static constexpr int _NATIVE_SHOWN_OVERLAY_HOLD_MIN_FRAMES = 5;
    static constexpr float _NATIVE_SHOWN_OVERLAY_HOLD_SECONDS = 1.0f;
    static constexpr float _NATIVE_SHOW_COMPLETION_TIMEOUT_SECONDS = 60.0f;
    static constexpr float _NATIVE_SHOW_HIDE_GRACE_SECONDS = 2.0f;
    static constexpr float _IOS_NATIVE_TRANSITION_OVERLAY_BASE_TIMEOUT_SECONDS = 3.0f;
    /// Real seconds within which a partner's show must say it is up or has failed; it has failed otherwise.
    static constexpr float _PARTNER_DISPLAY_TIMEOUT_SECONDS = 8.0f;
    /// Real seconds after a rewarded ad's close in which its reward still counts.
    static constexpr float _LATE_REWARD_SECONDS = 1.0f;
    static constexpr std::size_t _MAX_PENDING_AD_LOGS = 500;
    static constexpr const char* _BIGDATA_MEDIATION = "Admob";
    static constexpr const char* _BIGDATA_UNKNOWN = "unknown";
    static constexpr const char* _CampaignID = "vespar.module.core.thirdparty.mediation.appsflyer_campaign_id";
    static constexpr const char* _CampaignIdAppsflyer = "campaign_id";

    /// What the attribution service said of this install; the bidding network's bridge reads them.
    static inline std::string AppsflyerInstallTime, AppsflyerMediaSource, AppsflyerAfStatus;

    /// Where the remote record comes from; the A/B service's values when unset.
    static inline std::function<std::optional<QvxAdsConfig>()> remoteConfigProvider;
    /// Whether the player has bought the removal of ads; then no native ad follows a rewarded one.
    static inline std::function<bool()> adsRemovedProvider;

    /// Makes the manager, so that it hears the install's attribution from start-up on.
    static void AutoCreate() { Instance(); }

    /// Waits for the remote configuration (7 s at most) and then lets the campaign filter decide.
    void InitQvxAd();
    /// The attribution service's conversion data, a JSON object's text.
    void ProcessConversionDataFromAppsflyer(const std::string& conversionData);
    void SetCampaignIdFromAppsflyer(const std::string& campaignId);

    Signal<QvxAdType> OnNativeAdHidden, OnNativeAdReady, OnNativeAdLoadFailed;
    /// After the revenue reports.
    Signal<QvxAdType, std::string, std::string, std::int64_t, std::string> OnNativeAdPaid;

    /// Starts a load cycle of the kind, unless its default ad is loading or loaded and unshown.
    void PrepareNextAd(QvxAdType type);

    bool IsNativeReady(QvxAdType type);
    /// Shows the best ready ad of the kind; `onDone` runs once: at once when none is ready or one is up already,
    /// at the show for a collapsible one, else when it closes.
    void ShowTrackedNativeByType(QvxAdType type, Action onDone);
    void ShowTrackedNativeWithFallback(QvxAdType type, Action onDone) { ShowTrackedNativeByType(type, onDone); }
    /// Asks the module to close the kind's ad on screen.
    void HideTrackedNative(QvxAdType type);
    void SetNativeShownOverlayHold(int minFrames, float seconds);
    void SetNativeShowCompletionTimeout(float seconds) { nativeShowCompletionTimeoutSeconds_ = seconds; }

    void ShowQvxOverlaySafely(std::string_view reason);
    void HideQvxOverlaySafely(std::string_view reason);
    /// Also cancels a scheduled hide.
    void ForceHideQvxOverlayNow(std::string_view reason, bool cleanupIosNativeContainers = false);

    /// The count of shown native ads, other than collapsible ones, not yet closed; it decides the resume recovery.
    void PauseGameplayForQvxNative() { ++qvxNativePauseDepth_; }
    void ResumeGameplayAfterQvxNative();
    void KeepGameplayPausedForShowingQvxNative(std::string_view reason);
    void ForceResumeGameplayAfterQvxNative(std::string_view reason);
    int PauseDepth() const { return qvxNativePauseDepth_; }

    /// The partner's interstitial, then the native interstitial if one is ready. Exactly one of the two actions runs.
    void ShowInterstitialThenNative(QvxShowInterstitialDelegate showInterstitial, Action onSuccess, Action onFailed);
    /// The partner's rewarded ad, then the native rewarded ad if one is ready and ads are not removed. Success means
    /// the reward was earned.
    void ShowRewardedThenNative(QvxShowRewardedDelegate showRewarded, Action onSuccess, Action onFailed);

    const PreparedAdInfo& Info(QvxAdType type) const;
    bool IsEnabled() const { return enableQvx_; }

    /// A paid impression of a load: the three reports, then OnNativeAdPaid and the game's revenue trackers.
    void OnPaid(QvxAdType type, const std::string& placement, const std::string& adSource, const std::string& adUnitId,
                std::int64_t valueMicros, const std::string& currencyCode);
    /// Sends the ad analytics entries that waited for the SDK's start.
    static void FlushPendingAdLogs();
    static std::size_t PendingAdLogCount() { return PendingLogs().size(); }
    /// As a new process finds them.
    static void ResetShared();

private:
    friend class QvxRewardedNativeFlow;

    void OnInstanceCreated() override;
    void OnDestroyed() override;
    static std::optional<QvxAdsConfigsData> ReadConfig();
    static std::optional<QvxAdsConfig> ReadRemote();
    void CheckAfterGetFromServer();
    PreparedAdInfo& InfoOf(QvxAdType type);
    const QvxAdUnitConfig* UnitConfig(QvxAdType type) const;
    void SyncLadderSlots(PreparedAdInfo& info, const std::vector<QvxLadderEntry>& ladder);
    void LoadLadderSlot(QvxAdType type, const std::shared_ptr<LadderSlot>& slot, double floorUsd, int cycle);
    void RollSlotLayout(QvxAdType type, const QvxAdUnitConfig& config, LadderSlot& slot);
    void OnLadderSlotLoadCompleted(QvxAdType type, const std::shared_ptr<LadderSlot>& slot, int sequence, int cycle,
                                   int errorCode);
    void StartFloorLoads(QvxAdType type, int cycle);
    Routine LoadFloorSlotsRoutine(QvxAdType type, double baseRevenue, int cycle);

    std::shared_ptr<LadderSlot> FindBestReadySlot(PreparedAdInfo& info);
    void PromoteBestReadySlot(PreparedAdInfo& info);
    void ValidatePositionsBeforeShow(QvxAdType type, PreparedAdInfo& info);
    struct ShowContext;
    void OnShowCompleted(QvxAdType type, const std::shared_ptr<ShowContext>& context);
    void ScheduleHideOverlayAfterNativeShown();
    void StartNativeShowCompletionWatchdog(QvxAdType type, int showSequence, std::shared_ptr<QvxAd> ad);
    void ForceCompleteStuckNativeShow(QvxAdType type, int showSequence, const std::shared_ptr<QvxAd>& ad);
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void RecoverQvxNativePauseAfterApplicationResume(std::string_view reason);
    bool HasShowingNonCollapsibleNativeAd() const;
    void ForceCompleteLostNativeStateAfterResume(std::string_view reason);

    static void LogAll(QvxAdType type, const std::string& adFormat, const std::string& adSource,
                       const std::string& adUnitId, std::int64_t valueMicros, const std::string& currencyCode,
                       const std::string& placement);
    static void LogToFirebase(const std::string& adFormat, const std::string& adSource, const std::string& adUnitId,
                              std::int64_t valueMicros, const std::string& currencyCode);
    static void LogToAppsFlyer(const std::string& adFormat, const std::string& adSource, const std::string& adUnitId,
                               std::int64_t valueMicros, const std::string& currencyCode, const std::string& placement);
    static void LogToBigData(QvxAdType type, const std::string& adSource, std::int64_t valueMicros,
                             const std::string& placement);
    static void SendAdLog(const PendingAdLog& entry);
    static void BufferAdLog(PendingAdLog entry);
    static std::deque<PendingAdLog>& PendingLogs();

    bool AdsRemoved() const;
    /// Lowers the overlay at the end of this frame, then runs `callback`.
    void RunAfterHideOverlay(std::function<void()> callback);

    std::optional<QvxAdsConfigsData> config_;
    bool getConfigFromServer_ = false;
    std::string campaignID_;
    bool enableQvx_ = false;
    bool isPrepareAll_ = false;
    double startTime_ = 0;
    std::vector<std::pair<QvxAdType, PreparedAdInfo>> infos_;
    Rng random_;

    int qvxNativePauseDepth_ = 0;
    bool qvxNativePausedDuringApplicationBackground_ = false;
    RoutineHandle qvxNativeResumeRecoveryRoutine_;
    int nativeShownOverlayHoldMinFrames_ = _NATIVE_SHOWN_OVERLAY_HOLD_MIN_FRAMES;
    float nativeShownOverlayHoldSeconds_ = _NATIVE_SHOWN_OVERLAY_HOLD_SECONDS;
    RoutineHandle hideOverlayAfterNativeShownRoutine_;
    float nativeShowCompletionTimeoutSeconds_ = _NATIVE_SHOW_COMPLETION_TIMEOUT_SECONDS;
};

}  // namespace lanehop
