/*
 * Drives the ad mediation against a simulated phone whose market answers with prices set per unit,
 * and checks the parsing and formatting helpers by themselves. A typical fixture test starts the
 * mediation, reports a primary ad's revenue, lets frames and the network's thread take turns, and
 * then reads the request log, the pings or the recorded impressions. The mediation, its hooks and
 * its bridge hold static state, so the fixture installs them before each test and takes them down
 * after it.
 */
#include <gmock/gmock.h>

#include "ads/admob/admob_main_thread.h"
#include "ads/admob/admob_mediation.h"
#include "ads/admob/admob_reports.h"
#include "ads/admob/admob_vespar_bridge.h"
#include "ads/answered_consent.h"
#include "engine/base/time.h"
#include "platform/simulated_phone.h"
#include "support/engine_test.h"

namespace lanehop::Vespar::Admob {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kConfig = R"({
    "interstitial": {"defaultAdId": "pub-1/100", "adIds": ["pub-1/11", "pub-1/12", "pub-1/13", "pub-1/14"],
                     "multipliers": [1.5, 2.0, 1.5, 1.0]},
    "rewarded": {"defaultAdId": "pub-1/200", "adIds": ["pub-1/21"], "multipliers": [1.2]}})";

class AdmobBidding : public EngineTest {
protected:
    AdmobBidding() {
        phone.ads.ReadSettings("{}");
        // At price 0 no unit fills, so a test gets an ad only from the units it prices itself.
        phone.ads.SetPrice("*", 0);
        AdmobMainThread::Install();
        // The provider reads the member on each call, so a test changes the configuration by
        // assigning to it and calling RefreshRemoteConfig.
        AdmobMediationHooks::remoteConfigProvider = [this] { return AdmobRemoteSettings{config}; };
        AdmobMediationHooks::onImpression = [this](const AdmobImpressionInfo& info) { impressions.push_back(info); };
        AdmobMultiPlatformUtils::sentForTests = &pings;
    }
    ~AdmobBidding() override {
        // The order matters: the managers go with the runner, then the network's outstanding work
        // finishes, and only then are the ping sink and the hooks cleared. Both point into this
        // fixture, whose members are destroyed after this body.
        AdmobMediation::OnRunnerDestroyed(AdmobMediation::EnsureRunner().Get());
        phone.ads.WaitForWorkers();
        AdmobMultiPlatformUtils::sentForTests = nullptr;
        AdmobMediationHooks::Clear();
        AdmobMediationVesparBridge::Reset();
    }

    /// Runs that long, letting the network's thread answer as it would beside the frames.
    void Settle(double seconds = 0.5) {
        // Short steps let a chain of requests make progress: an answer that arrives in one step is
        // handled in the frames of the next, which may send the following request. The two frames
        // at the end handle what the last wait brought.
        for (double run = 0; run < seconds; run += kStep) {
            RunSeconds(kStep);
            phone.ads.WaitForWorkers();
        }
        RunFrames(2);
    }
    static constexpr double kStep = 0.1;
    void Start() {
        AdmobMediation::Initialize();
        Settle(1);
        // A failed ASSERT leaves only this function, so the calling test would still go on.
        ASSERT_TRUE(AdmobMediation::SdkInitialized());
    }
    /// The floors (eCPM) asked of each unit, in order, leaving out the default units.
    std::vector<std::pair<std::string, double>> FloorRequests() {
        std::vector<std::pair<std::string, double>> floors;
        // The log is never cleared here, so the lists and counts of a test accumulate over all its
        // loads.
        for (const AdRequestNote& note : phone.ads.RequestLog())
            if (note.floor) floors.emplace_back(note.unit, *note.floor);
        return floors;
    }
    int RequestsOf(std::string_view unit) {
        return static_cast<int>(std::ranges::count(phone.ads.RequestLog(), unit, &AdRequestNote::unit));
    }

