/*
 * Checks the manager of three directly served ad slots, rewarded, interstitial and banner, against
 * a simulated ad market. Init asks for one ad in each slot, and the tests then show, close, fail
 * or expire those ads and count the requests that follow. Network answers come from a worker
 * thread and are handed to the main one, so the tests let time pass through Settle and not by
 * frames alone. Manager and market are shared objects, which is why the fixture and several loops
 * reset them.
 */
#include "ads/pag/pag_ads_manager.h"

#include <gmock/gmock.h>

#include "ads/admob/admob_main_thread.h"
#include "ads/answered_consent.h"
#include "platform/simulated_phone.h"
#include "sdk/sending/log_send_service.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

constexpr const char* kRewarded = PAGAdsManager::RewardedSlotId;
constexpr const char* kInterstitial = PAGAdsManager::InterstitialSlotId;
constexpr const char* kBanner = PAGAdsManager::Banner320X50SlotId;

class PAGAds : public EngineTest {
protected:
    PAGAds() {
        phone.ads.ReadSettings("{}");
        // Prices are in dollars a thousand and differ by slot, so a value read from the wrong slot
        // would be noticed.
        phone.ads.SetPrice(kRewarded, 7);
        phone.ads.SetPrice(kInterstitial, 6);
        phone.ads.SetPrice(kBanner, 4);
        phone.attribution.SetUp("player", "key", {});
        phone.attribution.Start();
        Vespar::Admob::AdmobMainThread::Install();
        PAGAdsManager::Reset();
    }
    ~PAGAds() override {
        PAGAdsManager::Reset();
        AdMarket::Reset();
    }

    static PAGAdsManager& Ads() { return PAGAdsManager::Instance(); }
    /// Started, with the first load of each ad answered.
    static PAGAdsManager& Started() {
        Ads().Init();
        Settle(1);
        return Ads();
    }
    /// Runs the time in short steps, each waiting for the network's thread and then its hand-over to the main one.
    static void Settle(double seconds) {
        constexpr double kStep = 0.25;
        for (double left = seconds; left > 1e-9; left -= kStep) {
            // Holds back two frames of each step for the hand-over after the workers are done, so
            // a full step still lasts 0.25 seconds. The max keeps a remainder shorter than two
            // frames from going negative, and the 1e-9 in the loop stops rounding dust from adding
            // a step.
            RunSeconds(std::max(0.0, std::min(left, kStep) - 2 * kFrameSeconds));
            AdMarket::Current().WaitForWorkers();
            RunFrames(2);
        }
    }
    // Counts over the market's whole life, so in a loop the earlier passes are included unless the
    // market was reset.
    static int Requests(std::string_view slot) {
        const auto log = AdMarket::Current().RequestLog();
        return static_cast<int>(std::ranges::count(log, slot, &AdRequestNote::unit));
    }
    PAGAdsManager::Action Hear(std::string what) {
        // Takes its own copy of the word, since the callback runs long after Hear has returned.
        return [this, what] { heard.push_back(what); };
    }

    SimulatedPhone phone;
    std::vector<std::string> heard;
};

TEST_F(PAGAds, StartsOnceAndKeepsEachAdLoadedWithItsPrice) {
    EXPECT_FALSE(Ads().IsRewardedReady());
    Ads().Init();
    // The second call must change nothing, as the single request in each slot shows.
    Ads().Init();
    Settle(1);
    for (const char* slot : {kRewarded, kInterstitial, kBanner}) EXPECT_EQ(Requests(slot), 1) << slot;
    EXPECT_TRUE(Ads().IsRewardedReady() && Ads().IsInterstitialReady() && Ads().IsBannerReady());
    EXPECT_EQ(Ads().GetRewardedEcpm(), 7);
    EXPECT_EQ(Ads().GetInterstitialEcpm(), 6);
    EXPECT_EQ(Ads().GetBannerEcpm(), 4);
}

