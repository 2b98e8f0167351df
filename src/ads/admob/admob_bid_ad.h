// One ad unit of the bidding network inside a format's pool: the default slot, loaded without a floor and refilled
// after each show, or a floor slot of one primary ad unit and floor variant. It keeps every ad it loaded with the
// value the network announced, shows the best one, and tells the network of each load and paid impression.
//
// Every callback of the network is handed to the main thread as it arrives, and the slot's state is touched only
// there; only its cache is read from other threads, under its lock.
//
//     slot->RequestFloorOnce(0.02, [](bool filled) { ... });  // main thread; "rusd" 2000
//     slot->Show("win", onReward, onHidden, onFail);          // exactly one of onHidden and onFail follows
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/admob/admob_hooks.h"
#include "engine/base/handle.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "platform/bidding_ads_sdk.h"

namespace lanehop::Vespar::Admob {

class AdmobBidPool;

/// The persistent component that hosts the routines of every slot, on the node "[AdmobMediation]".
class AdmobMediationRunner : public Component {
private:
    void OnDestroyed() override;
};

/// What a pool's slots share: their format, and the pool for their siblings' response ids.
struct AdmobBidSettings {
    AdmobAdFormat format = AdmobAdFormat::Interstitial;
    std::weak_ptr<AdmobBidPool> pool;
};

class AdmobBidAd : public std::enable_shared_from_this<AdmobBidAd> {
public:
    static constexpr std::string_view BidFloorKey = "rusd";
    /// Set in a request after the player refused personalised ads.
    static constexpr std::string_view NonPersonalisedKey = "npa";
    static constexpr double MinBidFloorCents = 0.005;
    /// A shown ad keeps listening this long for a late paid event.
    static constexpr float ShownAdGraceSeconds = 5.0f;
    /// A reward reported this long after the close still counts.
    static constexpr float LateRewardSeconds = 1.0f;
    static constexpr int MostBackoffDoublings = 6;

    AdmobBidAd(Handle<AdmobMediationRunner> runner, std::string adUnitId, std::string key, bool isDefaultSlot,
               std::shared_ptr<const AdmobBidSettings> settings);
    virtual ~AdmobBidAd();

    /// "rusd" for a floor in US dollars per impression: cents per thousand, at most two decimals; none below 0.005.
    static std::optional<std::string> FormatBidFloor(double floorUsd);
    /// The announced value in US dollars per impression; 0 when it is missing, unreadable or in another currency.
    static double ParseRevenue(const std::optional<BiddingResponseInfo>& responseInfo);
    /// The part of the ad unit id before its first "/", or empty.
    static std::string PublisherIdOf(std::string_view adUnitId);
    /// The extras of a request at that floor (none for no floor).
    static std::map<std::string, std::string> BuildRequestExtras(const std::optional<std::string>& floorText);

    // Main thread, all of them.

    /// For the default slot: loads unless it is loading (the floor then waits its turn) or already ready.
    void Request(double floorUsd);
    /// For a waterfall step: false when it cannot load now (disposed, no id, loading or ready). Otherwise `onResult`
    /// hears the load's outcome once, unless the slot is disposed first.
    bool RequestFloorOnce(double floorUsd, std::function<void(bool)> onResult);
    /// Shows the best cached ad. Not ready: `onFail` at once. Otherwise exactly one of `onHidden` and `onFail`
    /// follows, and for a rewarded ad `onReward` at most once before it; `onDisplayed` once the ad is up.
    void Show(std::string where, std::function<void()> onReward, std::function<void()> onHidden,
              std::function<void()> onFail, std::function<void()> onDisplayed = {});
    /// Cancels a retry and destroys every ad; nothing is heard from it after.
    void Dispose();

    // Safe on any thread.

    /// Some cached ad can still be shown (expired ones are dropped first).
    bool IsReady();
    int StoredAdCount();
    /// Of the best cached ad; 0 when none.
    double Revenue();
    double LoadedFloorUsd();
    /// `Revenue` when ready, else -1.
    double AvailableRevenue() { return IsReady() ? Revenue() : NoAd; }
    /// Appends the response ids of the cached ads, in load order; shown ones are not among them.
    void CollectResponseIds(std::vector<std::string>& into);

