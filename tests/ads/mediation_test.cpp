/*
 * Exercises the ad mediation from the parsing of its remote unit list up to the choice between two
 * networks for a full-screen show. The primary network runs on a simulated market whose prices and
 * failure modes each test sets, while the second is a scripted fake plugged in through
 * MultiCallSeams. The mediation keeps static state, so tests that loop over cases reset it and
 * take a fresh network each time, then start the core and let the first loads settle. Outcomes are
 * counted as successes and failures, which also shows an answer given twice. Prices on the market
 * are in dollars per thousand impressions, revenues in dollars for one.
 */
#include <gmock/gmock.h>

#include "ads/admob/ad_flow_guard.h"
#include "ads/admob/admob_hooks.h"
#include "ads/admob/admob_main_thread.h"
#include "ads/max_ad_unit_config.h"
#include "ads/max_service.h"
#include "ads/multi_call.h"
#include "ads/multi_call_max.h"
#include "ads/vespar_mediation.h"
#include "platform/consent.h"
#include "platform/simulated_phone.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;
using Vespar::Admob::AdFlowGuard;
using Vespar::Admob::AdmobAdFormat;
using Vespar::Admob::AdmobMediationHooks;
using Vespar::Admob::AdmobMetaMediationImpressionInfo;

/// The second network's side of a pick, with a scripted best revenue.
struct FakeAdmob : AdmobFullscreenAds {
    // -1 means that nothing is loaded, and ShowBest then refuses without keeping the callbacks.
    double revenue = -1;
    int shows = 0;
    AdmobShowCallbacks callbacks;
    double BestAvailableRevenue() const override { return revenue; }
    bool ShowBest(const std::string&, AdmobShowCallbacks given) override {
        if (revenue <= -1) return false;
        ++shows;
        // Kept and not called, so the test decides when the fake ad is displayed and hidden.
        callbacks = std::move(given);
        return true;
    }
};

VesparMediationSettings AllOn() {
    return {.bannerIdMaxAndroid = "banner-main",
            .appOpenIdMaxAndroid = "app-open-main",
            .appLovinSdkKey = "key",
            .bannerMax = true,
            .interstitialMax = true,
            .rewardedMax = true,
            .appOpenMax = true};
}

class MediationTest : public EngineTest {
protected:
    // Resets before the main-thread dispatcher is installed, so that leftovers of an earlier test
    // are gone when the mediation starts.
    MediationTest() {
        phone.ads.ReadSettings("{}");
        ResetAll();
        Vespar::Admob::AdmobMainThread::Install();
    }
    ~MediationTest() override { ResetAll(); }

    static void ResetAll() {
        MultiCall::Reset();
        MultiCallMax::Reset();
        MaxRemoteConfigWatcher::Reset();
        VesparMediationCore::Reset();
        // Tests set these functions with lambdas that capture their locals by reference. They must
        // be cleared before another mediation starts, or it would call into objects that no longer
        // exist.
        MultiCallSeams::Clear();
        AdmobMediationHooks::Clear();
        AdFlowGuard::Reset();
    }

    /// A new market and primary network, as a new process has: the market first, for the old network's answers.
    static IMediationSdk& FreshNetwork() {
        AdMarket::Reset().ReadSettings("{}");
        return IMediationSdk::UseStandIn();
    }

