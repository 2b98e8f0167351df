/*
 * Runs one ad slot: it loads ads against a price floor, caches them, shows the one with the
 * highest revenue and reports what was paid. A load goes from StartLoad through LoadAd to
 * OnLoaded. A show goes from Show through the network's events to OnShowFinished, which delivers
 * the result, hands the ad to a delayed cleanup and may load again. Network callbacks hold the
 * slot weakly and move to the main thread before they touch it. lock_ guards the cached and the
 * closed ads, and methods ending in Locked expect it to be held.
 */
#include "ads/admob/admob_bid_ad.h"

#include <charconv>
#include <cmath>

#include "ads/admob/admob_bid_pool.h"
#include "ads/admob/admob_main_thread.h"
#include "ads/admob/admob_mediation.h"
#include "ads/admob/admob_reports.h"
#include "ads/mediation_log.h"
#include "platform/consent.h"

namespace lanehop::Vespar::Admob {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

/// Invariant decimal text without trailing zeros, at most `decimals` of them.
std::string Decimal(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Without a point the zeros belong to the number: with no decimals asked for, 100 would shrink
    // to 1.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

/// Micros as an exact decimal of the unit: 12345 gives 0.012345.
std::string MicrosText(std::int64_t micros) {
    const bool negative = micros < 0;
    // Subtracting from zero as unsigned also works for the lowest int64, which has no positive
    // counterpart.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(micros) : micros;
    // The fraction is padded to six digits, or 12345 micros would read as 0.12345. 2000000 gives
    // "2.000000", which the lines below cut to "2".
    std::string text = fmt::format("{}{}.{:06}", negative ? "-" : "", magnitude / 1'000'000, magnitude % 1'000'000);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void AdmobMediationRunner::OnDestroyed() { AdmobMediation::OnRunnerDestroyed(this); }

// Missing settings are replaced by default ones, so settings_ is never null and the other methods
// read it unchecked.
AdmobBidAd::AdmobBidAd(Handle<AdmobMediationRunner> runner, std::string adUnitId, std::string key, bool isDefaultSlot,
                       std::shared_ptr<const AdmobBidSettings> settings)
    : adUnitId_(std::move(adUnitId)),
      key_(std::move(key)),
      isDefaultSlot_(isDefaultSlot),
      settings_(settings ? std::move(settings) : std::make_shared<AdmobBidSettings>()),
      runner_(runner) {}

AdmobBidAd::~AdmobBidAd() = default;

// Runs the action only if the slot is still alive and not disposed by then. The slot must be owned
// by a shared_ptr: otherwise weak_from_this is empty and the action never runs.
template <class F>
void AdmobBidAd::OnMainThread(F action) {
    AdmobMainThread::Run([self = weak_from_this(), action = std::move(action)]() mutable {
        if (const auto slot = self.lock(); slot && !slot->disposed_) action(*slot);
    });
}

std::optional<std::string> AdmobBidAd::FormatBidFloor(double floorUsd) {
    // Written as a negation so that NaN is turned down too.
    if (!(floorUsd > 0) || !std::isfinite(floorUsd)) return std::nullopt;
    // The dollars are scaled by 1000 and then turned into cents: 0.0125 becomes 1250 and is sent
    // as "1250", provided MinBidFloorCents is no higher.
    const double cents = floorUsd * 1000 * 100;
    if (cents < MinBidFloorCents) return std::nullopt;
    return Decimal(cents, 2);
}

// Gives 0 whenever the value is absent, malformed or in another currency, so such an ad ranks
// lowest but can still be shown. A missing or empty currency counts as USD.
double AdmobBidAd::ParseRevenue(const std::optional<BiddingResponseInfo>& responseInfo) {
    if (!responseInfo || responseInfo->extras.empty()) return 0;
    const auto value = responseInfo->extras.find("ad_value_string");
    if (value == responseInfo->extras.end() || value->second.empty()) return 0;
    if (const auto currency = responseInfo->extras.find("ad_value_currency");
        currency != responseInfo->extras.end() && !currency->second.empty() &&
        !EqualsIgnoringCase(currency->second, "USD"))
        return 0;
    double revenue = 0;
    const std::string& text = value->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), revenue);
    // The whole text must be a number: "0.02 USD" stops at the space and gives 0. The check for
    // finite values is needed because from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(revenue)) return 0;
    return std::max(revenue, 0.0);
}

// The part before the first slash: "pub-1/22" gives "pub-1". Without a slash, or with nothing
// before it, the result is empty.
std::string AdmobBidAd::PublisherIdOf(std::string_view adUnitId) {
    const auto slash = adUnitId.find('/');
    return slash == std::string_view::npos || slash == 0 ? std::string() : std::string(adUnitId.substr(0, slash));
}

std::map<std::string, std::string> AdmobBidAd::BuildRequestExtras(const std::optional<std::string>& floorText) {
    using Utils = AdmobMultiPlatformUtils;
    std::map<std::string, std::string> extras;
    // The floor's text decides the context, not the floor itself: one that FormatBidFloor turned
    // down goes out as a parallel request without a floor.
    extras[std::string(Utils::AUCTION_CONTEXT_KEY)] =
        floorText ? Utils::AUCTION_CONTEXT_POST_BID_SECOND : Utils::AUCTION_CONTEXT_PARALLEL;
    if (const auto channel = AdmobMediationHooks::UaChannel(); channel && !channel->empty())
        extras[std::string(Utils::USER_ACQUISITION_CHANNEL_KEY)] = UserAcquisitionChannel::FromNetwork(*channel);
    if (const auto days = AdmobMediationHooks::DaysSinceInstall())
        extras[std::string(Utils::DAYS_SINCE_INSTALL_KEY)] = std::to_string(*days);
    if (floorText) extras[std::string(BidFloorKey)] = *floorText;
    // The player's own answer: after a refusal the network may not personalise.
    if (!IConsent::Current().PersonalisedAllowed()) extras[std::string(NonPersonalisedKey)] = "1";
    return extras;
}

// Loading.

void AdmobBidAd::Request(double floorUsd) {
    if (disposed_ || adUnitId_.empty()) return;
    if (loading_) {
        // Only the latest floor is kept. Calls with 0.01 and then 0.02 during one load leave 0.02,
        // which is requested after that load if the slot has no ad ready by then.
        queuedFloorUsd_ = floorUsd;
        return;
    }
    if (IsReady()) return;
    // A retry left waiting could start a further load after this one has ended.
    CancelRetry();
    StartLoad(floorUsd);
}

// Unlike Request, this never queues. False means that `onResult` was not taken and will not be
// called. After true it is called once when the load ends, or not at all if the slot is disposed
// first.
bool AdmobBidAd::RequestFloorOnce(double floorUsd, std::function<void(bool)> onResult) {
    if (disposed_ || adUnitId_.empty() || loading_ || IsReady()) return false;
    floorLoadResult_ = std::move(onResult);
    CancelRetry();
    StartLoad(floorUsd);
    return true;
}

void AdmobBidAd::StartLoad(double floorUsd) {
    // Set before the work is passed on, so that a request made in the meantime is queued and does
    // not start a second load.
    loading_ = true;
    bidFloorUsd_ = std::max(floorUsd, 0.0);
    OnMainThread([](AdmobBidAd& slot) { slot.BuildRequestAndLoad(); });
}

void AdmobBidAd::BuildRequestAndLoad() {
    try {
        BiddingRequest request{.extras = BuildRequestExtras(FormatBidFloor(bidFloorUsd_))};
        LoadAd(std::move(request),
               [self = weak_from_this()](std::shared_ptr<BiddingAd> ad, std::optional<BiddingLoadError> error) {
                   // On the network's thread: straight to the main one.
                   AdmobMainThread::Run([self, ad = std::move(ad), error = std::move(error)]() mutable {
                       const auto slot = self.lock();
                       if (!slot || slot->disposed_) {
                           // With the slot gone nobody else would destroy the ad that has just
                           // arrived.
                           if (ad) ad->Destroy();
                           return;
                       }
                       slot->OnLoaded(std::move(ad), std::move(error));
                   });
               });
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        // If the load was already settled before the exception, loading_ is false and it is not
        // reported as failed as well.
        if (loading_) OnLoadFailed(failure.what());
    }
}

void AdmobBidAd::OnLoaded(std::shared_ptr<BiddingAd> ad, std::optional<BiddingLoadError> error) {
    try {
        // An error outweighs an ad: if both come, the ad is destroyed and the load has failed.
        if (!ad || error) {
            std::optional<BiddingResponseInfo> info;
            MediationLog::Guarded([&] {
                // The auction is recorded for a failed load too, with the details of the ad if
                // there is one, else those of the error.
                info = ad ? ad->GetResponseInfo() : error ? error->responseInfo : BiddingResponseInfo{};
            });
            RecordAuction(info);
            if (ad) ad->Destroy();
            return OnLoadFailed(error ? error->message : "no ad");
        }
        // The floor is stored with the ad because bidFloorUsd_ changes with the next load, while
        // ReloadAfterShow wants the floor of the ad that was shown.
        StoredAd stored{.ad = ad, .responseInfo = ad->GetResponseInfo(), .floorUsd = bidFloorUsd_};
        stored.responseId = stored.responseInfo.responseId;
        stored.revenue = ParseRevenue(stored.responseInfo);
        // Copied before the move below: the cache owns `stored` from then on, and pruning may
        // remove it at once.
        const BiddingResponseInfo info = stored.responseInfo;
        {
            const std::scoped_lock locked(lock_);
            ads_.push_back(std::move(stored));
            PruneExpiredLocked();
        }
        OnLoadSucceeded();
        RecordAuction(info);
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        // OnLoadSucceeded clears loading_, so an exception from recording the auction afterwards
        // does not turn the cached ad into a failed load.
        if (loading_) OnLoadFailed(failure.what());
    }
}

void AdmobBidAd::OnLoadSucceeded() {
    loading_ = false;
    retryAttempt_ = 0;
    DeliverFloorLoadResult(true);
    RunQueuedRequest();
}

void AdmobBidAd::OnLoadFailed(const std::string& message) {
    MediationLog::Log(fmt::format("{} '{}' load failed: {}", LogTag(), key_, message));
    // Cleared before the result is delivered, so that the slot no longer counts as loading from
    // inside that callback.
    loading_ = false;
    DeliverFloorLoadResult(false);
    // A queued request takes the place of the retry. A slot that is not the default one does not
    // retry by itself and waits to be asked.
    if (!RunQueuedRequest() && isDefaultSlot_) ScheduleRetry();
}

void AdmobBidAd::DeliverFloorLoadResult(bool success) {
    // The callback is taken out before it runs, so it is called once, and one that it registers
    // for a new load is not wiped.
    if (auto result = std::exchange(floorLoadResult_, nullptr)) MediationLog::Guarded([&] { result(success); });
}

// True means that a load was started. If the slot already has an ad the queued floor is dropped.
bool AdmobBidAd::RunQueuedRequest() {
    if (!queuedFloorUsd_) return false;
    const double floor = *std::exchange(queuedFloorUsd_, std::nullopt);
    if (IsReady()) return false;
    StartLoad(floor);
    return true;
}

void AdmobBidAd::ScheduleRetry() {
    if (disposed_ || retry_.IsRunning() || loading_ || !runner_ || !runner_->IsEnabled()) return;
    // The wait doubles with each failure in a row: 1, 2, 4, 8 seconds, up to 2 to the power of
    // MostBackoffDoublings. A successful load starts it again from 1.
    const float wait = static_cast<float>(1 << std::min(retryAttempt_, MostBackoffDoublings));
    ++retryAttempt_;
    retry_ = runner_->After(WaitRealSeconds(wait), [self = weak_from_this()] {
        const auto slot = self.lock();
        if (!slot || slot->disposed_ || slot->loading_) return;
        // Cleared before the load, since a failure leads back to ScheduleRetry, which does nothing
        // while retry_ is running.
        slot->retry_ = {};
        slot->StartLoad(slot->bidFloorUsd_);
    });
}

void AdmobBidAd::CancelRetry() { std::exchange(retry_, {}).Stop(); }

// Showing.

void AdmobBidAd::Show(std::string where, std::function<void()> onReward, std::function<void()> onHidden,
                      std::function<void()> onFail, std::function<void()> onDisplayed) {
    if (!IsReady() || showing_) {
        // Calls the `onFail` of this refused call. The callbacks of a show in progress stay as
        // they are.
        if (onFail) MediationLog::Guarded(onFail);
        return;
    }
    where_ = std::move(where);
    onReward_ = std::move(onReward);
    onHidden_ = std::move(onHidden);
    onFail_ = std::move(onFail);
    onDisplayed_ = std::move(onDisplayed);
    rewardEarned_ = resultDelivered_ = false;
    showing_ = true;
    try {
        std::shared_ptr<BiddingAd> ad;
        {
            const std::scoped_lock locked(lock_);
            if (const auto best = BestLocked()) {
                // The ad leaves the cache before it is shown, so pruning cannot destroy it while
                // it is on the screen.
                showingAd_ = std::move(ads_[*best]);
                ads_.erase(ads_.begin() + static_cast<std::ptrdiff_t>(*best));
                lastShownResponseId_ = showingAd_->responseId;
                ad = showingAd_->ad;
            }
        }
        // BestLocked prunes again, so the ad that IsReady saw may have expired since. Nothing was
        // taken out then, and the result is all there is to deliver.
        if (!ad) {
            showing_ = false;
            return DeliverResult(false);
        }
        // Attached before the show, so that no early event is missed.
        AttachShowHandlers(ad);
        ShowAd(*ad, [self = weak_from_this(), shown = std::weak_ptr<BiddingAd>(ad)] {
            AdmobMainThread::Run([self, shown] {
                const auto slot = self.lock();
                if (slot && !slot->disposed_ && slot->IsShowingAd(shown.lock())) slot->OnReward();
            });
        });
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        OnShowFinished(false);
    }
}

void AdmobBidAd::AttachShowHandlers(const std::shared_ptr<BiddingAd>& ad) {
    // Each event is the shown ad's own: a late one of an ad shown before never ends a later show.
    const auto onMain = [self = weak_from_this(), shown = std::weak_ptr<BiddingAd>(ad)](auto action) {
        // Takes arguments of any kind and ignores them, so one wrapper fits each of the events
        // below.
        return [self, shown, action]<class... Args>(Args&&...) {
            AdmobMainThread::Run([self, shown, action] {
                const auto slot = self.lock();
                if (slot && !slot->disposed_ && slot->IsShowingAd(shown.lock())) action(*slot);
            });
        };
    };
    // The network tells of a rewarded ad's opening by its first payment alone.
    ad->SetHandlers({.onAdPaid =
                         [self = weak_from_this(), shown = std::weak_ptr<BiddingAd>(ad)](BiddingAdValue value) {
                             AdmobMainThread::Run([self, shown, value] {
                                 const auto slot = self.lock();
                                 if (!slot) return;
                                 // Payment is reported even when the ad has closed or the slot is
                                 // disposed. Only the notice of display is limited to the ad now
                                 // showing.
                                 slot->OnPaid(value);
                                 if (!slot->disposed_ && slot->IsShowingAd(shown.lock())) slot->NotifyDisplayed();
                             });
                         },
                     .onOpened = onMain([](AdmobBidAd& slot) {
                         if (slot.ClosesWithSuccess()) AdmobMediationHooks::Track("af_inters_displayed");
                         slot.NotifyDisplayed();
                     }),
                     .onClosed = onMain([](AdmobBidAd& slot) { slot.OnClosed(); }),
                     .onFailed = onMain([](AdmobBidAd& slot) { slot.OnShowFinished(false); })});
}

void AdmobBidAd::NotifyDisplayed() {
    // Both the opening and the first payment lead here. The callback is taken out, so whichever
    // comes first calls it and the other finds nothing.
    if (const auto displayed = std::exchange(onDisplayed_, nullptr)) MediationLog::Guarded(displayed);
}

bool AdmobBidAd::IsShowingAd(const std::shared_ptr<BiddingAd>& ad) const {
    // An expired weak pointer arrives here as null, which must not match.
    return ad && showing_ && showingAd_ && showingAd_->ad == ad;
}

void AdmobBidAd::OnClosed() {
    if (ClosesWithSuccess() || rewardEarned_) return OnShowFinished(true);
    // A second close during the wait for a late reward changes nothing.
    if (!showing_ || lateReward_.IsRunning()) return;
    // The network may tell of the reward a moment after the close: it still counts then.
    lateReward_ = runner_ ? runner_->After(WaitRealSeconds(LateRewardSeconds),
                                           [self = weak_from_this()] {
                                               if (const auto slot = self.lock(); slot && !slot->disposed_)
                                                   slot->OnShowFinished(slot->rewardEarned_);
                                           })
                          : RoutineHandle();
    // Without a running timer nothing would end the show later, so it ends here without a reward.
    if (!lateReward_.IsRunning()) OnShowFinished(false);
}

void AdmobBidAd::OnReward() {
    if (rewardEarned_) return;
    AdmobMediationHooks::Track("af_rewarded_displayed");
    // Must come before OnShowFinished, which clears onReward_ while delivering the result.
    NotifyRewardEarned();
    // The ad has already closed and only the reward was awaited, so the show ends now. A reward
    // before the close is just noted, and OnClosed finishes the show.
    if (lateReward_.IsRunning()) {
        std::exchange(lateReward_, {}).Stop();
        OnShowFinished(true);
    }
}

void AdmobBidAd::NotifyRewardEarned() {
    // The reward is marked as earned even after the result is out, but the callback is then no
    // longer called.
    if (std::exchange(rewardEarned_, true) || resultDelivered_) return;
    if (onReward_) MediationLog::Guarded(onReward_);
}

void AdmobBidAd::OnShowFinished(bool success) {
    std::exchange(lateReward_, {}).Stop();
    // The result goes out while showing_ is still set, so a Show made from inside the callback is
    // refused and gets its own `onFail`.
    DeliverResult(success);
    showing_ = false;
    MediationLog::Guarded([&] { ReloadAfterShow(ConsumeShownAd()); });
}

void AdmobBidAd::DeliverResult(bool success) {
    // The first result wins: after a success, a failure reported later for the same show is
    // ignored.
    if (std::exchange(resultDelivered_, true)) return;
    const auto picked = success ? std::exchange(onHidden_, nullptr) : std::exchange(onFail_, nullptr);
    // All callbacks are cleared before the chosen one runs, so neither a reward nor a display can
    // be announced after the result.
    onHidden_ = onFail_ = onReward_ = onDisplayed_ = nullptr;
    if (picked) MediationLog::Guarded(picked);
}

double AdmobBidAd::ConsumeShownAd() {
    if (!showingAd_) return 0;
    StoredAd shown = std::move(*std::exchange(showingAd_, std::nullopt));
    // Read before `shown` is moved away in the next line.
    const double floor = shown.floorUsd;
    ScheduleShownAdCleanup(std::move(shown));
    return floor;
}

// A queued floor goes before that of the ad just shown. With nothing queued, only the default slot
// refills itself.
void AdmobBidAd::ReloadAfterShow(double floorUsd) {
    if (RunQueuedRequest()) return;
    if (isDefaultSlot_) Request(floorUsd);
}

void AdmobBidAd::ScheduleShownAdCleanup(StoredAd shown) {
    const std::shared_ptr<BiddingAd> ad = shown.ad;
    {
        const std::scoped_lock locked(lock_);
        // While it waits here the ad still supplies the response details for a late payment,
        // through CurrentResponseInfo.
        pendingCleanup_.push_back(std::move(shown));
    }
    // Its handlers stay on meanwhile, for a paid event that comes after the close.
    const RoutineHandle wait = runner_ && runner_->IsEnabled() ? runner_->After(WaitRealSeconds(ShownAdGraceSeconds),
                                                                                [self = weak_from_this(), ad] {
                                                                                    // Does not ask whether the slot is disposed: Dispose
                                                                                    // has emptied the list by then, and CleanUp finds
                                                                                    // nothing to do.
                                                                                    if (const auto slot = self.lock())
                                                                                        slot->CleanUp(ad);
                                                                                })
                                                               : RoutineHandle();
    // Without a running timer the ad would never be released, so it is cleaned up at once.
    if (!wait.IsRunning()) CleanUp(ad);
}

void AdmobBidAd::CleanUp(const std::shared_ptr<BiddingAd>& ad) {
    {
        const std::scoped_lock locked(lock_);
        const auto found = std::ranges::find(pendingCleanup_, ad, &StoredAd::ad);
        // Whoever takes the entry out of the list destroys the ad, so the timer and ReleaseAllAds
        // cannot both do it.
        if (found == pendingCleanup_.end()) return;
        pendingCleanup_.erase(found);
    }
    // Done outside the lock, and with the handlers taken off first, so that Destroy sets off no
    // event of this slot.
    MediationLog::Guarded([&] { ad->SetHandlers({}); });
    MediationLog::Guarded([&] { ad->Destroy(); });
}

std::optional<BiddingResponseInfo> AdmobBidAd::CurrentResponseInfo() {
    // The ad on the screen goes first, then the one closed last that is still waiting for cleanup.
    // After that nothing is known of it, and the caller falls back on lastShownResponseId_.
    if (showingAd_) return showingAd_->responseInfo;
    const std::scoped_lock locked(lock_);
    if (!pendingCleanup_.empty()) return pendingCleanup_.back().responseInfo;
    return std::nullopt;
}

// Revenue and reports.

void AdmobBidAd::OnPaid(const BiddingAdValue& value) {
    const std::optional<BiddingResponseInfo> info = CurrentResponseInfo();
    AdmobRevenueReporter::Report(settings_->format, adUnitId_, value, info, where_);
    RecordImpression(value, info, lastShownResponseId_);
}

void AdmobBidAd::RecordImpression(const BiddingAdValue& value, const std::optional<BiddingResponseInfo>& responseInfo,
                                  const std::string& fallbackResponseId) {
    AdmobMultiPlatformUtils::RecordImpressionEvent(PublisherId(), BuildResponseIds(responseInfo, fallbackResponseId),
                                                   MicrosText(value.valueMicros),
                                                   std::to_string(static_cast<int>(value.precision)));
}

void AdmobBidAd::RecordAuction(const std::optional<BiddingResponseInfo>& responseInfo) {
    const std::string ids = BuildResponseIds(responseInfo, "");
    // When there is no usable bid from elsewhere, "0" is sent.
    AdmobMultiPlatformUtils::RecordAuctionEvent(PublisherId(), ids, HighestOtherBidUsd().value_or("0"));
}

// The ad's own id comes first, and `fallbackId` stands in only when that is empty. The ids that
// the pool collects are added after it, if the pool still exists.
std::string AdmobBidAd::BuildResponseIds(const std::optional<BiddingResponseInfo>& responseInfo,
                                         const std::string& fallbackId) {
    std::vector<std::string> ids;
    const std::string own = responseInfo ? responseInfo->responseId : std::string();
    if (!own.empty()) {
        ids.push_back(own);
    } else if (!fallbackId.empty()) {
        ids.push_back(fallbackId);
    }
    if (const auto pool = settings_->pool.lock()) pool->CollectResponseIds(ids);
    return AdmobMultiPlatformUtils::JoinResponseIds(ids);
}

std::optional<std::string> AdmobBidAd::HighestOtherBidUsd() const {
    const double other = AdmobMediationHooks::ExternalBestRevenue(settings_->format);
    // Zero, negative, NaN and infinite revenue all count as no bid. Otherwise 0.0125 is formatted
    // as "0.01250000" and cut to "0.0125".
    if (!std::isfinite(other) || other <= 0) return std::nullopt;
    return Decimal(other, 8);
}

// The cache.

void AdmobBidAd::PruneExpiredLocked() {
    // Goes backwards, because an erase shifts only the entries already visited.
    for (std::size_t i = ads_.size(); i-- > 0;) {
        // Stays false when CanShowAd throws, so an ad that cannot answer is discarded like an
        // expired one.
        bool keep = false;
        try {
            keep = ads_[i].ad && ads_[i].ad->CanShowAd();
        } catch (const std::exception& failure) {
            MediationLog::Exception(failure);
        }
        if (keep) continue;
        if (ads_[i].ad) MediationLog::Guarded([&] { ads_[i].ad->Destroy(); });
        ads_.erase(ads_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The index is good only while the lock is held and ads_ is unchanged. It is empty when pruning
// leaves no ad.
std::optional<std::size_t> AdmobBidAd::BestLocked() {
    PruneExpiredLocked();
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < ads_.size(); ++i)
        if (!best || ads_[i].revenue > ads_[*best].revenue) best = i;  // the earliest wins a tie
    return best;
}

// More than a query: it also destroys the ads that have expired.
bool AdmobBidAd::IsReady() {
    const std::scoped_lock locked(lock_);
    PruneExpiredLocked();
    return !ads_.empty();
}

int AdmobBidAd::StoredAdCount() {
    const std::scoped_lock locked(lock_);
    PruneExpiredLocked();
    return static_cast<int>(ads_.size());
}

double AdmobBidAd::Revenue() {
    const std::scoped_lock locked(lock_);
    const auto best = BestLocked();
    // Zero means either that there is no ad or that the best one came without a usable value.
    // IsReady tells the two apart.
    return best ? ads_[*best].revenue : 0;
}

double AdmobBidAd::LoadedFloorUsd() {
    const std::scoped_lock locked(lock_);
    const auto best = BestLocked();
    // The floor of the ad with the highest revenue, not the highest floor in the cache. Of an ad
    // with revenue 0.02 and floor 0.01 and one with revenue 0.01 and floor 0.015, it gives 0.01.
    return best ? ads_[*best].floorUsd : 0;
}

void AdmobBidAd::CollectResponseIds(std::vector<std::string>& into) {
    const std::scoped_lock locked(lock_);
    PruneExpiredLocked();
    for (const StoredAd& stored : ads_)
        if (!stored.responseId.empty()) into.push_back(stored.responseId);
}

void AdmobBidAd::Dispose() {
    // The flag is set before anything is released, so callbacks already on their way to the main
    // thread find the slot disposed. A second call does nothing.
    if (disposed_.exchange(true)) return;
    // The waiting receiver is dropped without being called.
    floorLoadResult_ = nullptr;
    CancelRetry();
    std::exchange(lateReward_, {}).Stop();
    ReleaseAllAds();
}

void AdmobBidAd::ReleaseAllAds() {
    std::vector<StoredAd> released;
    {
        const std::scoped_lock locked(lock_);
        // Under the lock the lists are only emptied. The calls to the network follow once it is
        // released.
        released = std::exchange(ads_, {});
        for (StoredAd& shown : std::exchange(pendingCleanup_, {})) released.push_back(std::move(shown));
    }
    // An ad still on the screen is released as well, and the result of its show is not delivered.
    if (showingAd_) released.push_back(std::move(*std::exchange(showingAd_, std::nullopt)));
    for (const StoredAd& stored : released) {
        if (!stored.ad) continue;
        MediationLog::Guarded([&] { stored.ad->SetHandlers({}); });
        MediationLog::Guarded([&] { stored.ad->Destroy(); });
    }
}

std::string AdmobBidAd::Describe() {
    std::string state;
    {
        const std::scoped_lock locked(lock_);
        PruneExpiredLocked();
        if (!ads_.empty()) {
            const auto best = BestLocked();
            state = fmt::format("{} ad, best revenue=${:.6f}", ads_.size(), ads_[*best].revenue);
            for (const StoredAd& stored : ads_)
                state += fmt::format(" [rev=${:.6f} floor=${:.6f}]", stored.revenue, stored.floorUsd);
        }
    }
    // The lock is released by now, as LoadedFloorUsd below takes it itself.
    if (state.empty()) state = loading_ ? "đang load" : "KHÔNG có ad";
    return fmt::format("slot '{}' ({}, adUnit={}) {} floorAdBest=${:.6f} floorRequest=${:.6f} loading={} showing={}",
                       key_, isDefaultSlot_ ? "default" : "floor", adUnitId_, state, LoadedFloorUsd(), bidFloorUsd_,
                       loading_.load(), showing_.load());
}

// The two kinds.

void AdmobBidInterstitialAd::LoadAd(BiddingRequest request, IBiddingAdsSdk::LoadCallback onLoaded) {
    IBiddingAdsSdk::Current().LoadInterstitial(AdUnitId(), std::move(request), std::move(onLoaded));
}

// The reward callback that Show passes is left unused: this kind has no reward to report.
void AdmobBidInterstitialAd::ShowAd(BiddingAd& ad, std::function<void()>) {
    AdmobMediationHooks::Track("af_inters_show");
    ad.Show();
}

void AdmobBidRewardedAd::LoadAd(BiddingRequest request, IBiddingAdsSdk::LoadCallback onLoaded) {
    IBiddingAdsSdk::Current().LoadRewarded(AdUnitId(), std::move(request), std::move(onLoaded));
}

void AdmobBidRewardedAd::ShowAd(BiddingAd& ad, std::function<void()> onReward) {
    AdmobMediationHooks::Track("af_rewarded_show");
    // The callback given here leads to OnReward by way of the main thread, as long as this ad is
    // still the one showing.
    ad.Show(std::move(onReward));
}

}  // namespace lanehop::Vespar::Admob
