/*
 * Gives scripts control of the ad market and of the ads on screen. Some commands set how the
 * market prices, answers and calls back; ad-demo loads and shows an ad through one network;
 * ad-watch and ad-close then act on the full-screen ad that is up. The state readers report the
 * showing ad, the banner and the request log as JSON. Loading takes game time, so commands run the
 * driver's frames between asking and showing, and what must outlive a command stays in one static
 * Demo.
 */
#include "common_ui/test_ads/test_ad_screen.h"
#include "drive/subjects/subjects.h"
#include "engine/ui/inspection.h"
#include "platform/ad_market.h"
#include "platform/bidding_ads_sdk.h"
#include "platform/direct_ads_sdk.h"
#include "platform/mediation_sdk.h"
#include "platform/native_ad_module.h"

namespace lanehop::drive {
namespace {

/// Long enough for any load of the market to be answered.
constexpr double kLoadSeconds = 0.5;

/// What a demonstration keeps alive while its ad is up.
struct Demo {
    std::shared_ptr<DirectAd> direct;
    std::shared_ptr<NativeModuleAd> native;
    std::mutex lock;
    std::shared_ptr<BiddingAd> bidding;  // under lock: it arrives on the network's thread
};
// Static, so the ads and the references that callbacks hold to it outlast the command. An ad is
// released when a later demonstration puts another in its field.
Demo& TheDemo() {
    static Demo demo;
    return demo;
}

void Price(Driver&, const Words& arguments) {
    if (!AdMarket::Current().SetPrice(arguments[0], ToNumber(arguments[1])))
        Fail("a price is a number of dollars per thousand impressions, from 0 to 100000, not {}", arguments[1]);
}

void Mode(Driver& driver, const Words& arguments) {
    // Only the name is noted here, and there is room for one: a second random name replaces the
    // first.
    if (arguments[1] == "random") return void(driver.adModesAtRandom = arguments[0]);
    const std::optional<AdMode> mode = ModeNamed(arguments[1]);
    if (!mode)
        Fail(
            "the modes are fill, no-fill, display-failure, silence, late-reward, double-close, expiry and random, "
            "not {}",
            arguments[1]);
    // A fixed mode ends the random one for the same name, which would otherwise go on changing it.
    // Random modes under another name continue.
    if (driver.adModesAtRandom == arguments[0]) driver.adModesAtRandom.clear();
    AdMarket::Current().SetMode(arguments[0], *mode);
}

const TestAdShow& Showing() {
    const TestAdShow* show = AdMarket::Current().Showing();
    // Fail has to leave the function here, because the next line dereferences the pointer.
    if (!show) Fail("no full-screen ad is showing");
    return *show;
}

/// An ad that has just come up is drawn on the next frames.
constexpr double kCloseButtonSeconds = 1;

void TapClose(Driver& driver) {
    std::optional<ui::TapTarget> target;
    // The lambda keeps the target it finds, so the tap goes to where the button was on the last
    // frame looked at.
    driver.RunUntil([&] { return (target = ui::FindTapTarget(TestAdScreen::kCloseName)).has_value(); },
                    kCloseButtonSeconds);
    if (!target) Fail("the ad's close button cannot be tapped");
    driver.Tap(target->pixel);
}

void Watch(Driver& driver, const Words&) {
    const TestAdShow& show = Showing();
    // A rewarded ad is watched until its reward is due, any other until it may be closed. The time
    // is copied before the frames run, because the show may be gone afterwards.
    const double end = show.kind == AdKind::Rewarded ? show.rewardAfter : show.closableAfter;
    const int number = AdMarket::Current().ShowNumber();
    // One second of slack: an end at 30 allows a run of up to 31 seconds. The result is not
    // needed, as the next line looks at what is showing.
    driver.RunUntil([&] { return AdMarket::Current().ShowingSeconds() >= end; }, end + 1);
    // If the ad has gone or another has taken its place, there is nothing left to close. The
    // number tells a new show from the one being watched.
    if (AdMarket::Current().ShowNumber() != number || !AdMarket::Current().Showing()) return;
    TapClose(driver);
}

void Close(Driver& driver, const Words&) {
    // Called only for its failure when no ad is up, which spares a wait of 60 seconds.
    Showing();
    if (!driver.RunUntil([] { return AdMarket::Current().CanClose(); }, 60)) Fail("the ad cannot be closed");
    TapClose(driver);
}

void Workers(Driver&, const Words& arguments) {
    if (arguments[0] != "on" && arguments[0] != "off") Fail("ad-workers is on or off, not {}", arguments[0]);
    AdMarket::Current().SetMainThreadNetworksOnWorkers(arguments[0] == "on");
}

// Optional words that were left out take the default; a fraction is cut off, so 2.7 counts as 2.
int Argument(const Words& arguments, std::size_t at, int otherwise) {
    return arguments.size() > at ? static_cast<int>(ToNumber(arguments[at])) : otherwise;
}

/// Loads an ad through the network's stand-in, as the mediation would, and shows it.
void Demonstrate(Driver& driver, const Words& arguments) {
    const std::string& kind = arguments[0];
    // The second word is a network for these three kinds only. After native it is the template, so
    // "native 2" stays with the mediation, while "rewarded bidding" goes to the bidding network.
    const std::string network =
        arguments.size() > 1 && (kind == "interstitial" || kind == "rewarded" || kind == "banner")
            ? arguments[1]
            : std::string(AdNetworkName::kMediation);
    // The name follows from the kind, as in demo-rewarded, so a script can set its price or mode
    // beforehand.
    const std::string unit = "demo-" + kind;
    Demo& demo = TheDemo();
    if (network == AdNetworkName::kMediation) {
        IMediationSdk& sdk = IMediationSdk::Current();
        if (kind == "interstitial")
            sdk.LoadInterstitial(unit);
        else if (kind == "rewarded")
            sdk.LoadRewardedAd(unit);
        else if (kind == "app-open")
            sdk.LoadAppOpenAd(unit);
        else if (kind == "banner" || kind == "banner-top")
            sdk.CreateBanner(unit, kind == "banner-top" ? MediationBannerPosition::TopCenter
                                                        : MediationBannerPosition::BottomCenter);
        else if (kind == "mrec") {
            sdk.CreateMRec(unit, MediationBannerPosition::BottomCenter);
            sdk.LoadMRec(unit);
        } else if (kind == "native") {
            demo.native = INativeAdModule::Current().CreateAd();
            // The words after native are template, style, store corner and close corner, at places
            // 1 to 4. Style is needed from the start, the others only when the ad is shown.
            demo.native->InitNative(Argument(arguments, 2, 0), 0, unit, 5, 0);
            demo.native->LoadNativeAd(Argument(arguments, 2, 0), 0);
        } else {
            // Every unknown kind ends here, since only the three kinds tested above can choose
            // another network.
            Fail("ad-demo shows interstitial, rewarded, app-open, native, banner, banner-top or mrec, not {}", kind);
        }
        // The load is answered while these frames run. The wait after them covers callbacks that
        // were moved to workers, so that showing does not overtake loading.
        driver.RunSeconds(kLoadSeconds);
        AdMarket::Current().WaitForWorkers();
        if (kind == "interstitial")
            sdk.ShowInterstitial(unit, "demo", "");
        else if (kind == "rewarded")
            sdk.ShowRewardedAd(unit, "demo", "");
        else if (kind == "app-open")
            sdk.ShowAppOpenAd(unit, "demo", "");
        else if (kind == "mrec")
            sdk.ShowMRec(unit);
        else if (kind == "native")
            demo.native->ShowNativeAd(Argument(arguments, 2, 0), Argument(arguments, 1, 0), Argument(arguments, 3, 3),
                                      Argument(arguments, 4, 0), std::nullopt, nullptr);
        else
            sdk.ShowBanner(unit);
    } else if (network == AdNetworkName::kBidding) {
        // The load error is dropped; a null ad is what reports the failure further down.
        const auto keep = [&demo](std::shared_ptr<BiddingAd> ad, std::optional<BiddingLoadError>) {
            const std::scoped_lock locked(demo.lock);
            demo.bidding = std::move(ad);
        };
        if (kind == "interstitial")
            IBiddingAdsSdk::Current().LoadInterstitial(unit, {}, keep);
        else
            IBiddingAdsSdk::Current().LoadRewarded(unit, {}, keep);
        driver.RunSeconds(kLoadSeconds);
        AdMarket::Current().WaitForWorkers();
        // Taken only after the wait for the workers: held any earlier, it would block the callback
        // that the wait depends on.
        const std::scoped_lock locked(demo.lock);
        if (!demo.bidding) Fail("the bidding network did not fill {}", unit);
        demo.bidding->Show([] {});
    } else if (network == AdNetworkName::kDirect) {
        // The last case is always a banner, because other kinds never reach this branch.
        const DirectAdFormat format = kind == "interstitial" ? DirectAdFormat::Interstitial
                                      : kind == "rewarded"   ? DirectAdFormat::Rewarded
                                                             : DirectAdFormat::Banner;
        demo.direct = IDirectAdsSdk::Current().CreateAd(format, unit);
        demo.direct->Load({.width = 320, .height = 50});
        driver.RunSeconds(kLoadSeconds);
        AdMarket::Current().WaitForWorkers();
        demo.direct->Show();
    } else {
        Fail("the networks are mediation, bidding and direct, not {}", network);
    }
    // Lets the ad come up before the script's next command looks for it.
    driver.RunFrames(2);
}

Json ShowingAd() {
    const TestAdShow* show = AdMarket::Current().Showing();
    if (!show) return Json();
    return Json::Object({{"network", show->network},
                         {"unit", show->unit},
                         {"kind", std::string(KindName(show->kind))},
                         {"price", show->price}});
}

// Reports the first banner among the strips; strips of other kinds are passed over.
Json Banner() {
    for (const TestAdStrip& strip : AdMarket::Current().Strips())
        if (strip.kind == AdKind::Banner) return Json::Object({{"shown", true}, {"network", strip.network}});
    return Json::Object({{"shown", false}, {"network", Json()}});
}

// A request made without a floor shows null there, which keeps it apart from a floor of 0.
Json RequestLog() {
    Json log = Json::Array();
    for (const AdRequestNote& note : AdMarket::Current().RequestLog())
        log.Add(Json::Object({{"network", note.network},
                              {"unit", note.unit},
                              {"floor", note.floor ? Json(*note.floor) : Json()},
                              {"personalised", Json(note.personalised)}}));
    return log;
}

}  // namespace

// Handlers read their words by place, so a usage text and its handler must change together: STYLE
// of ad-demo is arguments[2].
Subject AdsSubject() {
    return {
        .commands = {{"ad-price UNIT PRICE",
                      "scripts the ad market: the eCPM in dollars of a unit, of every unit of a network (mediation, "
                      "bidding, direct, native) without its own, or of every unit (*)",
                      Price},
                     {"ad-mode UNIT MODE",
                      "how a unit, a network or every unit (*) answers: fill, no-fill, display-failure, silence, "
                      "late-reward, double-close, expiry, or random (a new one from the seed every few seconds of "
                      "play, mostly fill; it holds across restarts)",
                      Mode},
                     {"ad-watch", "watches the full-screen ad that is up to its end, and closes it", Watch},
                     {"ad-close",
                      "closes the full-screen ad that is up as soon as it may be: a skip before a "
                      "rewarded ad's end",
                      Close},
                     {"ad-workers on|off",
                      "moves the callbacks of the primary and the third network off the main thread, or back", Workers},
                     {"ad-demo KIND [NETWORK|TEMPLATE] [STYLE] [STORE] [CLOSE]",
                      "loads and shows a test ad through a network's stand-in: interstitial or rewarded (of mediation, "
                      "bidding or direct), app-open, banner, banner-top, mrec, or native with its template 0-3, style "
                      "0-2 and the corners 0-3 of its store and close buttons",
                      Demonstrate}},
        .state = {{"ad", ShowingAd}, {"banner", Banner}, {"adLog", RequestLog}},
    };
}

}  // namespace lanehop::drive
