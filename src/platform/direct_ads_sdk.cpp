/*
 * Plays an ad network on the desktop by passing its ads' requests and showings to the shared
 * AdMarket. An ad's Load asks the market for a fill, and Show spends that fill on a full-screen
 * ad, or keeps it under a banner strip that is paid again at intervals. Callbacks and timers hold
 * an ad only weakly and look at its destroyed flag when they run, so dropping or destroying an ad
 * silences what is still pending.
 */
#include "platform/direct_ads_sdk.h"

#include <atomic>

#include "engine/base/object.h"
#include "platform/ad_market.h"

namespace lanehop {
namespace {

constexpr std::string_view kNetwork = AdNetworkName::kDirect;
constexpr float kBannerRefreshSeconds = 30;

AdKind KindOf(DirectAdFormat format) {
    switch (format) {
        case DirectAdFormat::Rewarded: return AdKind::Rewarded;
        case DirectAdFormat::Interstitial: return AdKind::Interstitial;
        case DirectAdFormat::Banner: return AdKind::Banner;
    }
    return AdKind::Banner;
}

std::string FormatText(DirectAdFormat format) {
    switch (format) {
        case DirectAdFormat::Rewarded: return "rewarded";
        case DirectAdFormat::Interstitial: return "interstitial";
        case DirectAdFormat::Banner: return "banner";
    }
    return {};
}

class DesktopDirect;

class DesktopDirectAd : public DirectAd, public std::enable_shared_from_this<DesktopDirectAd> {
public:
    DesktopDirectAd(DesktopDirect& sdk, DirectAdFormat format, std::string slot)
        : sdk_(sdk), format_(format), slot_(std::move(slot)) {}

    void Load(DirectAdRequest request) override;
    // A fill that has gone stale stays in fill_ but no longer counts as loaded, while RevenueInfo
    // still reports its price.
    bool IsLoaded() const override { return fill_ && fill_->Fresh() && !destroyed_; }
    std::optional<DirectRevenueInfo> RevenueInfo() const override {
        if (!fill_) return std::nullopt;
        return DirectRevenueInfo{.winning = EntryOf(*fill_), .shown = EntryOf(*fill_)};
    }
    void Show() override;
    void SetBannerPosition(bool top) override { top_ = top; }
    void Destroy() override {
        // The flag goes up first, so events already queued find it set when they run and are
        // dropped. A banner's payment chain ends at its next turn.
        destroyed_ = true;
        AdMarket::Current().HideStrip(kNetwork, slot_);
    }

private:
    // The price is per thousand impressions: 2.5 gives a cpm of "2.5" and a revenue of "0.0025"
    // for the one showing.
    DirectRevenueEntry EntryOf(const AdFill& fill) const {
        return {.country = "US",
                .adUnit = slot_,
                .adFormat = FormatText(format_),
                .placement = "default",
                .adnName = "direct",
                .currency = "USD",
                .cpm = fmt::format("{}", fill.price),
                .precision = "exact",
                .revenue = fmt::format("{}", fill.price / 1000)};
    }
    /// Runs the event on the network's thread unless the ad is gone by then.
    template <class Pick, class... Args>
    void Raise(Pick pick, Args... args) {
        // The weak pointer keeps a queued event from prolonging the ad's life, and lock() holds
        // the ad while its handler runs. The pickers return the handler by value, so a handler may
        // replace itself in `events` without destroying the function being run.
        AdMarket::Current().Post(kNetwork, [self = weak_from_this(), pick, args...] {
            const auto ad = self.lock();
            if (!ad || ad->destroyed_) return;
            if (const auto& event = pick(ad->events)) event(args...);
        });
    }
    void PayWhileShown(int showing);

    // Load and the banner's payment timer go through this reference, so the SDK object has to
    // outlive the use of its ads.
    DesktopDirect& sdk_;
    DirectAdFormat format_;
    std::string slot_;
    std::optional<AdFill> fill_;
    bool top_ = false;
    bool loading_ = false;
    // Counts banner showings, so that a payment timer can tell whether it belongs to the latest
    // one.
    int showings_ = 0;
    std::atomic<bool> destroyed_ = false;
};

class DesktopDirect : public IDirectAdsSdk, public Object {
public:
    void Initialize(Config, std::function<void(bool, int, std::string)> onFinished) override {
        // The configuration is not looked at: the answer is a success, given after the market's
        // usual delay and through its queue, so onFinished does not run inside Initialize.
        After(WaitRealSeconds(AdMarket::kAnswerSeconds), [onFinished = std::move(onFinished)] {
            AdMarket::Current().Post(kNetwork, [onFinished] {
                if (onFinished) onFinished(true, 0, "success");
            });
        });
    }
    void SetPersonalizedAds(bool personalized) override { personalized_ = personalized; }
    std::shared_ptr<DirectAd> CreateAd(DirectAdFormat format, std::string slotId) override {
        return std::make_shared<DesktopDirectAd>(*this, format, std::move(slotId));
    }

