/*
 * Plays a mediation SDK on the desktop over the shared AdMarket, with one Unit per ad unit id for
 * its request and fill, and one View for each banner or MRec. All formats load through Load.
 * Full-screen ads are spent by Show, while views keep their fill and go from ShowView to
 * StartStrip and PayWhileShown. A view may be shown before or after its fill comes. lock_ guards
 * both maps and is released before the market is called or an event raised, since it is not
 * recursive and a handler may call straight back into the SDK.
 */
#include "platform/mediation_sdk.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "platform/ad_market.h"
#include "platform/device.h"

namespace lanehop {
namespace {

constexpr std::string_view kNetwork = AdNetworkName::kMediation;
/// A banner on screen is paid again each time it would refresh.
constexpr float kBannerRefreshSeconds = 30;

std::optional<double> ReadFloor(const std::string& text) {
    double value = 0;
    // The whole text has to be a number: "1.5" gives 1.5, while "1.5usd", " 2" and an empty text
    // give nothing. from_chars accepts "inf", hence the finite check. Zero and negative floors
    // also count as none, and the request then goes out without a floor.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

class DesktopMediation : public IMediationSdk, public Object {
public:
    void SetSdkKey(std::string key) override { sdkKey_ = std::move(key); }
    void SetUserId(std::string id) override { userId_ = std::move(id); }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetExtraParameter(std::string key, std::string value) override { extras_[std::move(key)] = std::move(value); }

    void InitializeSdk(std::vector<std::string>) override {
        // Later calls return here, even after the SDK is ready, so the event is raised once.
        if (std::exchange(initializing_, true)) return;
        After(WaitRealSeconds(AdMarket::kAnswerSeconds), [this] {
            AdMarket::Current().Post(kNetwork, [this] {
                // Set before the event, so that a handler asking IsInitialized already gets true.
                initialized_ = true;
                OnSdkInitializedEvent.Raise();
            });
        });
    }
    bool IsInitialized() const override { return initialized_; }

    void LoadInterstitial(const std::string& unit) override { Load(Interstitial, unit, "INTER"); }
    bool IsInterstitialReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowInterstitial(const std::string& unit, std::string placement, std::string) override {
        Show(Interstitial, unit, AdKind::Interstitial, std::move(placement));
    }
    void SetInterstitialExtraParameter(const std::string& unit, std::string key, std::string value) override {
        SetUnitExtra(unit, std::move(key), std::move(value));
    }
    void LoadRewardedAd(const std::string& unit) override { Load(Rewarded, unit, "REWARDED"); }
    bool IsRewardedAdReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowRewardedAd(const std::string& unit, std::string placement, std::string) override {
        Show(Rewarded, unit, AdKind::Rewarded, std::move(placement));
    }
    void SetRewardedAdExtraParameter(const std::string& unit, std::string key, std::string value) override {
        SetUnitExtra(unit, std::move(key), std::move(value));
    }

    void CreateBanner(const std::string& unit, MediationBannerPosition position) override {
        CreateView(Banner, unit, AdKind::Banner, position);
    }
    void SetBannerWidth(const std::string&, float) override {}
    void ShowBanner(const std::string& unit) override { ShowView(Banner, unit); }
    void HideBanner(const std::string& unit) override { HideView(unit); }
    void DestroyBanner(const std::string& unit) override {
        // Hiding comes first because HideView needs the entry to get as far as taking the strip
        // down. Only the view is erased: the unit's fill and extras stay, so a banner created
        // again can use a fill that is still fresh.
        HideView(unit);
        const std::scoped_lock locked(lock_);
        views_.erase(unit);
    }
    void CreateMRec(const std::string& unit, MediationBannerPosition position) override {
        // Unlike a banner, an MRec is not requested on creation; it waits for LoadMRec.
        CreateView(MRec, unit, AdKind::MRec, position, /*load=*/false);
    }
    void SetMRecExtraParameter(const std::string& unit, std::string key, std::string value) override {
        SetUnitExtra(unit, std::move(key), std::move(value));
    }
    void LoadMRec(const std::string& unit) override { LoadView(MRec, unit); }
    void ShowMRec(const std::string& unit) override { ShowView(MRec, unit); }
    void HideMRec(const std::string& unit) override { HideView(unit); }

    void LoadAppOpenAd(const std::string& unit) override { Load(AppOpen, unit, "APPOPEN"); }
    bool IsAppOpenAdReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowAppOpenAd(const std::string& unit, std::string placement, std::string) override {
        Show(AppOpen, unit, AdKind::AppOpen, std::move(placement));
    }

    // Density counts 160 dots per inch as 1, so a 320 dpi screen gives 2.
    float ScreenDensity() const override { return static_cast<float>(IDevice::Current().Facts().screenDpi) / 160; }
    bool IsTablet() const override { return false; }
    int SafeAreaBottomInset() const override { return 0; }

private:
    // Made on first use by whichever call names the unit, so an extra parameter may be set before
    // the first load.
    struct Unit {
        std::map<std::string, std::string> extras;
        std::string format;
        std::optional<AdFill> fill;
        bool loading = false;
    };
    struct View {
        AdKind kind = AdKind::Banner;
        bool top = false;
        bool shown = false;
        int shownTimes = 0;  // tells a refresh of an earlier showing from one of this
    };

    static MediationAdInfo InfoOf(const std::string& unit, const std::string& format, double price,
                                  std::string placement = {}) {
        // The market's price is per thousand impressions and the revenue is for one: 2.5 becomes
        // 0.0025.
        return {.adUnitId = unit,
                .adFormat = format,
                .networkName = std::string(kNetwork),
                .placement = std::move(placement),
                .revenue = price / 1000,
                .revenuePrecision = "exact"};
    }

    void SetUnitExtra(const std::string& unit, std::string key, std::string value) {
        const std::scoped_lock locked(lock_);
        units_[unit].extras[std::move(key)] = std::move(value);
    }

    bool IsReady(const std::string& unit) const {
        const std::scoped_lock locked(lock_);
        const auto found = units_.find(unit);
        // A stale fill reads as not ready, though it stays in the unit until Show takes it or the
        // next answer replaces it.
        return found != units_.end() && found->second.fill && found->second.fill->Fresh();
    }

    void Load(MediationFormatEvents& events, const std::string& unit, std::string format) {
        std::optional<double> floor;
        {
            const std::scoped_lock locked(lock_);
            Unit& entry = units_[unit];
            // A unit that is loading or holds a fresh fill is left alone, and no event tells the
            // caller. The check and the mark share one lock, so two calls at once send one
            // request.
            if (entry.loading || (entry.fill && entry.fill->Fresh())) return;
            entry.loading = true;
            entry.format = format;
            // Read at each load, so a changed floor counts from the next request on.
            if (const auto set = entry.extras.find(kFloorKey); set != entry.extras.end())
                floor = ReadFloor(set->second);
        }
        // The first callback only raises the public events; the second updates the unit and may
        // put a waiting view on screen.
        AdMarket::Current().Request(
            {std::string(kNetwork), unit, floor, consent_},
            [&events, unit, format](std::optional<AdFill> fill) {
                if (fill)
                    events.loaded.Raise(unit, InfoOf(unit, format, fill->price));
                else
                    events.loadFailed.Raise(unit, {204, "No fill"});
            },
            [this, &events, unit](std::optional<AdFill> fill) {
                bool showView = false;
                {
                    const std::scoped_lock locked(lock_);
                    Unit& entry = units_[unit];
                    entry.loading = false;
                    entry.fill = fill;
                    const auto view = views_.find(unit);
                    // The fill is stored and `shown` read under one lock, and ShowView sets
                    // `shown` and reads the fill under the same one. If ShowBanner came first, it
                    // found no fill and left, and this sees `shown` and starts the strip. If it
                    // comes later, it finds the fill and starts the strip itself. Neither order
                    // loses the showing.
                    showView = fill && view != views_.end() && view->second.shown;
                }
                // A view asked to show before its ad came shows it now.
                if (showView) StartStrip(events, unit);
            });
    }

    void Show(MediationFormatEvents& events, const std::string& unit, AdKind kind, std::string placement) {
        std::optional<AdFill> fill;
        std::string format;
        {
            const std::scoped_lock locked(lock_);
            Unit& entry = units_[unit];
            // Taking the fill out under the lock makes it good for one showing: a second Show
            // without a new load in between ends in displayFailed. A stale fill is taken as well
            // and goes on to the market, which is told through Fresh().
            fill = std::exchange(entry.fill, std::nullopt);
            format = entry.format;
        }
        if (!fill) {
            // Posted rather than raised here, so the failure does not reach the handler inside the
            // caller's own Show call. With no fill the price is 0, and so is the revenue.
            AdMarket::Current().Post(kNetwork, [&events, unit, info = InfoOf(unit, format, 0, placement)] {
                events.displayFailed.Raise(unit, {-1, "The ad is not ready"}, info);
            });
            return;
        }
        const MediationAdInfo info = InfoOf(unit, format, fill->price, std::move(placement));
        AdShowEvents shown{.displayed = [&events, unit, info] { events.displayed.Raise(unit, info); },
                           .paid = [&events, unit, info] { events.revenuePaid.Raise(unit, info); },
                           .reward =
                               [&events, unit, info] {
                                   events.rewardReceived.Raise(unit, {"reward", 1}, info);
                               },
                           .clicked = [&events, unit, info] { events.clicked.Raise(unit, info); },
                           .closed = [&events, unit, info] { events.hidden.Raise(unit, info); },
                           .failed =
                               [&events, unit, info](const std::string& why) {
                                   events.displayFailed.Raise(unit, {-1, why}, info);
                               }};
        AdMarket::Current().Show({.network = std::string(kNetwork),
                                  .unit = unit,
                                  .kind = kind,
                                  .price = fill->price,
                                  .closableAfter = AdMarket::kInterstitialClosableSeconds,
                                  .rewardAfter = AdMarket::kRewardSeconds},
                                 fill->Fresh(), std::move(shown));
    }

    void CreateView(MediationFormatEvents& events, const std::string& unit, AdKind kind,
                    MediationBannerPosition position, bool load = true) {
        {
            const std::scoped_lock locked(lock_);
            // Creating a unit's view again changes its kind and position but keeps `shown` and its
            // count. The market learns of the new position at the next StartStrip.
            View& view = views_[unit];
            view.kind = kind;
            view.top = position == MediationBannerPosition::TopCenter;
        }
        if (load) LoadView(events, unit);
    }

    void LoadView(MediationFormatEvents& events, const std::string& unit) {
        AdKind kind = AdKind::Banner;
        {
            const std::scoped_lock locked(lock_);
            // The view should exist by now: a missing one is made here with the default kind,
            // Banner, and its request is then labelled "BANNER".
            kind = views_[unit].kind;
        }
        Load(events, unit, kind == AdKind::MRec ? "MREC" : "BANNER");
    }

    void ShowView(MediationFormatEvents& events, const std::string& unit) {
        {
            const std::scoped_lock locked(lock_);
            const auto found = views_.find(unit);
            // Showing a view that is already shown does nothing, so shownTimes grows only when a
            // hidden view is shown.
            if (found == views_.end() || found->second.shown) return;
            found->second.shown = true;
            ++found->second.shownTimes;
            if (!units_[unit].fill) return;  // it shows once its ad has come
        }
        StartStrip(events, unit);
    }

    /// Main thread.
    void StartStrip(MediationFormatEvents& events, const std::string& unit) {
        // Copies are taken under the lock and used after it, so the market is called without
        // holding it. The lock was free since the caller looked, so the fill is read again, with a
        // default one in its place if it is empty.
        View view;
        AdFill fill;
        std::string format;
        {
            const std::scoped_lock locked(lock_);
            view = views_[unit];
            fill = units_[unit].fill.value_or(AdFill{});
            format = units_[unit].format;
        }
        AdMarket::Current().ShowStrip({std::string(kNetwork), unit, view.kind, view.top, fill.price});
        PayWhileShown(events, unit, view.shownTimes, InfoOf(unit, format, fill.price, "default"));
    }

    void PayWhileShown(MediationFormatEvents& events, const std::string& unit, int shownTimes, MediationAdInfo info) {
        {
            const std::scoped_lock locked(lock_);
            const auto found = views_.find(unit);
            // Each chain carries the number of its showing. Shown at 0 seconds, hidden at 10 and
            // shown again at 20, the view has shownTimes 2 when the first chain wakes at 30. That
            // chain holds 1 and stops, while the second pays at 20, 50 and so on. Without the
            // number both would pay.
            if (found == views_.end() || !found->second.shown || found->second.shownTimes != shownTimes) return;
        }
        AdMarket::Current().Post(kNetwork, [&events, unit, info] { events.revenuePaid.Raise(unit, info); });
        // The info is carried along unchanged, so one chain pays the same price at each turn.
        After(WaitRealSeconds(kBannerRefreshSeconds),
              [this, &events, unit, shownTimes, info] { PayWhileShown(events, unit, shownTimes, info); });
    }

    void HideView(const std::string& unit) {
        {
            const std::scoped_lock locked(lock_);
            const auto found = views_.find(unit);
            if (found == views_.end()) return;
            // This also ends the payments, at the chain's next turn. The fill is kept, so a later
            // ShowView can start the strip again without a load.
            found->second.shown = false;
        }
        AdMarket::Current().HideStrip(kNetwork, unit);
    }

    // Mutable because IsReady is const and still has to lock.
    mutable std::mutex lock_;
    std::map<std::string, Unit> units_;  // under lock_
    std::map<std::string, View> views_;  // under lock_
    std::map<std::string, std::string> extras_;
    std::string sdkKey_, userId_;
    // Read when a request is built, so a change of consent applies from the next load.
    std::atomic<bool> consent_ = true;
    bool initializing_ = false;
    // Atomic because it is set in work posted to the network's queue and read by whoever calls
    // IsInitialized.
    std::atomic<bool> initialized_ = false;
};

}  // namespace

std::unique_ptr<IMediationSdk> IMediationSdk::MakeStandIn() { return std::make_unique<DesktopMediation>(); }

}  // namespace lanehop