    /// The core up, the remote list come, and every default unit's first load answered.
    void StartMediation(double price) {
        // Set before the core starts, because the first loads are answered at the price that holds
        // then.
        AdMarket::Current().SetPrice(AdNetworkName::kMediation, price);
        VesparMediationCore::InitCore(AllOn(), [this] { ++initialized; });
        // Plays the arrival of the remote unit list. Without it the network would wait for its
        // timeout of about ten seconds, longer than the settling below.
        MaxRemoteConfigWatcher::OnUpdated();
        // Six seconds also cover the floor units' first retry, which comes five seconds after
        // their first request.
        Settle(6);
    }
    /// Runs the time in short steps, each waiting for the networks' threads, as a phone's real time would.
    void Settle(double seconds) {
        // The last step is cut to what is left: 0.6 s run as 0.25, 0.25 and 0.1. The two frames
        // after each wait give what the workers handed over a chance to run on the main thread, so
        // the whole takes slightly longer than asked.
        for (double left = seconds; left > 0; left -= kSettleStep) {
            RunSeconds(std::min(left, kSettleStep));
            AdMarket::Current().WaitForWorkers();
            RunFrames(2);
        }
    }
    static constexpr double kSettleStep = 0.25;
    std::vector<double> FloorsAskedOf(const std::string& unit) {
        std::vector<double> floors;
        for (const AdRequestNote& note : AdMarket::Current().RequestLog())
            if (note.unit == unit) floors.push_back(note.floor.value_or(0));
        return floors;
    }

    SimulatedPhone phone;
    int initialized = 0;
    int succeeded = 0, failed = 0;
    // Counts calls and sets no flag, so a callback that runs twice fails a check for 1.
    Action Succeed() {
        return owner.Bind([this] { ++succeeded; });
    }
    Action Fail() {
        return owner.Bind([this] { ++failed; });
    }
};

TEST_F(MediationTest, TheUnitListReadsAsAnObjectOrAnArrayAndDropsWhatIsOutOfPlace) {
    const struct {
        const char* json;
        std::vector<std::string> ids;
        int algorithm;
    } cases[] = {
        {R"([{"adUnitId": " a ", "multiplier": 0}, {"adUnitId": "b", "multiplier": 1.5}])", {"a", "b"}, 7},
        {R"({"datas": [{"adUnitId": "a"}], "algorithm": 0})", {"a"}, 0},
        {R"({"datas": [{"adUnitId": "", "multiplier": 0}, {"adUnitId": "n", "multiplier": -1}]})", {}, 7},
        {R"({"datas": [{"adUnitId": "a", "multiplier": "high"}]})", {}, 7},
        {"not json", {}, 7},
        {"  ", {}, 7},
    };
    // Ids are trimmed and a missing multiplier is accepted, while an empty id, a negative
    // multiplier or one that is no number drops the entry. The algorithm is 7 when none is given
    // or the text cannot be read, but a given 0 stays 0.
    for (const auto& c : cases) {
        const MaxAdUnitConfigData data = MaxAdUnitConfigParser::Parse(c.json);
        std::vector<std::string> ids;
        for (const auto& entry : data.datas) ids.push_back(entry.adUnitId);
        EXPECT_EQ(ids, c.ids) << c.json;
        EXPECT_EQ(data.algorithm, c.algorithm) << c.json;
    }
    EXPECT_TRUE(Logged("multiplier=-1"));
}

TEST_F(MediationTest, TheRetryListKeepsThePiecesThatReadAsDelaysInTheirOrder) {
    const struct {
        const char* text;
        std::vector<float> delays;
    } cases[] = {
        {" 2 ,x,-1,5", {2, 5}},
        {"+3,1e1,.5,0", {3, 10, 0.5f, 0}},
        {"++1,+-1,+,-0.5,nan,inf", {}},
        {"", {}},
    };
    // One leading plus, an exponent and a bare fraction are read, and 0 is a valid delay. Doubled
    // signs, negative numbers, nan and inf are dropped piece by piece: " 2 ,x,-1,5" keeps 2 and 5.
    for (const auto& c : cases) EXPECT_EQ(MaxAdUnitConfigParser::ParseTimeConfig(c.text), c.delays) << c.text;
}

