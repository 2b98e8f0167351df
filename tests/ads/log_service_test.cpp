/*
 * Feeds ad impressions and purchases to LogService and compares the analytics events that come
 * out, name and value. Trackers are built from remote configuration documents, so a test first
 * waits for the sink, then updates the configuration, then logs. Some trackers fire on a number of
 * impressions and others on a sum of revenue, and their progress is kept in the data pool across
 * restarts. Reading the sent events moves a mark forward, so each check sees just what is new
 * since the last one.
 */
#include "ads/revenue/log_service.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/loop/application.h"
#include "platform/simulated_phone.h"
#include "sdk/config/config_repo.h"
#include "sdk/storage/v_data_pool.h"
#include "sdk/vespar.h"
#include "support/engine_test.h"

namespace lanehop::Mediation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LogServiceTest : public EngineTest {
protected:
    // The service is one shared instance, so its state is dropped before and after each test.
    LogServiceTest() { Vespar::Reset(); }
    ~LogServiceTest() override {
        Application::ShutDown();
        Vespar::Reset();
    }

    /// The service, once the analytics sink has answered from its thread.
    LogService& Ready() {
        LogService& service = LogService::Instance();
        EXPECT_TRUE(RunUntil(
            [] {
                // The sink answers from a thread in real time, while RunUntil advances the
                // simulated clock. Without a real pause the 60 simulated seconds could be used up
                // before the thread has run.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return LogService::IsReady();
            },
            60));
        return service;
    }

    /// A fresh answer of the remote configuration, as the network brings it.
    static void Update(std::vector<std::pair<std::string, std::string>> documents) {
        ConfigResponse answer;
        for (auto& [key, text] : documents) answer.configs[key] = text;
        VConfigRepo::Save(answer);
        VesparConfig::OnUpdateFromNet()();
    }

    /// The events since the last call, as "name value".
    std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        const auto events = phone.analytics.Events();
        // Reads the first parameter as a double, so an event without parameters or with another
        // type first throws here. Six significant digits hide the rounding of sums such as 0.1 +
        // 0.2 + 0.3.
        for (std::size_t i = seen_; i < events.size(); ++i)
            lines.push_back(
                fmt::format("{} {:.6g}", events[i].name, std::get<double>(events[i].parameters.at(0).value)));
        seen_ = events.size();
        return lines;
    }

    SimulatedPhone phone;

private:
    std::size_t seen_ = 0;
};

TEST_F(LogServiceTest, MJCountsInterstitialsAndRewardedAdsButNotAppOpenOnes) {
    LogService& service = Ready();
    Update({{"moMulMJAdsThreadHole", R"({"ads_count_events":[{"name":"mj3","count":3}]})"}});
    service.Log(0.1, AdType::Interstitial);
    service.Log(0.2, AdType::Reward);
    // Were this one counted, it would be the third impression and "mj3" would fire at once with
    // 5.3.
    service.Log(5.0, AdType::AppOpen);
    EXPECT_THAT(Sent(), IsEmpty());
    service.Log(0.3, AdType::Interstitial);
    EXPECT_THAT(Sent(), ElementsAre("mj3 0.6"));
}

TEST_F(LogServiceTest, ContinuousTrackersSendEveryImpressionOnceTheyHaveFiredAlsoAfterARestart) {
    const auto update = [] {
        Update({{"moMulMJ3AdsThreadHole",
                 R"({"ads_count_events":[{"name":"mj","count":2,"rewarded":true,"continuous":true}]})"},
                {"moMulRV4AdsThreadHole",
                 R"({"ads_thread_hole_events":[{"name":"rv4","value":0.1,"continuous":true}]})"}});
    };
    LogService& service = Ready();
    update();
    service.Log(0.06, AdType::Reward);
    service.Log(0.05, AdType::Reward);
    // The count reaches 2 and the sum 0.06 + 0.05 passes 0.1 on the same impression, so both send
    // the total. From then on each impression goes out with its own value.
    EXPECT_THAT(Sent(), ElementsAre("mj 0.11", "rv4 0.11"));
    service.Log(0.02, AdType::Interstitial);
    EXPECT_THAT(Sent(), ElementsAre("mj 0.02", "rv4 0.02"));

    // That a tracker has fired is kept in the pool, so it must be saved before the reset.
    // Afterwards a single 0.03 is sent, though it is short of a fresh count of 2.
    VDataPool::Instance().SaveData();
    Vespar::Reset();
    LogService& again = Ready();
    update();
    again.Log(0.03, AdType::AppOpen);
    EXPECT_THAT(Sent(), ElementsAre("mj 0.03")) << "app-open impressions reach only MJ3";
}

TEST_F(LogServiceTest, RV2SendsItsThresholdAsOftenAsTheSumHoldsIt) {
    LogService& service = Ready();
    Update({{"moMulRV2AdsThreadhole", R"({"ads_thread_hole_events":[{"name":"rv2","value":0.05}]})"}});
    service.Log(0.12, AdType::Interstitial);
    EXPECT_THAT(Sent(), ElementsAre("rv2 0.05", "rv2 0.05"));
    // 0.12 holds 0.05 twice, and the remaining 0.02 stays as the start of the next sum.
    EXPECT_NEAR(service.ThreadHoleRV2Trackers().at(0).totalForThreadHole, 0.02, 1e-9);
}