TEST_F(PAGAds, RequestsCarryThePlayersConsentAnswer) {
    for (const bool accepted : {true, false}) {
        PAGAdsManager::Reset();
        AdMarket::Reset().ReadSettings("{}");
        // Set before Started, because the requests go out during Init. Resetting the market first
        // keeps the log to the three requests of this pass.
        IConsent::Use<AnsweredConsent>().personalised = accepted;
        Started();
        const auto log = AdMarket::Current().RequestLog();
        ASSERT_EQ(log.size(), 3u);
        for (const AdRequestNote& note : log) EXPECT_EQ(note.personalised, accepted) << note.unit;
    }
}

TEST_F(PAGAds, ARewardedAdWatchedToItsEndPaysThenClosesThenLoadsAgain) {
    // The order of callbacks must be the same whether the network answers on the main thread or on
    // a worker.
    for (const bool onWorkers : {false, true}) {
        PAGAdsManager::Reset();
        heard.clear();
        phone.ads.SetMainThreadNetworksOnWorkers(onWorkers);
        Started().ShowRewarded(Hear("reward"), Hear("failed"), Hear("hidden"), "GoldPack", Hear("displayed"));
        Settle(0.5);
        ASSERT_TRUE(phone.ads.Showing());
        EXPECT_EQ(phone.ads.Showing()->network, AdNetworkName::kDirect);
        EXPECT_EQ(phone.ads.Showing()->kind, AdKind::Rewarded);
        EXPECT_FALSE(Ads().IsRewardedReady()) << "the shown ad is spent";
        // Watches long enough for the reward to be earned before the ad is closed.
        Settle(AdMarket::kRewardSeconds);
        phone.ads.Close();
        Settle(1);
        EXPECT_THAT(heard, ElementsAre("displayed", "reward", "hidden")) << onWorkers;
        // The market is not reset between the passes, and each makes two requests, one at the
        // start and one at the close: 2 after the first, 4 after the second.
        EXPECT_EQ(Requests(kRewarded), 2 * (onWorkers ? 2 : 1)) << "a new ad at the close";
        EXPECT_TRUE(Ads().IsRewardedReady());

        const AdRevenueEvent& paid = phone.attribution.adRevenue.back();
        EXPECT_EQ(std::tuple(paid.network, paid.currency, paid.values.at("ad_type"), paid.values.at("placement")),
                  std::tuple("direct", "USD", "rewarded", "GoldPack"));
        // The slot's price is for a thousand impressions, so one is worth 7 / 1000 dollars.
        EXPECT_DOUBLE_EQ(paid.revenue, 0.007);
    }
}

TEST_F(PAGAds, ARewardThatComesJustAfterTheCloseStillCounts) {
    phone.ads.SetMode(kRewarded, AdMode::LateReward);
    Started().ShowRewarded(Hear("reward"), Hear("failed"), Hear("hidden"), "GoldPack");
    Settle(0.5 + AdMarket::kRewardSeconds);
    phone.ads.Close();
    Settle(1.5);
    // The close is passed on without waiting for the reward, and the reward still reaches its own
    // callback although the show is over and another ad is loading.
    EXPECT_THAT(heard, ElementsAre("hidden", "reward"));
    EXPECT_TRUE(Ads().IsRewardedReady()) << "the next ad loaded meanwhile";
}

TEST_F(PAGAds, AFullScreenShowThatFailsReportsOnceAndLoadsAgainAtOnce) {
    const struct {
        const char* slot;
        bool rewarded;
    } cases[] = {{kRewarded, true}, {kInterstitial, false}};
    for (const auto& c : cases) {
        PAGAdsManager::Reset();
        // A fresh market: the phone's reference is to the one before it.
        AdMarket& market = AdMarket::Reset();
        market.ReadSettings(R"({"prices": {"*": 5}})");
        market.SetMode(c.slot, AdMode::DisplayFailure);
        heard.clear();
        PAGAdsManager& ads = Started();
        if (c.rewarded)
            ads.ShowRewarded(Hear("reward"), Hear("failed"), Hear("hidden"), "GoldPack");
        else
            ads.ShowInterstitial(Hear("hidden"), Hear("failed"), "CompleteLevel");
        Settle(1);
        EXPECT_THAT(heard, ElementsAre("failed")) << c.slot;
        // One request at the start and one right after the failure. Only a second has passed, so
        // this reload does not wait for the retry delay.
        EXPECT_EQ(Requests(c.slot), 2) << c.slot;
        EXPECT_FALSE(market.Showing());
    }
}