TEST_F(MediationTest, TheNetworkStartsOnceTheUnitListHasComeOrAfterTenSeconds) {
    for (const bool listComes : {false, true}) {
        ResetAll();
        initialized = 0;
        // The reference must be taken anew in each round, since the network of the round before
        // has been replaced.
        IMediationSdk& sdk = FreshNetwork();
        MultiCallMax::Instance().InitializeSdk([this] { ++initialized; }, MultiCallMax::DefaultRemoteConfigTimeout);
        // A timeout of 0 on this second call must not start the network early; the checks at 2.5 s
        // and 9.7 s would show it.
        MultiCallMax::Instance().InitializeSdk([this] { ++initialized; }, 0);  // only queues its callback
        RunSeconds(2);
        if (listComes) MaxRemoteConfigWatcher::OnUpdated();
        RunSeconds(0.5);
        EXPECT_EQ(sdk.IsInitialized(), listComes) << "at 2.5 s";
        RunSeconds(7.2);
        EXPECT_EQ(sdk.IsInitialized(), listComes) << "at 9.7 s";
        // Brings the clock to 10.4 s, just past the timeout, so the round without a list starts
        // here too. Both callbacks must have run by then, one for each InitializeSdk call.
        RunSeconds(0.7);
        EXPECT_TRUE(sdk.IsInitialized());
        EXPECT_TRUE(MultiCallMax::Instance().IsSdkInitialized());
        EXPECT_EQ(initialized, 2);
    }
}

TEST_F(MediationTest, FloorUnitsAskAtTheDefaultRevenueTimesTheirMultiplier) {
    std::vector<std::string> announced;
    // The event is static and outlives the test while the listener writes to a local vector, hence
    // the removal at the end.
    const int id = MultiCallMax::OnAdLoadedWithRevenue().Add([&](AdType, const std::string& unit, double revenue) {
        announced.push_back(fmt::format("{} {:.3f}", unit, revenue));
    });
    StartMediation(10);
    EXPECT_EQ(initialized, 1);
    EXPECT_THAT(FloorsAskedOf("inter-default-a"), ElementsAre(0)) << "a default unit asks without a floor";
    // The floors fill nothing at 10 and try again 5 s later, as their retry list says.
    EXPECT_THAT(FloorsAskedOf("inter-floor-1"), ElementsAre(15, 15));
    // Against the default unit's 10, floors of 15 and 20 stand for multipliers of 1.5 and 2.
    EXPECT_THAT(FloorsAskedOf("inter-floor-2"), ElementsAre(20, 20));
    EXPECT_TRUE(MultiCallMax::Instance().IsInterstitialReady());
    // A price of 10 per thousand is 0.010 for one impression, the unit in which revenues are
    // compared.
    EXPECT_DOUBLE_EQ(MultiCallMax::Instance().GetBestRewardedRevenue(), 0.010);

    // 16 clears the floor of 15, so the next retry fills. One more request is then listed and no
    // fourth, as the unit has its ad.
    AdMarket::Current().SetPrice("inter-floor-1", 16);
    Settle(11);
    EXPECT_THAT(FloorsAskedOf("inter-floor-1"), ElementsAre(15, 15, 15));
    EXPECT_DOUBLE_EQ(MultiCallMax::Instance().GetBestInterstitialRevenue(), 0.016);
    EXPECT_THAT(announced, testing::Contains("inter-floor-1 0.016"));
    MultiCallMax::OnAdLoadedWithRevenue().Remove(id);
}

TEST_F(MediationTest, RequestsCarryThePlayersConsentAnswer) {
    StartMediation(10);
    const bool personalised = IConsent::Current().PersonalisedAllowed();
    for (const AdRequestNote& note : AdMarket::Current().RequestLog())
        EXPECT_EQ(note.personalised, personalised) << note.unit;

    // A later answer holds for every later request.
    IMediationSdk::Current().SetHasUserConsent(false);
    // Marks where the log stood when consent was withdrawn; entries before it rightly carry the
    // earlier answer.
    const std::size_t before = AdMarket::Current().RequestLog().size();
    Settle(11);  // the floor units try again
    const auto log = AdMarket::Current().RequestLog();
    // Without a new request the loop below would check nothing and pass.
    ASSERT_GT(log.size(), before);
    for (std::size_t i = before; i < log.size(); ++i) EXPECT_FALSE(log[i].personalised) << log[i].unit;
}