TEST_F(LogServiceTest, APurchaseIsSplitByTheFirstRuleAboveItsValue) {
    LogService& service = Ready();
    // No rules have come yet, so this purchase sends nothing; the check after the next one would
    // show its events too.
    service.PurchaseSuccess(4.99);
    Update({{"moMulRVIap", R"({"name":"iap","multiplier":0,"rules":[{"price":5.0,"logCount":2},)"
                           R"({"price":10.0,"logCount":3},{"price":1.0,"logCount":1}]})"}});
    service.PurchaseSuccess(4.99);
    // 4.99 falls under the 5.0 rule and is split in two, 2.495 each. The multiplier of 0 does not
    // bring the value to zero.
    EXPECT_THAT(Sent(), ElementsAre("iap 2.495", "iap 2.495"));
    service.PurchaseSuccess(20.0);
    // 20 is above all the prices, and the 10.0 rule with its three events is used, although the
    // 1.0 rule stands last in the list.
    EXPECT_THAT(Sent(), ElementsAre("iap 6.66667", "iap 6.66667", "iap 6.66667"));

    Update({{"moMulRVIap", R"({"name":"iap","rules":[]})"}});
    service.PurchaseSuccess(4.99);
    EXPECT_THAT(Sent(), IsEmpty()) << "no rules, no events";
}

TEST_F(LogServiceTest, TheNativeModuleFeedsItsImpressionsInDollars) {
    LogService& service = Ready();
    Update({{"moMulMJAdsThreadHole", R"({"ads_count_events":[{"name":"one","count":1}]})"}});
    const struct {
        NativeAdKind kind;
        const char* currency;
        std::vector<std::string> sent;
    } cases[] = {
        {NativeAdKind::Interstitial, "EUR", {"one 0.0015"}},
        {NativeAdKind::AdBreak, "", {"one 0.0015"}},
        {NativeAdKind::Rewarded, "USD", {"one 0.0015"}},
        {NativeAdKind::Aoa, "USD", {}},
        {NativeAdKind::Collapsible, "USD", {}},
    };
    for (const auto& c : cases) {
        // 1500 micros are 0.0015 dollars. The amount is passed on unconverted whatever the
        // currency says, and with a count of 1 each impression that reaches the tracker sends an
        // event.
        AdRevenue::ReportNativePaid({.kind = c.kind, .valueMicros = 1500, .currencyCode = c.currency});
        EXPECT_EQ(Sent(), c.sent) << static_cast<int>(c.kind);
    }
    EXPECT_TRUE(Logged("QVX revenue currency is EUR, logged as USD."));
    (void)service;
}

TEST_F(LogServiceTest, EveryTrackerIsMadeAtANetworkUpdateAndKeepsItsCountsInThePool) {
    // By place in the whole table, from before trackers had names: "mj" stands second, after one never used.
    VDataPool::Instance().Save("MJ_Count_Tracker_Count_0", 7);
    // The old keys carry the place in the list as configured. "mj" keeps place 1 even though
    // "zero" before it is dropped, so it takes up 2 and 0.5 and not the 7 saved under place 0.
    VDataPool::Instance().Save("MJ_Count_Tracker_Count_1", 2);
    VDataPool::Instance().Save("MJ_Count_Tracker_Total_For_Count_1", 0.5);
    LogService& service = Ready();
    AdRevenue::ReportPrimaryPaid({.format = "INTER", .revenue = 1.0});
    EXPECT_TRUE(service.CountTrackers().empty()) << "nothing before the first update";

    Update({{"moMulMJAdsThreadHole", R"({"ads_count_events":[{"name":"zero","count":0},{"name":"mj","count":3}]})"},
            {"moMulRV2AdsThreadhole", "not json"}});
    ASSERT_EQ(service.CountTrackers().size(), 1u) << "a count of 0 would never fire";
    EXPECT_EQ(service.CountTrackers().at(0).count, 2);
    EXPECT_TRUE(Logged("A tracker configuration is unusable"));
    // The game's own trackers count these too.
    AdRevenue::ReportPrimaryPaid({.format = "BANNER", .revenue = 1.0});
    // "mj" stands at 2 of 3, so a banner that counted would have fired it here.
    EXPECT_THAT(Sent(), testing::Not(testing::Contains(testing::StartsWith("mj"))));
    AdRevenue::ReportPrimaryPaid({.format = "REWARDED", .revenue = 0.25});
    // The saved 0.5 plus this 0.25, sent on the third count.
    EXPECT_THAT(Sent(), testing::Contains("mj 0.75"));
}

TEST_F(LogServiceTest, EventsDueBeforeTheSinkIsReadyAreLost) {
    // Must come before the first Instance(), so that the service starts against a sink that
    // answers with another status than available.
    phone.analytics.SetStatus(IAnalyticsSink::kAvailable + 1);
    LogService& service = LogService::Instance();
    Update({{"moMulMJAdsThreadHole", R"({"ads_count_events":[{"name":"mj","count":1}]})"}});
    service.Log(0.5, AdType::Reward);
    ASSERT_TRUE(RunUntil(
        [this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Logged("The analytics sink is not available");
        },
        60));
    service.Log(0.5, AdType::Reward);
    EXPECT_FALSE(LogService::IsReady());
    EXPECT_THAT(Sent(), IsEmpty());
    // The tracker went back to 0 as after a real send, so the revenue of both impressions is not
    // held for later.
    EXPECT_EQ(service.CountTrackers().at(0).count, 0) << "counted as if sent";
    TakeExceptions();
}

}  // namespace
}  // namespace lanehop::Mediation