    bool IsLoading() const { return loading_; }
    bool IsShowing() const { return showing_; }
    bool IsDisposed() const { return disposed_; }
    bool IsRetryScheduled() const { return retry_.IsRunning(); }
    bool RewardEarned() const { return rewardEarned_; }
    const std::string& Key() const { return key_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    bool IsDefaultSlot() const { return isDefaultSlot_; }
    double BidFloorUsd() const { return bidFloorUsd_; }
    AdmobAdFormat Format() const { return settings_->format; }
    std::string PublisherId() const { return PublisherIdOf(adUnitId_); }
    std::string Describe();

protected:
    virtual std::string_view LogTag() const = 0;
    virtual void LoadAd(BiddingRequest request, IBiddingAdsSdk::LoadCallback onLoaded) = 0;
    /// The network's show; `onReward` is for rewarded ads.
    virtual void ShowAd(BiddingAd& ad, std::function<void()> onReward) = 0;
    virtual bool ClosesWithSuccess() const = 0;

    /// The network's callbacks, on its thread: each is handed to the main thread at once.
    template <class F>
    void OnMainThread(F action);

private:
    struct StoredAd {
        std::shared_ptr<BiddingAd> ad;
        BiddingResponseInfo responseInfo;
        std::string responseId;
        double revenue = 0;
        double floorUsd = 0;
    };

    void StartLoad(double floorUsd);
    void BuildRequestAndLoad();
    void OnLoaded(std::shared_ptr<BiddingAd> ad, std::optional<BiddingLoadError> error);
    void OnLoadSucceeded();
    void OnLoadFailed(const std::string& message);
    void DeliverFloorLoadResult(bool success);
    bool RunQueuedRequest();
    void ScheduleRetry();
    void CancelRetry();

    void AttachShowHandlers(const std::shared_ptr<BiddingAd>& ad);
    bool IsShowingAd(const std::shared_ptr<BiddingAd>& ad) const;
    /// Once a show: its ad is up.
    void NotifyDisplayed();
    void OnPaid(const BiddingAdValue& value);
    void OnClosed();
    void OnReward();
    void NotifyRewardEarned();
    void OnShowFinished(bool success);
    void DeliverResult(bool success);
    double ConsumeShownAd();
    void ReloadAfterShow(double floorUsd);
    void ScheduleShownAdCleanup(StoredAd shown);
    void CleanUp(const std::shared_ptr<BiddingAd>& ad);
    void ReleaseAllAds();
    std::optional<BiddingResponseInfo> CurrentResponseInfo();

    void RecordAuction(const std::optional<BiddingResponseInfo>& responseInfo);
    void RecordImpression(const BiddingAdValue& value, const std::optional<BiddingResponseInfo>& responseInfo,
                          const std::string& fallbackResponseId);
    std::string BuildResponseIds(const std::optional<BiddingResponseInfo>& responseInfo, const std::string& fallbackId);
    std::optional<std::string> HighestOtherBidUsd() const;

    /// Under lock_: drops what can no longer show; the index of the best, or none.
    void PruneExpiredLocked();
    std::optional<std::size_t> BestLocked();

    const std::string adUnitId_, key_;
    const bool isDefaultSlot_;
    const std::shared_ptr<const AdmobBidSettings> settings_;
    const Handle<AdmobMediationRunner> runner_;

    RoutineHandle retry_, lateReward_;
    int retryAttempt_ = 0;
    std::atomic<bool> loading_ = false, showing_ = false, disposed_ = false;
    std::optional<double> queuedFloorUsd_;
    std::function<void(bool)> floorLoadResult_;
    std::string where_, lastShownResponseId_;
    std::function<void()> onReward_, onHidden_, onFail_, onDisplayed_;
    bool rewardEarned_ = false, resultDelivered_ = false;
    double bidFloorUsd_ = 0;

    std::mutex lock_;  // over ads_ and pendingCleanup_, which the pool reads from any thread
    std::vector<StoredAd> ads_;
    std::vector<StoredAd> pendingCleanup_;
    std::optional<StoredAd> showingAd_;  // main thread
};

class AdmobBidInterstitialAd : public AdmobBidAd {
public:
    using AdmobBidAd::AdmobBidAd;

private:
    std::string_view LogTag() const override { return "AdmobBidInterstitial"; }
    void LoadAd(BiddingRequest request, IBiddingAdsSdk::LoadCallback onLoaded) override;
    void ShowAd(BiddingAd& ad, std::function<void()> onReward) override;
    bool ClosesWithSuccess() const override { return true; }
};

class AdmobBidRewardedAd : public AdmobBidAd {
public:
    using AdmobBidAd::AdmobBidAd;

private:
    std::string_view LogTag() const override { return "AdmobBidRewarded"; }
    void LoadAd(BiddingRequest request, IBiddingAdsSdk::LoadCallback onLoaded) override;
    void ShowAd(BiddingAd& ad, std::function<void()> onReward) override;
    bool ClosesWithSuccess() const override { return false; }
};

}  // namespace lanehop::Vespar::Admob
