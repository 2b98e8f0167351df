/*
 * Presents the shared ad market as the bidding network. A load turns the request's extras into a
 * market request and wraps the fill that comes back in an ad; showing that ad passes the market's
 * events on to its handlers. Prices change unit on the way: cents per thousand impressions in a
 * request, dollars per thousand in the market, and dollars or millionths for one impression in
 * what the ad reports.
 */
#include "platform/bidding_ads_sdk.h"

#include <atomic>
#include <charconv>
#include <cmath>

#include "engine/base/object.h"
#include "platform/ad_market.h"

namespace lanehop {
namespace {

constexpr std::string_view kNetwork = AdNetworkName::kBidding;

/// "rusd" is cents per thousand impressions; the market speaks dollars per thousand.
std::optional<double> FloorOf(const BiddingRequest& request) {
    const auto found = request.extras.find("rusd");
    if (found == request.extras.end()) return std::nullopt;
    double cents = 0;
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cents);
    // The whole text must be one positive, finite number: "2000" gives 20 dollars, while "20usd"
    // stops early at the "u" and gives no floor. The finite test is needed because from_chars also
    // accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(cents) || cents <= 0)
        return std::nullopt;
    return cents / 100;
}

// Has to be owned by a shared_ptr, as Load makes it: otherwise weak_from_this gives an empty
// pointer and no handler would be called.
class DesktopBiddingAd : public BiddingAd, public std::enable_shared_from_this<DesktopBiddingAd> {
public:
    DesktopBiddingAd(std::string unit, AdKind kind, AdFill fill) : unit_(std::move(unit)), kind_(kind), fill_(fill) {}

    bool CanShowAd() const override { return !used_ && !destroyed_ && fill_.Fresh(); }

    void Show(std::function<void()> onReward) override {
        // Read before used_ is set, because CanShowAd tests that flag; the other way round, every
        // show would count as stale.
        const bool fresh = CanShowAd();
        used_ = true;
        std::weak_ptr<DesktopBiddingAd> self = weak_from_this();
        // Looks the handlers up at each event instead of once at the show, so handlers set or
        // cleared meanwhile take effect, and an ad that is destroyed or gone yields empty ones.
        // CurrentHandlers returns a copy, so a handler runs outside the lock and may call
        // SetHandlers itself.
        const auto handlers = [self]() -> Handlers {
            const auto ad = self.lock();
            return ad && !ad->destroyed_ ? ad->CurrentHandlers() : Handlers{};
        };
        // The price is dollars per thousand impressions, so one impression is worth price / 1000
        // dollars, or price * 1000 millionths: 2.5 gives 2500.
        const BiddingAdValue value{.valueMicros = std::llround(fill_.price * 1000),
                                   .currencyCode = "USD",
                                   .precision = BiddingAdValue::Precision::Precise};
        AdShowEvents events{.displayed =
                                [handlers, kind = kind_] {
                                    if (const auto opened = handlers().onOpened; opened && kind == AdKind::Interstitial)
                                        opened();
                                },
                            .paid =
                                [handlers, value] {
                                    if (const auto paid = handlers().onAdPaid) paid(value);
                                },
                            .reward =
                                [onReward] {
                                    // Captured directly, not looked up through the weak pointer,
                                    // so a reward that comes after the close is still heard when
                                    // the ad has been let go.
                                    if (onReward) onReward();
                                },
                            .clicked = {},
                            .closed =
                                [handlers] {
                                    if (const auto closed = handlers().onClosed) closed();
                                },
                            .failed =
                                [handlers](const std::string& why) {
                                    if (const auto failed = handlers().onFailed) failed(why);
                                }};
        // An ad that cannot be shown is still passed to the market, with the flag false.
        // destroyed_ is read again to catch a Destroy since the first test.
        AdMarket::Current().Show({.network = std::string(kNetwork),
                                  .unit = unit_,
                                  .kind = kind_,
                                  .price = fill_.price,
                                  .closableAfter = AdMarket::kInterstitialClosableSeconds,
                                  .rewardAfter = AdMarket::kRewardSeconds},
                                 fresh && !destroyed_, std::move(events));
    }

    void Destroy() override { destroyed_ = true; }

    BiddingResponseInfo GetResponseInfo() const override {
        // The value is for one impression: a price of 2.5 becomes "0.0025".
        return {.responseId = fill_.responseId,
                .extras = {{"ad_value_string", fmt::format("{}", fill_.price / 1000)}, {"ad_value_currency", "USD"}},
                .adSourceName = "Test bidding source"};
    }

private:
    std::string unit_;
    AdKind kind_;
    AdFill fill_;
    // Atomic because the network's thread reads destroyed_ in the event handlers while another
    // thread may call Destroy.
    std::atomic<bool> used_ = false, destroyed_ = false;
};

class DesktopBidding : public IBiddingAdsSdk, public Object {
public:
    void Initialize(std::function<void()> onReady) override {
        // The wait only delays the answer; posting it through the market under this network's name
        // is what keeps onReady to the network's thread.
        After(WaitRealSeconds(AdMarket::kAnswerSeconds),
              [onReady = std::move(onReady)] { AdMarket::Current().Post(kNetwork, onReady); });
    }
    void LoadInterstitial(const std::string& unit, BiddingRequest request, LoadCallback onLoaded) override {
        Load(unit, AdKind::Interstitial, request, std::move(onLoaded));
    }
    void LoadRewarded(const std::string& unit, BiddingRequest request, LoadCallback onLoaded) override {
        Load(unit, AdKind::Rewarded, request, std::move(onLoaded));
    }

private:
    static void Load(const std::string& unit, AdKind kind, const BiddingRequest& request, LoadCallback onLoaded) {
        const auto npa = request.extras.find("npa");
        // Only the exact text "1" turns personalisation off; a missing entry or "0" leaves it on.
        const bool personalised = npa == request.extras.end() || npa->second != "1";
        AdMarket::Current().Request({std::string(kNetwork), unit, FloorOf(request), personalised},
                                    [unit, kind, onLoaded = std::move(onLoaded)](std::optional<AdFill> fill) {
                                        if (!onLoaded) return;
                                        // One of the two calls below runs, never both: a null ad
                                        // with an error, or an ad without one.
                                        if (!fill) return onLoaded(nullptr, BiddingLoadError{"No fill.", {}});
                                        onLoaded(std::make_shared<DesktopBiddingAd>(unit, kind, *fill), std::nullopt);
                                    });
    }
};

}  // namespace

std::unique_ptr<IBiddingAdsSdk> IBiddingAdsSdk::MakeStandIn() { return std::make_unique<DesktopBidding>(); }

}  // namespace lanehop
