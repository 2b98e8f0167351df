/*
 * Serves native ads on a desktop by passing loads and shows to the ad market. A load asks the
 * market for a fill, stores it under the lock and tells the load listener. A show takes that fill
 * out again, so it cannot be shown twice, and reports its end to the listener passed with the
 * show. Market callbacks hold the ad weakly, so a pending load or show does not keep it alive. The
 * consent flag is shared between the module and its ads and is read at each load.
 */
#include "platform/native_ad_module.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <mutex>

#include "engine/base/log.h"
#include "platform/ad_market.h"

namespace lanehop {
namespace {

constexpr std::string_view kNetwork = AdNetworkName::kNative;
constexpr int kCountdownStyle = 2;

/// The module's floor is cents per thousand impressions; the market speaks dollars per thousand.
std::optional<double> FloorOf(const std::optional<std::string>& cents) {
    // The whole text must be a positive, finite number: "1235" gives 12.35 dollars, while "12x",
    // "0" and "inf", which from_chars can parse in part or whole, give no floor, just as a missing
    // text does.
    if (!cents) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(cents->data(), cents->data() + cents->size(), value);
    if (error != std::errc() || end != cents->data() + cents->size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value / 100;
}

class DesktopNativeAd : public NativeModuleAd, public std::enable_shared_from_this<DesktopNativeAd> {
public:
    explicit DesktopNativeAd(std::shared_ptr<const std::atomic<bool>> personalised)
        : personalised_(std::move(personalised)) {}

    // Must come before LoadNativeAd, which sends unit_ with the request. Type, ratio and delay are
    // ignored here.
    void InitNative(int, int, std::string adUnitId, int countDownSec, std::int64_t) override {
        unit_ = std::move(adUnitId);
        countDownSec_ = countDownSec;
    }
    void SetNativeListener(std::shared_ptr<NativeLoadListener> listener) override {
        const std::scoped_lock locked(lock_);
        loadListener_ = std::move(listener);
    }
    void LoadNativeAd(int, int, std::optional<std::string> floorCents) override {
        if (destroyed_) return;
        AdMarket& market = AdMarket::Current();
        market.Post(kNetwork, [listener = LoadListener()] {
            if (listener) listener->OnLoadingStarted();
        });
        market.Request(
            {std::string(kNetwork), unit_, FloorOf(floorCents), *personalised_},
            [self = weak_from_this()](std::optional<AdFill> fill) {
                // The listener is looked up when the answer arrives, so one set after the load
                // began still hears the result. A freed ad reports nothing.
                const auto ad = self.lock();
                const auto listener = ad ? ad->LoadListener() : nullptr;
                if (!listener) return;
                listener->OnLoadingCompleted(fill ? 0 : 3, fill ? "" : "No fill");
            },
            [self = weak_from_this()](std::optional<AdFill> fill) {
                if (const auto ad = self.lock()) {
                    const std::scoped_lock locked(ad->lock_);
                    ad->fill_ = fill;
                }
            });
    }
    void ShowNativeAd(int type, int styleIndex, int openStorePosition, int closePosition,
                      std::optional<std::array<int, 4>>, std::shared_ptr<NativeCompletedListener> listener) override {
        std::optional<AdFill> fill;
        {
            const std::scoped_lock locked(lock_);
            // Emptying fill_ under the lock makes a second show without a new load end as "not
            // ready".
            fill = std::exchange(fill_, std::nullopt);
        }
        const auto completed = [listener](const std::string& message) {
            if (listener) listener->OnAdCompleted(message);
        };
        if (!fill || destroyed_) {
            AdMarket::Current().Post(kNetwork, [completed] { completed("the ad is not ready"); });
            return;
        }
        // Dollars per thousand impressions become millionths of a dollar for one: 12.35 / 1000 *
        // 1,000,000 = 12,350 micros.
        const std::int64_t micros = std::llround(fill->price * 1000);
        AdShowEvents events{.displayed = {},
                            .paid =
                                [self = weak_from_this(), micros] {
                                    const auto ad = self.lock();
                                    if (const auto load = ad ? ad->LoadListener() : nullptr)
                                        load->OnAdPaid("Test native source", ad->unit_, micros, "USD");
                                },
                            .reward = {},
                            .clicked = {},
                            .closed = [completed] { completed(""); },
                            .failed = completed};
        showing_ = true;
        // Out-of-range choices are clamped. Only type 2 has to wait before closing, at least one
        // second even for a countdown of 0. Type 3 is passed as style 2 but without the wait,
        // because that test reads the unclamped type.
        AdMarket::Current().Show(
            {.network = std::string(kNetwork),
             .unit = unit_,
             .kind = AdKind::Native,
             .price = fill->price,
             .templateIndex = std::clamp(styleIndex, 0, 3),
             .style = std::clamp(type, 0, 2),
             .storeCorner = std::clamp(openStorePosition, 0, 3),
             .closeCorner = std::clamp(closePosition, 0, 3),
             .closableAfter = type == kCountdownStyle ? static_cast<float>(std::max(countDownSec_, 1)) : 0.f},
            fill->Fresh(), std::move(events));
    }
    void HideNativeAd(int) override {
        const TestAdShow* shown = AdMarket::Current().Showing();
        // CloseNow does not say which ad it means, so network and unit are compared first;
        // otherwise this could close another network's ad.
        if (showing_ && shown && shown->network == kNetwork && shown->unit == unit_) AdMarket::Current().CloseNow();
    }
    bool IsNativeAdReady(int) const override {
        const std::scoped_lock locked(lock_);
        return !destroyed_ && fill_ && fill_->Fresh();
    }
    double GetLoadedRevenue(int) const override {
        const std::scoped_lock locked(lock_);
        // A price of 12.35 per thousand is 0.01235 for one impression.
        return fill_ ? fill_->price / 1000 : 0;
    }
    void DestroyNativeAd() override {
        // A fill that arrives after this is still stored, but the flag keeps IsNativeAdReady false
        // and makes a show fail.
        destroyed_ = true;
        const std::scoped_lock locked(lock_);
        fill_.reset();
    }

private:
    // Returns a copy so that callers invoke the listener with the lock released; a listener that
    // calls back into the ad would otherwise deadlock on this non-recursive mutex.
    std::shared_ptr<NativeLoadListener> LoadListener() const {
        const std::scoped_lock locked(lock_);
        return loadListener_;
    }

    // The module's own flag, not a copy: a changed answer also reaches later loads of ads already
    // made.
    std::shared_ptr<const std::atomic<bool>> personalised_;
    mutable std::mutex lock_;
    std::shared_ptr<NativeLoadListener> loadListener_;  // under lock_
    std::optional<AdFill> fill_;                        // under lock_
    std::string unit_;
    int countDownSec_ = 0;
    bool showing_ = false;
    std::atomic<bool> destroyed_ = false;
};

class DesktopNativeModule : public INativeAdModule {
public:
    std::shared_ptr<NativeModuleAd> CreateAd() override { return std::make_shared<DesktopNativeAd>(personalised_); }
    void SetPersonalizedAds(bool personalized) override { *personalised_ = personalized; }

private:
    std::shared_ptr<std::atomic<bool>> personalised_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace

std::unique_ptr<INativeAdModule> INativeAdModule::MakeStandIn() { return std::make_unique<DesktopNativeModule>(); }

}  // namespace lanehop