    SimulatedPhone phone;
    AnsweredConsent& consent = IConsent::Use<AnsweredConsent>();
    // Without a value it stands for a remote configuration that has not arrived.
    std::optional<std::string> config = kConfig;
    std::vector<AdmobImpressionInfo> impressions;
    std::vector<std::string> pings;
};

// Known sources are recognised in differing letter case and given a short name. Others are
// lowered, with each run of other characters made one underscore and the ends trimmed: "__a--b__"
// becomes "a_b". Nothing left, no value at all and the word "null" count as organic.
TEST(AdmobReports, TheAcquisitionChannelInTheNetworksWords) {
    const struct {
        std::optional<std::string_view> raw;
        std::string_view channel;
    } cases[] = {{"googleadwords_int", "google_ads"}, {"Facebook Ads", "meta"}, {"Organic", "organic"},
                 {"My Network!!", "my_network"},      {"!!!", "organic"},       {"bytedanceglobal_int", "tiktok"},
                 {std::nullopt, "organic"},           {"  ", "organic"},        {"snap_ads", "snapchat"},
                 {"Iron_Source", "ironsource"},       {"null", "organic"},      {"__a--b__", "a_b"}};
    for (const auto& c : cases)
        EXPECT_EQ(UserAcquisitionChannel::FromNetwork(c.raw), c.channel) << c.raw.value_or("(none)");
}

TEST(AdmobReports, PingsCarryTheirValuesEscapedAndDropWhatTheNetworkCannotPlace) {
    // Empty and repeated ids are dropped, and the rest keep the order in which they first came.
    EXPECT_EQ(AdmobMultiPlatformUtils::JoinResponseIds({"a", "", "b", "a"}), "a,b");
    EXPECT_EQ(AdmobMultiPlatformUtils::ImpressionQuery("P", "a,b", "0.012345", "1"),
              "?id=ampm&type=impression&response_id=a%2Cb&wp=P&piv=0.012345&pip=1");
    EXPECT_EQ(AdmobMultiPlatformUtils::AuctionQuery("pub 1", "", ""),
              "?id=ampm&type=auction&response_id=&wp=pub+1&hob=0")
        << "an auction without ids still counts";
    // No query is built for an impression without response ids or without a publisher. An auction
    // needs only the publisher, and its empty bid is written as 0.
    EXPECT_FALSE(AdmobMultiPlatformUtils::ImpressionQuery("P", "", "1", "1"));
    EXPECT_FALSE(AdmobMultiPlatformUtils::ImpressionQuery("", "a", "1", "1"));
    EXPECT_FALSE(AdmobMultiPlatformUtils::AuctionQuery("", "a", "1"));
}

TEST(AdmobSlot, FloorsTravelAsCentsPerThousandAndValuesAreReadInDollars) {
    // The factor from dollars per impression to cents per thousand is 100 * 1000: 0.02 becomes
    // 2000, and 0.000012345 becomes 1.2345, cut to two decimals. 0.00000004 would be 0.004, which
    // rounds to nothing, so no floor is sent, as with 0 and negative floors.
    const struct {
        double floorUsd;
        std::optional<std::string> rusd;
    } floors[] = {{0.02, "2000"}, {0.000012345, "1.23"}, {0.00000004, std::nullopt}, {0, std::nullopt}, {-1, {}}};
    for (const auto& c : floors) EXPECT_EQ(AdmobBidAd::FormatBidFloor(c.floorUsd), c.rusd) << c.floorUsd;

    // A missing currency is read as dollars and its letter case is ignored. Another currency is
    // not converted but counts as 0, as do unreadable, negative and missing values.
    const struct {
        std::map<std::string, std::string> extras;
        double revenue;
    } values[] = {{{{"ad_value_string", "0.0125"}}, 0.0125},
                  {{{"ad_value_string", "0.0125"}, {"ad_value_currency", "usd"}}, 0.0125},
                  {{{"ad_value_string", "0.0125"}, {"ad_value_currency", "EUR"}}, 0},
                  {{{"ad_value_string", "lots"}}, 0},
                  {{{"ad_value_string", "-3"}}, 0},
                  {{}, 0}};
    for (const auto& c : values)
        EXPECT_EQ(AdmobBidAd::ParseRevenue(BiddingResponseInfo{.extras = c.extras}), c.revenue);
    // The publisher is the part before the slash; without a slash, or with nothing before it, the
    // answer is empty.
    EXPECT_EQ(AdmobBidAd::PublisherIdOf("pub-1/11"), "pub-1");
    EXPECT_EQ(AdmobBidAd::PublisherIdOf("/11"), "");
    EXPECT_EQ(AdmobBidAd::PublisherIdOf("11"), "");
}