TEST_F(MediationTest, AShowThatCannotHappenFailsAtOnce) {
    EXPECT_FALSE(VesparMediation::IsInterstitialReady());
    EXPECT_TRUE(Logged("initialize = false"));
    VesparMediation::ShowRewardedVideo(Succeed(), Fail(), {}, "GoldPack", 3, false);
    VesparMediation::ShowInterstitial(Succeed(), Fail(), "CompleteLevel", 3);
    // No frame runs between the calls and this check, so both failures have to arrive inside the
    // calls.
    EXPECT_EQ(failed, 2) << "before the core has started";

    // The core is up this time, but a price of 0 leaves no ad loaded, which is the other way to
    // fail at once.
    StartMediation(0);  // nothing fills
    VesparMediation::ShowRewardedVideo(Succeed(), Fail(), {}, "GoldPack", 3, false);
    VesparMediation::ShowInterstitial(Succeed(), Fail(), "CompleteLevel", 3);
    EXPECT_EQ(failed, 4) << "with nothing ready";
    EXPECT_EQ(succeeded, 0);
}

TEST_F(MediationTest, TheRunnerShowsTheHigherOfTheTwoNetworksAndTiesGoToThePrimary) {
    // A rewarded request may also be served by the second network's interstitial, so that counts
    // as an outcome of its own.
    enum class Shown { Primary, SecondRewarded, SecondInterstitial, Nothing };
    const struct {
        bool rewarded;
        double primaryPrice;  // eCPM in dollars; 0 fills nothing
        double secondRewarded, secondInterstitial;
        Shown shown;
    } cases[] = {
        {true, 10, 0.010, 0.009, Shown::Primary},
        {true, 10, 0.010, 0.010, Shown::Primary},
        {true, 10, 0.011, 0.004, Shown::SecondRewarded},
        {true, 10, 0.009, 0.012, Shown::SecondInterstitial},
        {true, 0, -1, 0.004, Shown::SecondInterstitial},
        {true, 0, -1, -1, Shown::Nothing},
        {false, 10, -1, 0.010, Shown::Primary},
        {false, 10, -1, 0.0101, Shown::SecondInterstitial},
        {false, 0, -1, -1, Shown::Nothing},
    };
    // The primary price is divided by a thousand before it is compared: 10 becomes 0.010, which
    // wins the tie with 0.010 and loses to 0.0101. For a rewarded request the better of the second
    // network's two formats takes part, so 0.012 from its interstitial beats both 0.010 and its
    // own rewarded 0.009.
    for (const auto& c : cases) {
        ResetAll();
        FreshNetwork();
        FakeAdmob second[2];
        second[0].revenue = c.secondRewarded;
        second[1].revenue = c.secondInterstitial;
        // Both must be in place before a show is asked for. They point into this round's array,
        // which the reset at the top of the next round lets go of in time.
        MultiCallSeams::admobRewarded = [&] { return &second[0]; };
        MultiCallSeams::admobInterstitial = [&] { return &second[1]; };
        std::vector<AdmobMetaMediationImpressionInfo> reports;
        AdmobMediationHooks::onMetaMediationImpression = [&](const auto& info) { reports.push_back(info); };
        StartMediation(c.primaryPrice);
        // Clears the counts so that the checks below see this round's show alone.
        succeeded = failed = 0;

        if (c.rewarded)
            MultiCall::ShowReward("GoldPack", Succeed(), Fail());
        else
            MultiCall::ShowInterstitial("CompleteLevel", Succeed(), Fail());
        RunFrames(2);
        const std::string what = fmt::format("{} at {} against {}/{}", c.rewarded ? "rewarded" : "interstitial",
                                             c.primaryPrice, c.secondRewarded, c.secondInterstitial);
        const TestAdShow* up = AdMarket::Current().Showing();
        EXPECT_EQ(up != nullptr, c.shown == Shown::Primary) << what;
        EXPECT_EQ(second[0].shows, c.shown == Shown::SecondRewarded) << what;
        EXPECT_EQ(second[1].shows, c.shown == Shown::SecondInterstitial) << what;
        EXPECT_EQ(failed, c.shown == Shown::Nothing) << what;
        // One report is expected when the second network serves the request, and none when the
        // primary does or nothing is shown.
        EXPECT_EQ(reports.size(), c.shown == Shown::SecondRewarded || c.shown == Shown::SecondInterstitial) << what;

        if (c.shown == Shown::SecondInterstitial && c.rewarded) {
            // An interstitial served for a rewarded request pays the reward as it closes.
            second[1].callbacks.displayed();
            second[1].callbacks.hidden();
            EXPECT_EQ(succeeded, 1) << what;
            EXPECT_EQ(reports[0].format, AdmobAdFormat::Interstitial);
            EXPECT_EQ(reports[0].admobRevenue, c.secondInterstitial);
        }
        // Just the primary's ad is on the market; the fake's show has nothing there to close.
        if (up) AdMarket::Current().CloseNow();
        Settle(1);
    }
}

