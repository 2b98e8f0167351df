// The show of an interstitial or rewarded ad: at that moment the runner compares the primary network's best ready
// revenue with the second network's and shows the higher (ties to the primary), may serve a rewarded request with an
// interstitial that pays more (the reward then comes with its close), and ends each request in exactly one of its
// caller's actions. A native ad may follow the show, through the native ads' flows.
//
//     MultiCall::ShowReward("GoldPack", [] { GrantGold(); }, [] { Toast("Ads not available"); });
#pragma once

#include <functional>
#include <string>

#include "ads/admob/admob_hooks.h"
#include "ads/native/qvx_show_flows.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "platform/mediation_sdk.h"
#include "platform/sdk_event.h"
#include "sdk/records/log_enums.h"

namespace lanehop {

/// What a full-screen show of the second network reports. `displayed` or `failed` comes first; `reward` at most
/// once, before `hidden`.
struct AdmobShowCallbacks {
    std::function<void()> displayed, reward, hidden;
    std::function<void()> failed;
};

/// The second network's best cached ads of one format, as its bidding offers them.
class AdmobFullscreenAds {
public:
    virtual ~AdmobFullscreenAds() = default;
    /// US dollars for one impression, -1 when nothing is cached.
    virtual double BestAvailableRevenue() const = 0;
    /// False when nothing is cached; otherwise the show has started and reports through `callbacks`.
    virtual bool ShowBest(const std::string& where, AdmobShowCallbacks callbacks) = 0;
};

/// Where the runner meets the code beside it. Each entry may be empty: then there is no second network, no native ad
/// after a show, and no report of impressions to the second network.
struct MultiCallSeams {
    static inline std::function<AdmobFullscreenAds*()> admobRewarded, admobInterstitial;
    /// A primary impression, for the second network's bidding: format, revenue, precision code (exact 3,
    /// publisher_defined 2, estimated 1, else 0).
    static inline std::function<void(Vespar::Admob::AdmobAdFormat, double, int)> recordExternalImpression;
    /// The native ads' flows: call `show` once and report success or failure.
    static inline std::function<void(std::function<void(QvxRewardedCallbacks)> show, std::function<void()> onSuccess,
                                     std::function<void()> onFailed)>
        showRewardedThenNative;
    static inline std::function<void(std::function<void(QvxInterstitialCallbacks)> show,
                                     std::function<void()> onSuccess, std::function<void()> onFailed)>
        showInterstitialThenNative;

    static void Clear();
};

/// The precision code of a revenue precision text, in any case.
int RevenuePrecisionCode(std::string_view precision);

class MultiCallRunner;

class MultiCall {
public:
    /// A partner show that reports neither displayed nor failed within this many real seconds is failed.
    static constexpr float ShowWatchdogSeconds = 8.0f;

    /// `onSuccess` once the reward is earned and the ads have closed; `onFail` otherwise. A request while another
    /// full-screen request is open fails at once.
    static void ShowReward(const std::string& where, Action onSuccess, Action onFail);
    static void ShowInterstitial(const std::string& where, Action onHidden, Action onFail);
    static bool IsRewardReady();
    static bool IsInterstitialReady();
    /// Whether a full-screen request, or any flow that the ad-flow guard counts, is open now.
    static bool IsFlowOpen();

    static MultiCallRunner& EnsureRunner();
    /// Raised just after a primary show was asked for, with the kind asked for and the placement.
    static SdkEvent<AdType, std::string>& onMaxPlacement();
    static void NotifyMaxPlacement(AdType type, const std::string& where);
    /// No runner and no request open, as a new process finds it.
    static void Reset();
};

/// Lives on the node "[MultiCall]", which outlives the scenes.
class MultiCallRunner : public Component {
public:
    /// `onDisplayed` once the ad is up, whichever network serves it.
    void ShowRewardedInternal(const std::string& where, std::function<void()> onReward, std::function<void()> onHidden,
                              std::function<void()> onFail, std::function<void()> onDisplayed = {});
    void ShowInterstitialInternal(const std::string& where, std::function<void()> onHidden,
                                  std::function<void()> onFail, std::function<void()> onDisplayed = {});

    bool RewardedRequestPending() const { return rewardedRequestPending_; }

private:
    friend class MultiCall;
    void OnCreated() override;
    void OnDestroyed() override;
    void Subscribe();
    bool ShowAdmob(AdmobFullscreenAds& ads, const std::string& where, std::function<void()> onReward,
                   std::function<void()> onHidden, std::function<void()> onFail, std::function<void()> onDisplayed);
    void FailRewarded();
    void FailInterstitial();
    void Report(Vespar::Admob::AdmobAdFormat format, double admobRevenue, double externalRevenue,
                const std::string& where);
    void RecordExternal(Vespar::Admob::AdmobAdFormat format, const MediationAdInfo& info);

    std::function<void()> onRewardedSuccess_, onRewardedHidden_, onRewardedFail_, onRewardedDisplayed_;
    bool rewardedRequestPending_ = false;
    bool crossShowInterstitialShown_ = false;
    int crossShowGen_ = 0;
    std::function<void()> onInterstitialHidden_, onInterstitialFail_, onInterstitialDisplayed_;
    bool interstitialRequestPending_ = false;
    int interstitialGen_ = 0;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace lanehop