TEST_F(PAGAds, AShowBeforeTheAdIsReadyFailsAtOnceAndLoadsNothing) {
    // Init was never called. Both failures are reported before the calls return, as no time passes
    // ahead of the check below.
    Ads().ShowRewarded(Hear("reward"), Hear("failed"), Hear("hidden"), "GoldPack");
    Ads().ShowInterstitial(Hear("hidden"), Hear("failed"), "CompleteLevel");
    EXPECT_THAT(heard, ElementsAre("failed", "failed"));
    Settle(1);
    EXPECT_TRUE(AdMarket::Current().RequestLog().empty());
}

TEST_F(PAGAds, TheBannerShowsOnceWhereAskedAndAHideReloadsItOnlyWhileItShows) {
    PAGAdsManager& ads = Started();
    ads.HideBanner();
    EXPECT_EQ(Requests(kBanner), 1) << "no banner showing, nothing to reload";

    ads.ShowBanner(true);
    // Counts for the next load alone: the banner on screen was loaded at 4 and keeps that value
    // until the hide brings in a new one at 9.
    phone.ads.SetPrice(kBanner, 9);
    // A banner is already up, so this asks for nothing new: there is still one strip, and it stays
    // at the top.
    ads.ShowBanner(false);
    Settle(0.5);
    const auto strips = phone.ads.Strips();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(std::tuple(strips[0].network, strips[0].unit, strips[0].top), std::tuple("direct", kBanner, true));
    EXPECT_TRUE(ads.IsBannerShowing());
    EXPECT_EQ(ads.GetBannerEcpm(), 4) << "the price at the show";

    ads.HideBanner();
    EXPECT_TRUE(phone.ads.Strips().empty());
    EXPECT_FALSE(ads.IsBannerShowing());
    Settle(0.5);
    EXPECT_EQ(Requests(kBanner), 2);
    EXPECT_EQ(ads.GetBannerEcpm(), 9) << "the new banner, loaded and hidden";
}

TEST_F(PAGAds, ABannerThatFailsToShowRaisesItsEventAndLoadsAgainThirtySecondsLater) {
    phone.ads.SetMode(kBanner, AdMode::DisplayFailure);
    PAGAdsManager& ads = Started();
    int failures = 0;
    ads.OnBannerShowFailed.Add(owner.Bind([&failures] { ++failures; }));
    ads.ShowBanner(false);
    Settle(0.5);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(ads.IsBannerShowing());
    EXPECT_EQ(ads.GetBannerEcpm(), 4) << "the loaded banner's own";
    // Puts the check at 29.5 seconds after the failed show, with the retry still to come; the 1.5
    // seconds that follow take it to 31.
    Settle(PAGAdsManager::RetryLoadDelay - 1);
    EXPECT_EQ(Requests(kBanner), 1);
    Settle(1.5);
    EXPECT_EQ(Requests(kBanner), 2);

    // Shown again in the meantime, it is kept, not replaced by the retry.
    phone.ads.SetMode(kBanner, AdMode::DisplayFailure);
    Settle(1);
    ads.ShowBanner(false);
    Settle(1);
    phone.ads.SetMode(kBanner, AdMode::Fill);
    // A failed show keeps the loaded banner, so it can be tried again while the retry timer runs.
    // When that timer fires, the banner is showing and no third request is made.
    ads.ShowBanner(false);
    Settle(PAGAdsManager::RetryLoadDelay + 1);
    EXPECT_TRUE(ads.IsBannerShowing());
    EXPECT_EQ(Requests(kBanner), 2);
    EXPECT_EQ(phone.ads.Strips().size(), 1u);
}

TEST_F(PAGAds, AFailedLoadIsTriedAgainThirtySecondsLater) {
    phone.ads.SetMode(kRewarded, AdMode::NoFill);
    Started();
    // This is 30 seconds after Init. The delay counts from the failed answer, which came later
    // than Init, so the retry has not happened yet.
    Settle(PAGAdsManager::RetryLoadDelay - 1);
    EXPECT_EQ(Requests(kRewarded), 1);
    phone.ads.SetMode(kRewarded, AdMode::Fill);
    Settle(2);
    EXPECT_EQ(Requests(kRewarded), 2);
    EXPECT_TRUE(Ads().IsRewardedReady());
}