TEST_F(AdmobBidding, RequestExtrasSayTheAuctionTheChannelTheInstallDayAndTheConsentAnswer) {
    // With no hook set and no floor given, the unknown values leave their keys out instead of
    // sending blanks. The floor in the second call is what changes the auction context as well as
    // adding "rusd".
    EXPECT_THAT(AdmobBidAd::BuildRequestExtras(std::nullopt),
                ElementsAre(std::pair<const std::string, std::string>("auction_context", "parallel")));

    AdmobMediationHooks::uaChannelProvider = [] { return "googleadwords_int"; };
    AdmobMediationHooks::daysSinceInstallProvider = [] { return 3; };
    consent.personalised = false;
    const auto extras = AdmobBidAd::BuildRequestExtras("2000");
    EXPECT_EQ(extras, (std::map<std::string, std::string>{{"auction_context", "post_bid_second"},
                                                          {"ua_channel", "google_ads"},
                                                          {"days_since_install", "3"},
                                                          {"rusd", "2000"},
                                                          {"npa", "1"}}));
}

TEST(AdmobFloorConfig, VariantsPairEachUnitWithItsMultiplier) {
    const auto parsed = AdmobRemoteConfigStore::Parse(
        R"({"interstitial": {"adIds": ["a/1", " ", "a/3", "a/4", "a/5"], "multipliers": [2, 9, 0, -1]},
            "rewarded": {"defaultAdId": " a/9 "}, "other": 1})");
    EXPECT_EQ(parsed.interstitial.BuildFloorVariants(),
              (std::vector<AdmobFloorVariant>{{"a/1", 2}, {"a/3", 1}, {"a/4", 1}, {"a/5", 1}}))
        << "a blank id drops its multiplier; 0, negative and missing count as 1";
    // With no list of units, the default id, trimmed, becomes the single variant with multiplier
    // 1.
    EXPECT_EQ(parsed.rewarded.BuildFloorVariants(), (std::vector<AdmobFloorVariant>{{"a/9", 1}}));
    // The text has no banner section, and the default id found for that format is the rewarded
    // one.
    EXPECT_EQ(parsed.GetConfig(AdmobAdFormat::Banner).DefaultAdId(), "a/9");

    // A root that is no object, a list given as a string, a multiplier that is no number and text
    // that is not JSON must all come back as a configuration without interstitial units, not as an
    // exception.
    for (const char* refused : {"[1]", "{\"interstitial\": {\"adIds\": \"a/1\"}}",
                                "{\"rewarded\": {\"multipliers\": "
                                "[\"x\"]}}",
                                "not json"})
        EXPECT_FALSE(AdmobRemoteConfigStore::Parse(std::string(refused)).interstitial.HasAnyAdUnit()) << refused;
    EXPECT_THAT(AdmobMultiPlatformUtils::JoinResponseIds({}), "");
}