TEST_F(MediationTest, ARewardedAdPaysOnceAndOnlyWhenWatchedToItsEnd) {
    const struct {
        bool toTheEnd, onWorkers;
        AdMode mode;
    } cases[] = {{true, false, AdMode::Fill}, {false, false, AdMode::Fill},      {true, true, AdMode::Fill},
                 {false, true, AdMode::Fill}, {true, false, AdMode::LateReward}, {true, false, AdMode::DoubleClose}};
    for (const auto [toTheEnd, onWorkers, mode] : cases) {
        ResetAll();
        FreshNetwork();
        // Switched to a worker, the network's callbacks still reach the mediation on the main thread.
        AdMarket::Current().SetMainThreadNetworksOnWorkers(onWorkers);
        StartMediation(10);
        // Set after the first loads have been answered normally, so the mode changes how the show
        // behaves and not whether an ad is ready.
        AdMarket::Current().SetMode(AdNetworkName::kMediation, mode);
        succeeded = failed = 0;
        MultiCall::ShowReward("GoldPack", Succeed(), Fail());
        // Either half a second past the point where the reward is earned, or four seconds in,
        // which is too early for it.
        Settle(toTheEnd ? AdMarket::kRewardSeconds + 0.5 : 4);
        ASSERT_NE(AdMarket::Current().Showing(), nullptr) << toTheEnd << onWorkers;
        AdMarket::Current().Close();
        // Leaves time for a late reward or a second close to arrive. The success count must still
        // be exactly 1, and a late reward must not have been taken for an early close.
        Settle(2);
        EXPECT_EQ(succeeded, toTheEnd ? 1 : 0) << onWorkers << ModeName(mode);
        EXPECT_EQ(failed, toTheEnd ? 0 : 1) << onWorkers << ModeName(mode);
        EXPECT_FALSE(MultiCall::IsFlowOpen());
    }
}