TEST_F(PAGAds, AnAdThatExpiresUnshownIsAskedForAgainOnceItIsWanted) {
    for (const char* slot : {kInterstitial, kBanner}) phone.ads.SetMode(slot, AdMode::Expiry);
    PAGAdsManager& ads = Started();
    Settle(AdMarket::kExpirySeconds);
    // Asking is what starts the new load: the interstitial's through this question and the
    // banner's through its price. The repeated question below finds a load under way and must not
    // add another, so each slot ends at two requests.
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_EQ(ads.GetBannerEcpm(), 0);
    EXPECT_FALSE(ads.IsInterstitialReady());
    Settle(0.5);
    EXPECT_EQ(Requests(kInterstitial), 2);
    EXPECT_EQ(Requests(kBanner), 2);
    EXPECT_TRUE(ads.IsInterstitialReady() && ads.IsBannerReady());
}

TEST_F(PAGAds, ARevenueEntryIsReadInTheInvariantCultureAndFallsBackToItsCpm) {
    // Revenue is in dollars an impression and used when above zero; otherwise the cpm divided by
    // 1000 is, so "2.5" gives 0.0025. A comma only groups digits, hence "1,200" is 1200 and "0,5"
    // is 5. Outer spaces and a plus sign are accepted. Text that is no finite number counts as
    // zero, and so does a negative value.
    const struct {
        const char *revenue, *cpm;
        double expected;
    } cases[] = {{"0", "2.5", 0.0025}, {"0.004", "9", 0.004}, {"", "1,200", 1.2}, {" +0.5 ", "", 0.5},
                 {"0,5", "", 5},       {"abc", "-3", 0},      {"inf", "nan", 0},  {"-0.2", "4", 0.004}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PAGAdsManager::RevenueOf({.cpm = c.cpm, .revenue = c.revenue}), c.expected)
            << c.revenue << " / " << c.cpm;
    EXPECT_EQ(PAGAdsManager::ParseEcpm(DirectRevenueInfo{.shown = DirectRevenueEntry{.cpm = "3"}}), 0)
        << "the winning entry only";
}

TEST_F(PAGAds, APaidImpressionWithoutNetworkOrCurrencyNamesTheDefaultsInEveryReport) {
    // The entry leaves network and currency empty, and its revenue of "0" makes the cpm count: 2.5
    // / 1000 = 0.0025.
    Ads().LogRevenue("interstitial", AdType::Interstitial,
                     DirectRevenueEntry{.adUnit = kInterstitial, .cpm = "2.5", .precision = "exact", .revenue = "0"},
                     "CompleteLevel");
    Ads().LogRevenue("banner", AdType::Banner, std::nullopt, "default");

    ASSERT_EQ(phone.attribution.adRevenue.size(), 1u) << "a missing entry reports nothing";
    const AdRevenueEvent& paid = phone.attribution.adRevenue[0];
    EXPECT_EQ(std::tuple(paid.network, paid.mediation, paid.currency, paid.revenue),
              std::tuple("direct", "Custom", "USD", 0.0025));
    // Compares the whole map, so an extra value such as the entry's precision would fail the test.
    EXPECT_EQ(paid.values,
              (std::map<std::string, std::string>{
                  {"ad_unit", kInterstitial}, {"ad_type", "interstitial"}, {"placement", "CompleteLevel"}}));
    const auto rows = LogSendService::Instance().Waiting() | std::views::reverse;
    const auto row = std::ranges::find(rows, "v_sdk_ads_data", &PlainLog::event);  // the latest
    ASSERT_NE(row, rows.end());
    // The two reports name the mediation differently: "PAG" in this log, "Custom" in the
    // attribution event above.
    EXPECT_EQ(row->columns["adMediation"].AsString(), "PAG");
    EXPECT_EQ(row->columns["adNetwork"].AsString(), "direct");
}

}  // namespace
}  // namespace lanehop