TEST(AdmobBridge, TheInstallDayCountsFromOne) {
    const std::int64_t march2 = 1'709'373'600'000;  // 2024-03-02 10:00 UTC
    const struct {
        std::string_view installed;
        std::int64_t now;
        // Days are whole spans of 24 hours since the install, plus 1, not calendar dates. The
        // first case is 13 hours after it, day 1; the second exactly 24 hours, day 2; the third
        // half a second short of that, so still day 1. An install in the future also gives 1,
        // while a date without a time or one that does not exist gives no answer.
        std::optional<int> days;
    } cases[] = {{"2024-03-01 10:00:00", march2 - 11 * 3'600'000, 1},
                 {"2024-03-01 10:00:00", march2, 2},
                 {"2024-03-01 10:00:00.500", march2, 1},
                 {"2025-01-01 00:00:00", march2, 1},
                 {"2024-03-01", march2, std::nullopt},
                 {"2024-02-30 10:00:00", march2, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(AdmobMediationVesparBridge::DaysSince(c.installed, c.now), c.days) << c.installed << " " << c.now;
}

TEST_F(AdmobBidding, APrimaryLoadAsksTheFloorUnitsHighestMultiplierFirstUntilOneFills) {
    Start();
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Interstitial, "inter-a", 0.01);
    Settle(2);
    // A revenue of 0.01 per impression is an eCPM of 10, which the multipliers 1.5, 2, 1.5 and 1
    // turn into 15, 20, 15 and 10. Units with equal multipliers keep their configured order, so 11
    // comes before 13. At price 0 all four fail.
    EXPECT_THAT(FloorRequests(), ElementsAre(std::pair("pub-1/12", 20.0), std::pair("pub-1/11", 15.0),
                                             std::pair("pub-1/13", 15.0), std::pair("pub-1/14", 10.0)));
    EXPECT_EQ(AdmobMediation::Interstitial()->BestAvailableRevenue(), NoAd);

    // A price of 16 clears this unit's floor of 15, but the unit with floor 20 is still asked
    // first. That adds two requests to the four before, and the ad counts as 16 / 1000 = 0.016 per
    // impression.
    phone.ads.SetPrice("pub-1/11", 16);
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Interstitial, "inter-a", 0.01);
    Settle(2);
    EXPECT_EQ(FloorRequests().size(), 6u) << "the 2.0 floor fails, the 1.5 one fills, and nothing lower is asked";
    EXPECT_DOUBLE_EQ(AdmobMediation::Interstitial()->BestAvailableRevenue(), 0.016);

    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Interstitial, "inter-a", 0.01);
    Settle(2);
    EXPECT_EQ(FloorRequests().size(), 7u) << "the 2.0 floor is asked again; the ready 1.5 slot ends it";
    EXPECT_THAT(pings, testing::Contains(HasSubstr("type=auction"))) << "after every load";
}

TEST_F(AdmobBidding, OneWaterfallRunsPerPrimaryUnitAndNoneForANothingRevenueOrOtherFormats) {
    Start();
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Rewarded, "reward-a", 0.01);
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Rewarded, "reward-a", 0.05);  // while the first runs
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Rewarded, "reward-b", 0.02);
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Rewarded, "reward-c", 0);
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Rewarded, "reward-d", -1);
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Banner, "banner-a", 0.05);
    Settle(2);
    // Only the first report of reward-a and the one of reward-b lead to requests: 0.01 * 1000 *
    // 1.2 = 12 and 0.02 * 1000 * 1.2 = 24. Had the second report of reward-a started a waterfall
    // too, a floor of 60 would appear.
    EXPECT_THAT(FloorRequests(), ElementsAre(std::pair("pub-1/21", 12.0), std::pair("pub-1/21", 24.0)));
}

