/*
 * Drives the pool of ad units through a made-up network and checks which units it asks for, when,
 * and at what price. The fixture hands the pool three callbacks that record loads, answer
 * readiness and note floors, and the tests play the network by calling the pool's event methods.
 * Loading follows a fixed order: a configuration, then StartLoading, then two frames, after which
 * the default unit is requested. Floor units follow once that default has reported a revenue,
 * since their price is a multiple of it. Retry and confirmation delays pass in simulated time
 * through RunSeconds.
 */
#include "ads/multi_call_max_pool.h"

#include <charconv>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "ads/max_ad_unit_config.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A pool over a network that only notes what it is asked; the test answers for it.
class PoolTest : public EngineTest {
protected:
    // Unit ids in the order the pool asked for them, kept until TakeLoads empties the list.
    std::vector<std::string> loads;
    std::map<std::string, double> floors;  // the floor of each unit's last request, dollars a thousand
    // The units whose ad the network still holds. The pool's readiness callback reads this set, so
    // erasing an id takes the ad away without any event.
    std::set<std::string> ready;
    // Declared last because its callbacks use the three members above: they exist before the pool
    // does and outlive the fixture's hold on it.
    std::shared_ptr<MultiCallMaxPool> pool = std::make_shared<MultiCallMaxPool>(
        AdType::Interstitial, [this](const std::string& unit) { loads.push_back(unit); },
        [this](const std::string& unit) { return ready.contains(unit); },
        [this](const std::string& unit, const std::string& key, const std::string& value) {
            ASSERT_EQ(key, IMediationSdk::kFloorKey);
            double floor = 0;
            std::from_chars(value.data(), value.data() + value.size(), floor);
            floors[unit] = floor;
        });

    void Configure(std::vector<MaxAdUnitConfig> units) { pool->ApplyConfig(units); }
    void Fill(const std::string& unit, double revenue) {
        // Marked ready before OnLoaded, so a readiness question asked during that call already
        // finds the ad.
        ready.insert(unit);
        const MediationAdInfo info{.adUnitId = unit, .networkName = "test", .revenue = revenue};
        pool->OnLoaded(unit, &info);
    }
    void Fail(const std::string& unit) { pool->OnLoadFailed(unit, {204, "No fill"}); }
    std::vector<std::string> TakeLoads() { return std::exchange(loads, {}); }
    // Find gives null for an unlisted id, so the id must be in the current configuration.
    const MaxAdUnit& Unit(const std::string& id) { return *pool->Find(id); }
};

// A multiplier of 0 makes the unit a default one, requested without waiting for a base revenue.
// The retry list "1" means one second after each failure.
MaxAdUnitConfig Default(std::string id, std::string times = "1") { return {std::move(id), 0, false, std::move(times)}; }
MaxAdUnitConfig Floor(std::string id, float multiplier, std::string times = "1") {
    return {std::move(id), multiplier, false, std::move(times)};
}

TEST_F(PoolTest, AFloorDecaysAtMostFourStepsNeverBelowOneNorBelowTheTierUnderIt) {
    Configure({Default("d"), Floor("a", 1.2f), Floor("b", 1.5f), Floor("c", 1.5f), Floor("e", 2.0f), Floor("f", 3.0f),
               Floor("g", 1.0f)});
    // A step takes 0.1 off the multiplier, and the result has to stay above the next lower tier.
    // From 1.5 over a 1.2 tier that leaves 1.4 and 1.3, so two steps; an equal 1.5 is not a lower
    // tier. From 2.0 over 1.5 the four steps end at 1.6.
    const struct {
        const char* id;
        int maxDecay;
    } cases[] = {{"g", 0}, {"a", 1}, {"b", 2}, {"c", 2}, {"e", 4}, {"f", 4}};
    // 1.0 never decays; 1.2 stops at 1.1 above the 1.0 tier; the others as their tiers below allow.
    for (const auto& c : cases) EXPECT_EQ(Unit(c.id).maxDecaySteps, c.maxDecay) << c.id;

    // With the 1.0 unit gone, nothing lies under 1.2 but the limit of one, which may itself be
    // reached: 1.1, then 1.0, so two steps instead of one.
    Configure({Default("d"), Floor("a", 1.2f), Floor("b", 1.5f), Floor("c", 1.5f), Floor("e", 2.0f), Floor("f", 3.0f)});
    const int expected[] = {2, 2, 2, 4, 4};
    int i = 0;
    for (const char* id : {"a", "b", "c", "e", "f"}) EXPECT_EQ(Unit(id).maxDecaySteps, expected[i++]) << id;
}

TEST_F(PoolTest, FloorsWaitForADefaultRevenueThenTheThreeLowestWithoutAnAdLoad) {
    Configure({Floor("x5", 5), Floor("x4", 4), Default("d"), Floor("x1.5", 1.5f), Floor("x2", 2), Floor("x3", 3)});
    pool->StartLoading();
    RunFrames(2);
    EXPECT_THAT(TakeLoads(), ElementsAre("d")) << "no base revenue yet";
    EXPECT_THAT(pool->DescribeCache(), testing::HasSubstr("(chưa có -> floor chưa chạy)"));

    // Revenue is in dollars an impression and floors in dollars a thousand: 0.0123 * 1000 * 1.5 =
    // 18.45, and 36.9 at a multiplier of 3.
    Fill("d", 0.0123);
    EXPECT_THAT(TakeLoads(), ElementsAre("x1.5", "x2", "x3"));
    EXPECT_DOUBLE_EQ(floors["x1.5"], 18.45);
    EXPECT_DOUBLE_EQ(floors["x3"], 36.9);

    Fill("x2", 0.03);
    EXPECT_THAT(TakeLoads(), ElementsAre("x4")) << "the filled floor hands its slot up";
    Fail("x3");
    RunSeconds(1.1);
    EXPECT_THAT(TakeLoads(), ElementsAre("x3")) << "a failed floor keeps its slot and retries";
    // The three slots are held by x1.5, x3 and x4, so the highest floor is still waiting.
    EXPECT_EQ(Unit("x5").state, MaxAdUnitState::Idle);
}

