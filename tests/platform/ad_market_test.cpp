/*
 * Exercises the simulated ad market that stands behind the four networks of a simulated phone. A
 * test scripts a price and perhaps a mode for a unit, loads through one network's own interface,
 * lets the market answer with Settle, then shows and closes the ad and compares the callbacks.
 * Prices are given as eCPM, dollars per thousand views, and each network reports them in its own
 * unit. Callbacks may come on worker threads, so what they write is atomic or kept under a lock.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/loop/application.h"
#include "platform/simulated_phone.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

class AdMarketTest : public EngineTest {
protected:
    // Starts from empty settings, so a unit has no price, and therefore no ad, until the test
    // gives it one.
    AdMarketTest() { phone.ads.ReadSettings("{}"); }

    /// Runs until the market has answered and the networks' threads have spoken.
    void Settle(double seconds = 0.5) {
        // The order matters: answers fall due some 0.3 seconds after a load, so waiting for the
        // workers first would find them idle. The frame at the end lets through what they have
        // handed to the main thread.
        RunSeconds(seconds);
        phone.ads.WaitForWorkers();
        RunFrames(1);
    }

    SimulatedPhone phone;
    std::mutex lock;
    std::vector<std::string> heard;  // under lock
    // May be called from a network's thread, hence the lock; Heard returns a copy for the same
    // reason.
    void Hear(std::string what) {
        const std::scoped_lock locked(lock);
        heard.push_back(std::move(what));
    }
    std::vector<std::string> Heard() {
        const std::scoped_lock locked(lock);
        return heard;
    }
};

TEST_F(AdMarketTest, ALoadFillsAtOrAboveItsFloorInEachNetworksOwnForm) {
    const struct {
        std::string_view network;
        double price;
        const char* floor;  // as that network carries it
        bool fills;
        std::optional<double> logged;  // eCPM in dollars
    } cases[] = {
        {AdNetworkName::kMediation, 12, "12", true, 12},    {AdNetworkName::kMediation, 11.99, "12", false, 12},
        {AdNetworkName::kMediation, 0, nullptr, false, {}}, {AdNetworkName::kMediation, 0.01, nullptr, true, {}},
        {AdNetworkName::kBidding, 12, "1200", true, 12},    {AdNetworkName::kBidding, 11.9, "1200", false, 12},
        {AdNetworkName::kNative, 12, "1200", true, 12},     {AdNetworkName::kNative, 12, "1200.5", false, 12.005},
        {AdNetworkName::kDirect, 3, nullptr, true, {}},     {AdNetworkName::kDirect, 0, nullptr, false, {}},
    };
    int unitNumber = 0;
    for (const auto& c : cases) {
        // A unit of its own for each row keeps prices and late callbacks of earlier rows out of
        // this one.
        const std::string unit = fmt::format("unit-{}", ++unitNumber);
        phone.ads.SetPrice(unit, c.price);
        std::atomic<int> answers = 0;
        std::atomic<bool> filled = false;
        // Both ads are declared out here so that they outlive the branch that makes them and are
        // still there when the answer comes.
        std::shared_ptr<DirectAd> direct;
        std::shared_ptr<NativeModuleAd> native;
        // A local struct cannot capture the variables around it, so it gets pointers to them.
        struct Listener : NativeLoadListener {
            std::atomic<int>* answers;
            std::atomic<bool>* filled;
            void OnLoadingCompleted(int code, std::string) override {
                ++*answers;
                *filled = code == 0;
            }
            void OnLoadingStarted() override {}
            void OnAdPaid(std::string, std::string, std::int64_t, std::string) override {}
        };
        const auto onFill = [&](bool fill) {
            ++answers;
            filled = fill;
        };
        // The mediation signals are shared by all its interstitials, so the handlers compare the
        // unit. They also refer to variables of this pass and must be removed before it ends.
        const SdkEvent<>::Id loaded =
            phone.mediation.Interstitial.loaded.Add([&](const std::string& from, const MediationAdInfo&) {
                if (from == unit) onFill(true);
            });
        const SdkEvent<>::Id failed =
            phone.mediation.Interstitial.loadFailed.Add([&](const std::string& from, const MediationErrorInfo&) {
                if (from == unit) onFill(false);
            });
        if (c.network == AdNetworkName::kMediation) {
            if (c.floor) phone.mediation.SetInterstitialExtraParameter(unit, IMediationSdk::kFloorKey, c.floor);
            phone.mediation.LoadInterstitial(unit);
        } else if (c.network == AdNetworkName::kBidding) {
            // Each bidding row must have a floor, because a null pointer cannot be made into the
            // string that the extras hold.
            phone.bidding.LoadInterstitial(unit, {.extras = {{"rusd", c.floor}}},
                                           [&](std::shared_ptr<BiddingAd> ad, auto) { onFill(ad != nullptr); });
        } else if (c.network == AdNetworkName::kNative) {
            native = phone.nativeAds.CreateAd();
            auto listener = std::make_shared<Listener>();
            listener->answers = &answers;
            listener->filled = &filled;
            native->InitNative(0, 0, unit, 5, 0);
            native->SetNativeListener(listener);
            native->LoadNativeAd(0, 0, c.floor ? std::optional<std::string>(c.floor) : std::nullopt);
        } else {
            direct = phone.direct.CreateAd(DirectAdFormat::Interstitial, unit);
            // The handlers are in place before Load, so no answer can slip past them.
            direct->events.loaded = [&] { onFill(true); };
            direct->events.loadFailed = [&](int, std::string) { onFill(false); };
            direct->Load({});
        }
        EXPECT_EQ(answers, 0) << unit << ": never inside the call";
        // Shows the delay from both sides: nothing after 0.25 seconds, and exactly one answer once
        // Settle has run another half second.
        RunSeconds(0.25);
        phone.ads.WaitForWorkers();
        EXPECT_EQ(answers, 0) << unit << ": about 0.3 s later";
        Settle();
        EXPECT_EQ(answers, 1) << unit;
        EXPECT_EQ(filled, c.fills) << unit;
        const AdRequestNote note = phone.ads.RequestLog().back();
        EXPECT_EQ(note.network, c.network);
        EXPECT_EQ(note.unit, unit);
        EXPECT_EQ(note.floor, c.logged) << unit;
        phone.mediation.Interstitial.loaded.Remove(loaded);
        phone.mediation.Interstitial.loadFailed.Remove(failed);
    }
}

TEST_F(AdMarketTest, APriceIsPaidInEachNetworksOwnUnit) {
    // The star sets the price for units that have none of their own, so all three networks below
    // sell at 12.5.
    phone.ads.SetPrice("*", 12.5);
    double mediationRevenue = 0;
    phone.mediation.Interstitial.revenuePaid.Add(
        [&](const std::string&, const MediationAdInfo& info) { mediationRevenue = info.revenue; });
    phone.mediation.LoadInterstitial("m");

    std::shared_ptr<BiddingAd> bid;
    std::mutex bidLock;
    // This callback comes on the network's own thread, so the ad is handed over under a lock.
    phone.bidding.LoadInterstitial("b", {}, [&](std::shared_ptr<BiddingAd> ad, auto) {
        const std::scoped_lock locked(bidLock);
        bid = std::move(ad);
    });
    const auto direct = phone.direct.CreateAd(DirectAdFormat::Interstitial, "d");
    direct->Load({});
    Settle();

    phone.mediation.ShowInterstitial("m", "test", "");
    Settle(0.1);
    // Too early to have an effect, since an interstitial stays up for its first three seconds. The
    // second call, 3.1 seconds later, closes it and makes room for the next ad.
    phone.ads.Close();
    RunSeconds(3.1);
    phone.ads.Close();
    Settle(0.1);
    // One view is worth a thousandth of the eCPM: 12.5 / 1000 = 0.0125 dollars. The bidding
    // network reports the same sum in millionths, 12,500.
    EXPECT_DOUBLE_EQ(mediationRevenue, 0.0125);

    std::atomic<std::int64_t> micros = 0;
    {
        const std::scoped_lock locked(bidLock);
        ASSERT_TRUE(bid);
        EXPECT_EQ(bid->GetResponseInfo().extras.at("ad_value_string"), "0.0125");
        EXPECT_THAT(bid->GetResponseInfo().responseId, testing::StartsWith("test-response-"));
        bid->SetHandlers({.onAdPaid = [&](BiddingAdValue value) { micros = value.valueMicros; }});
        bid->Show();
    }
    Settle(3.2);
    phone.ads.Close();
    Settle(0.1);
    EXPECT_EQ(micros, 12'500);

    // The direct ad is never shown in this test; its revenue is known from the load on, and as
    // text.
    ASSERT_TRUE(direct->RevenueInfo());
    EXPECT_EQ(direct->RevenueInfo()->winning->cpm, "12.5");
    EXPECT_EQ(direct->RevenueInfo()->winning->revenue, "0.0125");
}

TEST_F(AdMarketTest, AShowReportsAsItsUnitsModeSays) {
    const struct {
        AdMode mode;
        bool watched;  // to the reward's end, or skipped after a second
        std::vector<std::string> heard;
        std::optional<AdMode> thenMode = std::nullopt;  // scripted while the ad is up: the show keeps its own
    } cases[] = {
        {AdMode::Fill, true, {"displayed", "paid", "reward", "hidden"}},
        {AdMode::Fill, false, {"displayed", "paid", "hidden"}},
        {AdMode::DisplayFailure, true, {"failed"}},
        {AdMode::Silence, true, {}},
        {AdMode::LateReward, true, {"displayed", "paid", "hidden", "reward"}},
        {AdMode::DoubleClose, true, {"displayed", "paid", "reward", "hidden", "hidden"}},
        {AdMode::Fill, true, {"displayed", "paid", "reward", "hidden"}, AdMode::LateReward},
        {AdMode::LateReward, true, {"displayed", "paid", "hidden", "reward"}, AdMode::Fill},
        {AdMode::Fill, true, {"displayed", "paid", "reward", "hidden"}, AdMode::DoubleClose},
    };
    MediationFormatEvents& rewarded = phone.mediation.Rewarded;
    rewarded.displayed.Add([&](auto&&...) { Hear("displayed"); });
    rewarded.revenuePaid.Add([&](auto&&...) { Hear("paid"); });
    rewarded.rewardReceived.Add([&](auto&&...) { Hear("reward"); });
    rewarded.hidden.Add([&](auto&&...) { Hear("hidden"); });
    rewarded.displayFailed.Add([&](auto&&...) { Hear("failed"); });
    int unitNumber = 0;
    for (const auto& c : cases) {
        const std::string unit = fmt::format("rewarded-{}", ++unitNumber);
        phone.ads.SetPrice(unit, 5);
        phone.ads.SetMode(unit, c.mode);
        heard.clear();
        phone.mediation.LoadRewardedAd(unit);
        Settle();
        phone.mediation.ShowRewardedAd(unit, "test", "");
        // The market's count runs on through the cases, so only its growth during this show is
        // compared.
        const int rewardsBefore = phone.ads.RewardsReported();
        RunFrames(2);
        // Two frames after the call the show has begun and has taken its mode.
        if (c.thenMode) phone.ads.SetMode(unit, *c.thenMode);
        RunSeconds(c.watched ? AdMarket::kRewardSeconds + 0.1 : 1);
        phone.ads.Close();
        // A full second leaves room for what comes after the close, such as a late reward or a
        // second hidden.
        Settle(1);
        const std::string name = fmt::format("{}{}{}", ModeName(c.mode), c.watched ? " watched" : " skipped",
                                             c.thenMode ? fmt::format(", then {}", ModeName(*c.thenMode)) : "");
        EXPECT_EQ(Heard(), c.heard) << name;
        EXPECT_EQ(phone.ads.RewardsReported() - rewardsBefore, std::ranges::count(c.heard, std::string("reward")))
            << name;
        EXPECT_FALSE(phone.ads.Showing());
    }
}

TEST_F(AdMarketTest, AnInterstitialClosesOnlyAfterThreeSecondsAndPausesTheGameMeanwhile) {
    phone.ads.SetPrice("*", 5);
    std::vector<bool> pauses;
    Application::OnPause().Add(owner.Bind([&](bool paused) { pauses.push_back(paused); }));
    phone.mediation.LoadInterstitial("i");
    Settle();
    phone.mediation.ShowInterstitial("i", "test", "");
    RunFrames(2);
    ASSERT_TRUE(phone.ads.Showing());
    EXPECT_TRUE(Application::IsPaused());
    // The game is paused, yet frames must go on, or the ad's own time would stand still and it
    // could never be closed.
    EXPECT_TRUE(Application::RunsFrames());
    // Two frames and 2.8 seconds fall short of the three seconds, so this close is ignored; 0.3
    // seconds more take it past them.
    RunSeconds(2.8);
    phone.ads.Close();
    EXPECT_TRUE(phone.ads.Showing());
    RunSeconds(0.3);
    phone.ads.Close();
    EXPECT_FALSE(phone.ads.Showing());
    EXPECT_TRUE(Application::IsPaused()) << "the resume comes a frame after the close";
    RunFrames(1);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(AdMarketTest, AnExpiredAdIsNoLongerReadyAndFailsToShow) {
    phone.ads.SetPrice("*", 5);
    phone.ads.SetMode("*", AdMode::Expiry);
    std::vector<std::string> failures;
    phone.mediation.Interstitial.displayFailed.Add([&](const std::string&, const MediationErrorInfo& error,
                                                       const MediationAdInfo&) { failures.push_back(error.message); });
    phone.mediation.LoadInterstitial("i");
    Settle();
    EXPECT_TRUE(phone.mediation.IsInterstitialReady("i"));
    // The ad did fill and was ready, so only the passing of time can have spoilt it. Showing it
    // then reports an error through displayFailed and puts nothing on the screen.
    RunSeconds(AdMarket::kExpirySeconds);
    EXPECT_FALSE(phone.mediation.IsInterstitialReady("i"));
    phone.mediation.ShowInterstitial("i", "test", "");
    Settle(0.1);
    EXPECT_THAT(failures, ElementsAre("the ad has expired"));
}

TEST_F(AdMarketTest, TheNetworksCallBackOnTheirOwnThreads) {
    phone.ads.SetPrice("*", 5);
    const std::thread::id main = std::this_thread::get_id();
    const auto onMain = [&] {
        std::atomic<bool> answered = false;
        std::atomic<bool> wasMain = false;
        // The size of the heard list serves as a counter: each call adds an empty entry at its
        // end, so the first loads u0 and the second u1.
        phone.mediation.LoadInterstitial(fmt::format("u{}", heard.size()));
        // Adding the handler after the load is early enough, because a load never answers inside
        // its own call.
        const SdkEvent<>::Id id = phone.mediation.Interstitial.loaded.Add([&](auto&&...) {
            wasMain = std::this_thread::get_id() == main;
            answered = true;
        });
        Settle();
        phone.mediation.Interstitial.loaded.Remove(id);
        Hear("");
        // Tells a callback on another thread from one that never came, as both would leave wasMain
        // false.
        EXPECT_TRUE(answered);
        return bool(wasMain);
    };
    EXPECT_TRUE(onMain());
    phone.ads.SetMainThreadNetworksOnWorkers(true);
    EXPECT_FALSE(onMain());

    // Starts as true, so a callback that fails to come fails the test as well.
    std::atomic<bool> biddingOnMain = true;
    phone.bidding.LoadRewarded("b", {}, [&](auto, auto) { biddingOnMain = std::this_thread::get_id() == main; });
    Settle();
    EXPECT_FALSE(biddingOnMain);
}

TEST_F(AdMarketTest, EveryRequestCarriesTheConsentAnswer) {
    phone.mediation.SetHasUserConsent(false);
    phone.direct.SetPersonalizedAds(false);
    phone.nativeAds.SetPersonalizedAds(false);
    phone.mediation.LoadInterstitial("m");
    // Bidding takes consent with each request, as the extra npa, and not through a setter. The
    // later request without it is logged as personalised, although the other networks have been
    // told otherwise.
    phone.bidding.LoadInterstitial("b", {.extras = {{"npa", "1"}}}, [](auto, auto) {});
    phone.direct.CreateAd(DirectAdFormat::Rewarded, "d")->Load({});
    phone.nativeAds.CreateAd()->LoadNativeAd(0, 0);
    phone.bidding.LoadInterstitial("b2", {}, [](auto, auto) {});
    std::vector<bool> personalised;
    // The log can be read before anything has been answered, since a request is noted when it is
    // made, in the order of the calls.
    for (const AdRequestNote& note : phone.ads.RequestLog()) personalised.push_back(note.personalised);
    EXPECT_THAT(personalised, ElementsAre(false, false, false, false, true));
    Settle();
}

TEST_F(AdMarketTest, SettingsOutOfPlaceAreRefusedWhole) {
    ASSERT_TRUE(phone.ads.ReadSettings(R"({"prices": {"a": 3, "mediation": 7}, "modes": {"a": "silence"}})"));
    // Among these are a negative and a far too large price, a price given as text, an unknown mode
    // and an empty unit name. After each one the price read at first must still stand, so nothing
    // is applied from refused settings.
    for (auto bad : {R"({"prices": {"a": -1}})", R"({"prices": {"a": "3"}})", R"({"modes": {"a": "loud"}})",
                     R"({"prices": {"": 3}})", R"([1])", R"({"prices": {"a": 1e9}})", "not json"}) {
        EXPECT_FALSE(phone.ads.ReadSettings(bad)) << bad;
        EXPECT_EQ(phone.ads.PriceOf("mediation", "a"), 3) << bad;
    }
    // A unit without a price of its own falls back to that of its network: b gets 7 from mediation
    // and 0 from bidding, which has none. The mode set for a holds on bidding too.
    EXPECT_EQ(phone.ads.PriceOf("mediation", "b"), 7);
    EXPECT_EQ(phone.ads.PriceOf("bidding", "b"), 0);
    EXPECT_EQ(phone.ads.ModeOf("bidding", "a"), AdMode::Silence);
    EXPECT_FALSE(phone.ads.SetPrice("a", std::nan("")));
}

TEST_F(AdMarketTest, ABannerPaysOnlyWhileItIsShown) {
    phone.ads.SetPrice("*", 2);
    int paid = 0;
    phone.mediation.Banner.revenuePaid.Add([&](auto&&...) { ++paid; });
    phone.mediation.CreateBanner("banner", MediationBannerPosition::TopCenter);
    phone.mediation.ShowBanner("banner");
    // ShowBanner came before the ad had loaded. The request is remembered, and the strip appears
    // by itself once the load is through.
    EXPECT_TRUE(phone.ads.Strips().empty()) << "not before its ad has come";
    Settle();
    ASSERT_EQ(phone.ads.Strips().size(), 1u);
    EXPECT_TRUE(phone.ads.Strips()[0].top);
    EXPECT_EQ(paid, 1);
    // A banner left up pays again after about half a minute, so 31 seconds bring exactly one more
    // payment. The 61 seconds after hiding would have brought two.
    RunSeconds(31);
    EXPECT_EQ(paid, 2);
    phone.mediation.HideBanner("banner");
    RunSeconds(61);
    EXPECT_EQ(paid, 2);
    EXPECT_TRUE(phone.ads.Strips().empty());
}

// Listens to both the load and the show of a native ad and writes each call down as one line of
// text, so a single list shows the order across the two. Notes are taken under the lock because
// the calls can come from a network thread.
struct NativeRecorder : NativeLoadListener, NativeCompletedListener {
    std::mutex lock;
    std::vector<std::string> heard;
    void Note(std::string what) {
        const std::scoped_lock locked(lock);
        heard.push_back(std::move(what));
    }
    void OnLoadingCompleted(int code, std::string) override { Note(fmt::format("loaded {}", code)); }
    void OnLoadingStarted() override { Note("started"); }
    void OnAdPaid(std::string, std::string unit, std::int64_t micros, std::string currency) override {
        Note(fmt::format("paid {} {} {}", unit, micros, currency));
    }
    void OnAdCompleted(std::string message) override { Note("completed " + message); }
};

TEST_F(AdMarketTest, ANativeAdShowsInItsLayoutAndAHideRequestEndsIt) {
    phone.ads.SetPrice("native-unit", 4);
    const auto recorder = std::make_shared<NativeRecorder>();
    const std::shared_ptr<NativeModuleAd> ad = phone.nativeAds.CreateAd();
    ad->InitNative(2, 0, "native-unit", 5, 0);
    ad->SetNativeListener(recorder);
    ad->LoadNativeAd(2, 0);
    Settle();
    EXPECT_TRUE(ad->IsNativeAdReady(2));
    // A price of 4 gives 4 / 1000 = 0.004 dollars for one view, which the paid callback reports as
    // 4,000 micros.
    EXPECT_DOUBLE_EQ(ad->GetLoadedRevenue(2), 0.004);

    ad->ShowNativeAd(2, 3, 1, 2, std::nullopt, recorder);
    Settle(0.1);
    const TestAdShow* shown = phone.ads.Showing();
    ASSERT_TRUE(shown);
    EXPECT_EQ(std::tuple(shown->templateIndex, shown->style, shown->storeCorner, shown->closeCorner),
              std::tuple(3, 2, 1, 2));
    EXPECT_FALSE(phone.ads.CanClose()) << "a countdown of five seconds";
    // Ends the show although the countdown would not let the player close it yet.
    ad->HideNativeAd(2);
    Settle(0.1);
    EXPECT_FALSE(phone.ads.Showing());
    EXPECT_FALSE(ad->IsNativeAdReady(2)) << "shown once";

    ad->DestroyNativeAd();
    // Showing a destroyed ad must still complete, with a message that gives the reason, or a
    // caller waiting for the end would wait forever. A normal end carries an empty message.
    ad->ShowNativeAd(2, 3, 1, 2, std::nullopt, recorder);
    Settle(0.1);
    const std::scoped_lock locked(recorder->lock);
    EXPECT_THAT(recorder->heard, ElementsAre("started", "loaded 0", "paid native-unit 4000 USD", "completed ",
                                             "completed the ad is not ready"));
}

}  // namespace
}  // namespace lanehop