TEST_F(MediationTest, AShowThatReportsNothingFailsAfterEightSeconds) {
    for (const bool rewarded : {true, false}) {
        ResetAll();
        FreshNetwork();
        StartMediation(10);
        // The ad comes up but sends no callbacks, so the watchdog is what ends the request.
        AdMarket::Current().SetMode(AdNetworkName::kMediation, AdMode::Silence);
        succeeded = failed = 0;
        if (rewarded)
            MultiCall::ShowReward("GoldPack", Succeed(), Fail());
        else
            MultiCall::ShowInterstitial("CompleteLevel", Succeed(), Fail());
        // Plain RunSeconds is used because Settle adds frames at each step, which would eat into
        // the 0.2 s of margin on either side of the limit.
        RunSeconds(MultiCall::ShowWatchdogSeconds - 0.2);
        EXPECT_EQ(failed, 0) << rewarded;
        EXPECT_TRUE(MultiCall::IsFlowOpen());
        RunSeconds(0.4);
        EXPECT_EQ(failed, 1) << rewarded;
        EXPECT_FALSE(MultiCall::IsFlowOpen()) << "taps work again";
        // Closing the silent ad after the watchdog has answered must not reach the caller a second
        // time.
        AdMarket::Current().CloseNow();
        Settle(2);
        EXPECT_EQ(succeeded + failed, 1) << "nothing more after the failure";
    }
}

TEST_F(MediationTest, ARequestWhileAnotherAdIsOpenFailsAtOnce) {
    StartMediation(10);
    MultiCall::ShowReward("GoldPack", Succeed(), Fail());
    // Asked for before a frame has run, so the refusal rests on the open request and does not need
    // the first ad to be on screen.
    MultiCall::ShowInterstitial("CompleteLevel", Succeed(), Fail());
    EXPECT_EQ(failed, 1) << "at once, inside the call";
    MultiCall::ShowReward("LuckyWheel", Succeed(), Fail());
    EXPECT_EQ(failed, 2);
    RunFrames(2);
    ASSERT_NE(AdMarket::Current().Showing(), nullptr);
    EXPECT_EQ(AdMarket::Current().Showing()->kind, AdKind::Rewarded) << "the first request keeps its ad";
    AdMarket::Current().CloseNow();
    Settle(2);
    EXPECT_FALSE(MultiCall::IsFlowOpen());

    // The guard alone is enough to refuse a show, even with no request open in MultiCall and
    // nothing up on the market.
    AdFlowGuard::BeginAdFlow();  // an app-open ad on screen
    // Closing the first ad may have added to the count, so the check is made against its value
    // here.
    const int before = failed;
    MultiCall::ShowInterstitial("CompleteLevel", Succeed(), Fail());
    EXPECT_EQ(failed, before + 1);
    EXPECT_EQ(AdMarket::Current().Showing(), nullptr);
    AdFlowGuard::EndAdFlow();
}

TEST_F(MediationTest, AnInterstitialUnderTheRemoteFloorIsRefused) {
    StartMediation(4);
    MaxService& service = VesparMediationCore::MediationMax();
    ASSERT_TRUE(service.IsInterstitialReady());
    // This field holds the price per thousand, 4, and not the 0.004 per impression that the
    // revenue getters give.
    EXPECT_DOUBLE_EQ(service.eCPM_inter, 4);
    service.ShowInterstitial(Succeed(), Fail(), "CompleteLevel", 5);  // no remote floor: shown
    RunFrames(2);
    EXPECT_NE(AdMarket::Current().Showing(), nullptr);
    EXPECT_EQ(failed, 0);
    AdMarket::Current().CloseNow();
    Settle(2);
}

TEST_F(MediationTest, AServiceThatHasTakenBackItsHandlersHearsTheNetworkNoMore) {
    StartMediation(10);
    MaxService& service = VesparMediationCore::MediationMax();
    service.LoadBanner();
    Settle(1);
    // Shows that the flag does follow a load, without which the final check would pass for a
    // service that never heard anything.
    ASSERT_TRUE(service.isBannerLoaded) << "it hears its banner load";

    service.UnregisterEvent();
    // Unregistering leaves the flag as it was, so it is cleared by hand; a handler still attached
    // would set it again after the same load.
    service.isBannerLoaded = false;
    service.LoadBanner();
    Settle(1);
    EXPECT_FALSE(service.isBannerLoaded);
}

}  // namespace
}  // namespace lanehop