TEST_F(PoolTest, FiveFailuresLowerTheFloorByATenthDownToItsLimitAndASuccessRestoresIt) {
    Configure({Default("d"), Floor("low", 1.2f), Floor("mid", 1.5f)});
    pool->StartLoading();
    RunFrames(2);
    Fill("d", 0.01);
    Fill("low", 0.02);
    std::vector<double> asked;
    // The base is 0.01 * 1000 = 10 dollars. Requests 1 to 5 ask 15, the fifth failure takes a step
    // to 1.4 and 14, and the tenth takes one to 1.3 and 13, the last value above the 1.2 tier.
    for (int request = 0; request < 12; ++request) {
        asked.push_back(std::round(floors["mid"] * 1000) / 1000);
        Fail("mid");
        RunSeconds(1.05);
    }
    EXPECT_THAT(asked, ElementsAre(15, 15, 15, 15, 15, 14, 14, 14, 14, 14, 13, 13));
    Fill("mid", 0.016);
    EXPECT_EQ(Unit("mid").decaySteps, 0);
    // BeginShow needs a unit it can change, while Unit hands out a const one.
    pool->BeginShow(const_cast<MaxAdUnit&>(Unit("mid")));
    ready.erase("mid");
    pool->OnDisplayed("mid");
    pool->OnHidden("mid");
    RunSeconds(1.1);
    EXPECT_DOUBLE_EQ(floors["mid"], 15) << "its next load asks the full floor again";
}

TEST_F(PoolTest, RetriesWaitTheNthDelayOfTheirListThenItsLast) {
    const struct {
        const char* times;
        std::vector<double> waits;
    } cases[] = {{"5,10,30", {5, 10, 30, 30}}, {"", {10, 10}}, {" 2 , x, -1, 5", {2, 5, 5}}};
    int n = 0;
    // A fresh id for each case starts its count of failures at zero. An empty list means ten
    // seconds, and entries that are no number or negative are skipped, so " 2 , x, -1, 5" is read
    // as 2 then 5.
    for (const auto& c : cases) {
        const std::string id = fmt::format("d{}", ++n);
        Configure({Default(id, c.times)});
        pool->StartLoading();
        RunFrames(2);
        TakeLoads();
        for (double wait : c.waits) {
            Fail(id);
            // Looks a tenth of a second before and after the expected moment. Each Fail starts a
            // new wait, so the overshoot doesn't add up.
            RunSeconds(wait - 0.1);
            EXPECT_THAT(loads, IsEmpty()) << c.times << " before " << wait;
            RunSeconds(0.2);
            EXPECT_THAT(TakeLoads(), ElementsAre(id)) << c.times << " at " << wait;
        }
    }
}

TEST_F(PoolTest, TheBestReadyUnitIsTheFirstOfTheHighestAndAShowNeverConfirmedComesBack) {
    Configure({Default("a"), Default("b"), Default("c")});
    // -1 means that no unit is ready, which keeps it apart from 0, a ready unit without a known
    // revenue.
    EXPECT_EQ(pool->BestRevenue(), -1);
    EXPECT_EQ(pool->HighestReady(), nullptr);
    Fill("a", -0.5);
    EXPECT_EQ(pool->BestRevenue(), 0) << "a negative revenue counts as none";
    Fill("c", 0.02);
    Fill("b", 0.02);
    ASSERT_NE(pool->HighestReady(), nullptr);
    EXPECT_EQ(pool->HighestReady()->adUnitId, "b") << "b came into the pool before c";

    MaxAdUnit& shown = *pool->HighestReady();
    pool->BeginShow(shown);
    EXPECT_EQ(pool->HighestReady()->adUnitId, "c");
    // Neither OnDisplayed nor a failure is reported here. Once the confirmation time has passed,
    // the unit returns to Loaded with its revenue, as the network still reports it ready.
    RunSeconds(MultiCallMaxPool::ShowConfirmSeconds + 0.1);
    EXPECT_EQ(shown.state, MaxAdUnitState::Loaded) << "the network still holds its ad";
    EXPECT_EQ(shown.eCpm, 0.02);

    ready.erase("c");
    EXPECT_EQ(pool->HighestReady()->adUnitId, "b") << "an ad the network no longer holds is not ready";
}

TEST_F(PoolTest, AChangedMultiplierResetsItsDecayAndADroppedUnitsTimerDoesNothing) {
    Configure({Default("d"), Floor("f", 2)});
    pool->StartLoading();
    RunFrames(2);
    Fill("d", 0.01);
    for (int i = 0; i < 5; ++i) {
        Fail("f");
        RunSeconds(1.05);
    }
    ASSERT_EQ(Unit("f").decaySteps, 1);
    Configure({Default("d"), Floor("f", 2.5f)});
    EXPECT_EQ(Unit("f").decaySteps, 0);

    // This failure starts a one-second retry, and the next line drops the unit while that timer is
    // still running.
    Fail("f");
    Configure({Default("d")});
    TakeLoads();
    RunSeconds(2);
    EXPECT_THAT(loads, IsEmpty());
    EXPECT_EQ(pool->Find("f"), nullptr);
    pool->OnLoaded("f", nullptr);  // a late answer for a unit no longer listed
}

}  // namespace
}  // namespace lanehop