TEST_F(AdmobBidding, PrimaryRevenueHeardBeforeTheNetworkIsUpWaitsForItHighestPerUnit) {
    config.reset();
    AdmobMediation::Initialize();
    Settle();
    EXPECT_FALSE(AdmobMediation::SdkInitialized()) << "no configuration names a unit";
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Rewarded, "reward-a", 0.002);
    // The lower, later value must not replace the 0.002 already waiting, which gives the floor
    // 0.002 * 1000 * 1.2 = 2.4 further down; 0.001 would give 1.2.
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Rewarded, "reward-a", 0.001);
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Rewarded, "reward-b", 0.003);
    Settle();
    EXPECT_TRUE(phone.ads.RequestLog().empty());

    config = kConfig;
    // Initialize is not called again: the refresh alone has to complete the start that was waiting
    // for a unit, and then release the revenues held back.
    AdmobMediation::RefreshRemoteConfig();
    Settle(2);
    EXPECT_TRUE(AdmobMediation::SdkInitialized());
    EXPECT_THAT(FloorRequests(), ElementsAre(std::pair("pub-1/21", 2.4), std::pair("pub-1/21", 3.6)));
    EXPECT_GT(RequestsOf("pub-1/100"), 0) << "the default units load without a floor";
    EXPECT_GT(RequestsOf("pub-1/200"), 0);
}