    // Read at each Load, so a change touches later requests and not one already sent.
    std::atomic<bool> personalized_ = true;
};

void DesktopDirectAd::Load(DirectAdRequest request) {
    // One request at a time: a second Load before the answer is ignored without an event. The
    // market's second callback below clears loading_ and stores the answer, and an answer without
    // a fill also empties fill_.
    if (destroyed_ || loading_) return;
    loading_ = true;
    if (format_ == DirectAdFormat::Banner) top_ = request.top;
    AdMarket::Current().Request(
        {std::string(kNetwork), slot_, std::nullopt, sdk_.personalized_},
        [self = weak_from_this()](std::optional<AdFill> fill) {
            const auto ad = self.lock();
            if (!ad || ad->destroyed_) return;
            if (fill) {
                if (ad->events.loaded) ad->events.loaded();
            } else if (ad->events.loadFailed) {
                ad->events.loadFailed(20001, "no fill");
            }
        },
        [self = weak_from_this()](std::optional<AdFill> fill) {
            if (const auto ad = self.lock()) {
                ad->loading_ = false;
                ad->fill_ = fill;
            }
        });
}

void DesktopDirectAd::Show() {
    const auto showFailed = [](DirectAd::Events& events) { return events.showFailed; };
    if (!IsLoaded()) return Raise(showFailed, -1, std::string("the ad is not ready"));
    // Copied out because fill_ is emptied below for full-screen ads, while the price is still
    // needed.
    const AdFill fill = *fill_;
    if (format_ == DirectAdFormat::Banner) {
        if (AdMarket::Current().ModeOf(kNetwork, slot_) == AdMode::DisplayFailure)
            return Raise(showFailed, -2, std::string("the banner could not be shown"));
        AdMarket::Current().ShowStrip({std::string(kNetwork), slot_, AdKind::Banner, top_, fill.price});
        Raise([](DirectAd::Events& events) { return events.showed; });
        // A new number retires the payment chain of the showing before it.
        return PayWhileShown(++showings_);
    }
    // A full-screen fill serves one showing: from here IsLoaded is false, and another Show fails
    // with -1 until a new Load is answered.
    fill_.reset();
    const DirectRevenueEntry entry = EntryOf(fill);
    // Wraps a picker into a callback for the market, with the same checks as Raise. The handler
    // runs where the market calls it, without another Post.
    const auto event = [self = weak_from_this()](auto pick) {
        return [self, pick](auto... args) {
            const auto ad = self.lock();
            if (!ad || ad->destroyed_) return;
            if (const auto& handler = pick(ad->events)) handler(args...);
        };
    };
    AdShowEvents events{.displayed = event([](Events& e) { return e.showed; }),
                        .paid = [paid = event([](Events& e) { return e.revenueReturned; }), entry] { paid(entry); },
                        .reward = event([](Events& e) { return e.rewardEarned; }),
                        .clicked = {},
                        .closed = event([](Events& e) { return e.dismissed; }),
                        .failed = [failed = event([](Events& e) { return e.showFailed; })](
                                      const std::string& why) { failed(-3, why); }};
    AdMarket::Current().Show({.network = std::string(kNetwork),
                              .unit = slot_,
                              .kind = KindOf(format_),
                              .price = fill.price,
                              .closableAfter = AdMarket::kInterstitialClosableSeconds,
                              .rewardAfter = AdMarket::kRewardSeconds},
                             fill.Fresh(), std::move(events));
}

void DesktopDirectAd::PayWhileShown(int showing) {
    // If Show is called again 10 seconds after the first, showings_ is 2 when the first chain
    // wakes at 30 seconds. It finds 1, stops, and only the second chain goes on paying. An emptied
    // fill_ ends the chain too.
    if (destroyed_ || showing != showings_ || !fill_) return;
    Raise([](DirectAd::Events& events) { return events.revenueReturned; }, EntryOf(*fill_));
    sdk_.After(WaitRealSeconds(kBannerRefreshSeconds), [self = weak_from_this(), showing] {
        if (const auto ad = self.lock()) ad->PayWhileShown(showing);
    });
}

}  // namespace

std::unique_ptr<IDirectAdsSdk> IDirectAdsSdk::MakeStandIn() { return std::make_unique<DesktopDirect>(); }

}  // namespace lanehop