TEST_F(AdmobBidding, TheDefaultSlotRetriesWithBackoffAndRefillsAfterAShow) {
    Start();
    // Each wait, then the market's answer.
    std::vector<double> gaps;
    double since = Time::RealNow();
    for (int requests = RequestsOf("pub-1/100"); gaps.size() < 9;) {
        Settle(kStep);
        if (RequestsOf("pub-1/100") == requests) continue;
        requests = RequestsOf("pub-1/100");
        // The time between two requests holds the market's answer as well as the wait, so the
        // answer is subtracted. Rounding absorbs the inaccuracy of polling in steps of 0.1 s.
        gaps.push_back(std::round(Time::RealNow() - since - AdMarket::kAnswerSeconds));
        since = Time::RealNow();
    }
    // The wait doubles from 2 s and stays at 64 s. The first gap is not compared, since it is
    // measured from the end of Start and not from a request.
    EXPECT_THAT(gaps, ElementsAre(testing::_, 2, 4, 8, 16, 32, 64, 64, 64)) << "the first began before the count";

    phone.ads.SetPrice("pub-1/100", 7);
    // Longer than the longest wait of 64 s, so at least one retry meets the new price.
    Settle(70);
    AdmobFullscreenAds& interstitial = *AdmobMediation::Interstitial();
    ASSERT_TRUE(interstitial.IsReady());
    const int before = RequestsOf("pub-1/100");
    int hidden = 0;
    ASSERT_TRUE(interstitial.ShowBest("win", {}, [&] { ++hidden; }, {}));
    Settle(3.5);
    phone.ads.Close();
    Settle(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(RequestsOf("pub-1/100"), before + 1) << "the default slot refills";
    EXPECT_TRUE(interstitial.IsReady());
}

// Each round shows one ad in one market mode and compares the callbacks heard, in order. A
// rewarded ad closed after 4 s reports a failure and not "hidden", while one watched for 15.5 s
// reports the reward first, even when the network delivers it late. A doubled close must not be
// heard twice.
TEST_F(AdmobBidding, EveryShowEndsWithOneAnswerAndARewardOnlyWhenEarned) {
    const struct {
        AdmobAdFormat format;
        AdMode mode;
        double watchSeconds;
        std::vector<std::string> heard;
    } cases[] = {
        {AdmobAdFormat::Interstitial, AdMode::Fill, 3.5, {"hidden"}},
        {AdmobAdFormat::Interstitial, AdMode::DoubleClose, 3.5, {"hidden"}},
        {AdmobAdFormat::Interstitial, AdMode::DisplayFailure, 3.5, {"fail"}},
        {AdmobAdFormat::Rewarded, AdMode::Expiry, 15.5, {"fail"}},
        {AdmobAdFormat::Rewarded, AdMode::Fill, 15.5, {"reward", "hidden"}},
        {AdmobAdFormat::Rewarded, AdMode::Fill, 4, {"fail"}},
        {AdmobAdFormat::Rewarded, AdMode::LateReward, 15.5, {"reward", "hidden"}},
        {AdmobAdFormat::Rewarded, AdMode::DoubleClose, 15.5, {"reward", "hidden"}},
    };
    for (const auto& c : cases) {
        const std::string unit = c.format == AdmobAdFormat::Interstitial ? "pub-1/100" : "pub-1/200";
        phone.ads.SetPrice(unit, 9);
        phone.ads.SetMode(unit, c.mode);
        // Only the first round starts the mediation, and it does so after the price is set, so
        // that the first load can fill.
        if (!AdmobMediation::SdkInitialized()) Start();
        AdmobFullscreenAds& manager = *AdmobMediation::ManagerOf(c.format);
        manager.OnRemoteConfigChanged();
        Settle();
        // The ready ad is left to grow too old before it is shown.
        if (c.mode == AdMode::Expiry) Settle(AdMarket::kExpirySeconds);
        std::vector<std::string> heard;
        const bool shown = manager.ShowBest(
            "test", [&] { heard.push_back("reward"); }, [&] { heard.push_back("hidden"); },
            [&] { heard.push_back("fail"); });
        // A refused show counts as a failure, so both ways of failing compare alike. A manager
        // that refused and also called the failure callback would leave two entries and fail the
        // case.
        if (!shown) heard.push_back("fail");
        Settle(c.watchSeconds);
        phone.ads.Close();
        Settle(2);
        EXPECT_EQ(heard, c.heard) << AdmobRevenueReporter::FormatName(c.format) << " " << ModeName(c.mode) << " "
                                  << c.watchSeconds << " s";
        // Back to normal filling, with a second to load, so that one round's mode does not reach
        // the next round of the same unit.
        phone.ads.SetMode(unit, AdMode::Fill);
        Settle(1);
    }
}

TEST_F(AdmobBidding, APaidImpressionIsReportedWithItsValueAndResponseIds) {
    phone.ads.SetPrice("pub-1/200", 12.5);
    Start();
    AdmobFullscreenAds& rewarded = *AdmobMediation::Rewarded();
    ASSERT_TRUE(rewarded.IsReady());
    // Pings from the start would otherwise mix with those of the show.
    pings.clear();
    std::string heard;
    ASSERT_TRUE(rewarded.ShowBest(
        "claim", [&] { heard += "reward "; }, [&] { heard += "hidden"; }, {}, [&] { heard += "displayed "; }));
    Settle(1);
    EXPECT_EQ(heard, "displayed ") << "a rewarded ad is known to be up by its payment, long before its reward";
    // Together with the second above this makes 15.5 s, the watch time that earns the reward in
    // the cases of the previous test.
    Settle(14.5);
    phone.ads.Close();
    Settle(1);
    EXPECT_EQ(heard, "displayed reward hidden");

    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].format, AdmobAdFormat::Rewarded);
    EXPECT_EQ(impressions[0].adUnitId, "pub-1/200");
    // The market's price is per thousand: 12.5 / 1000 = 0.0125 for one impression. The ping below
    // carries the same value, and the precision "Precise" travels there as 3.
    EXPECT_DOUBLE_EQ(impressions[0].revenue, 0.0125);
    EXPECT_EQ(impressions[0].precision, "Precise");
    EXPECT_EQ(impressions[0].where, "claim");
    EXPECT_EQ(impressions[0].network, "Test bidding source");
    const auto impression = std::ranges::find_if(
        pings, [](const std::string& ping) { return ping.find("type=impression") != std::string::npos; });
    ASSERT_NE(impression, pings.end());
    EXPECT_THAT(*impression, HasSubstr("&wp=pub-1&piv=0.0125&pip=3"));
    EXPECT_THAT(*impression, HasSubstr("response_id=test-response-"));

    pings.clear();
    // The value and precision given here go into the ping as they are; only the response ids come
    // from the ad that is loaded now.
    rewarded.RecordExternalImpression(0.02, 2);
    Settle(0.1);
    ASSERT_EQ(pings.size(), 1u) << "under the ids of the refilled default ad";
    EXPECT_THAT(pings[0], HasSubstr("&wp=pub-1&piv=0.02&pip=2"));
}

TEST_F(AdmobBidding, RequestsAfterARefusalAreNotPersonalised) {
    // Set before the start, so that the very first requests of the default units are covered too.
    consent.personalised = false;
    Start();
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Interstitial, "inter-a", 0.01);
    Settle(2);
    const auto log = phone.ads.RequestLog();
    // none_of holds for an empty log, so without this check the test could pass with no request
    // made.
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(std::ranges::none_of(log, &AdRequestNote::personalised));
}

TEST_F(AdmobBidding, AShorterUnitListPrunesTheFloorSlotsItNoLongerNames) {
    Start();
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Interstitial, "inter-a", 0.01);
    Settle(2);
    AdmobBidPool& pool = AdmobMediation::Interstitial()->Pool();
    // Floor slots are numbered from 0 within a primary unit, so index 3 belongs to the last of the
    // four configured units.
    EXPECT_TRUE(pool.Slot(AdmobBidPool::FloorKey("inter-a", 3)));

    config = R"({"interstitial": {"defaultAdId": "pub-1/100", "adIds": ["pub-1/11", "pub-1/12"]}})";
    AdmobMediation::RefreshRemoteConfig();
    // The new list has two units, so after this load only indices 0 and 1 may remain. The pool
    // reference taken earlier is used again below, so the refresh has to keep the same pool.
    AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Interstitial, "inter-a", 0.01);
    Settle(2);
    EXPECT_TRUE(pool.Slot(AdmobBidPool::FloorKey("inter-a", 1)));
    EXPECT_FALSE(pool.Slot(AdmobBidPool::FloorKey("inter-a", 2)));
    EXPECT_FALSE(pool.Slot(AdmobBidPool::FloorKey("inter-a", 3)));
}

TEST_F(AdmobBidding, ARunnerThatIsGoneTakesTheManagersWithItAndANewStartBuildsThemAgain) {
    Start();
    AdmobMediation::OnRunnerDestroyed(AdmobMediation::EnsureRunner().Get());
    EXPECT_FALSE(AdmobMediation::Interstitial());
    EXPECT_FALSE(AdmobMediation::SdkInitialized());
    int started = 0;
    // Both calls come before the start has finished, and each callback must be kept and run once.
    // The third call, made when the network is up, must answer before it returns, as no frame runs
    // before the check.
    AdmobMediation::Initialize([&] { ++started; });
    AdmobMediation::Initialize([&] { ++started; });
    Settle();
    EXPECT_EQ(started, 2);
    AdmobMediation::Initialize([&] { ++started; });
    EXPECT_EQ(started, 3) << "at once once it is up";
    ASSERT_TRUE(AdmobMediation::Rewarded());
}

TEST_F(AdmobBidding, PaidImpressionsBeforeTheSdkHasStartedWaitInABoundedBuffer) {
    AdmobMediationVesparBridge::Reset();
    // More reports than the buffer holds: the count stops at its limit. Analytics does not wait
    // for the start and gets all 600 events, so only the other log is buffered.
    for (int i = 0; i < 600; ++i)
        AdmobMediationVesparBridge::ReportImpression({.format = AdmobAdFormat::Rewarded, .revenue = 0.001 * i});
    EXPECT_EQ(AdmobMediationVesparBridge::PendingAdLogCount(), AdmobMediationVesparBridge::MaxPendingAdLogs);
    const auto events = phone.analytics.Events();
    ASSERT_EQ(events.size(), 600u);
    EXPECT_EQ(events[0].name, "ad_impression");
    EXPECT_THAT(events[0].parameters, testing::Contains(AnalyticsParameter{"ad_format", std::string("Reward")}));
    AdmobMediationVesparBridge::FlushPendingAdLogs();
    EXPECT_EQ(AdmobMediationVesparBridge::PendingAdLogCount(), 0u);
}

}  // namespace
}  // namespace lanehop::Vespar::Admob
