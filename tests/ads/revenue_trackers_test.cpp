/*
 * Pays ad impressions into the revenue report and compares the analytics events that the trackers
 * send in return. Each test pays, then drains the new events as short text lines, often with a
 * restart between to show that counts and sums are saved. Tests that need other thresholds change
 * the remote configuration first, which takes effect through a restart. The last test reads the
 * table parser directly, without the fixture.
 */
#include "ads/revenue/ad_revenue.h"
#include "ads/revenue/log_firebase.h"
#include "player/player_test.h"

namespace lanehop {
namespace {

class Trackers : public PlayerTest {
protected:
    // Reports the same impression the given number of times. The revenue is that of one
    // impression, so 0.035 three times adds 0.105.
    void Paid(const char* format, double revenue, int times = 1) {
        for (int i = 0; i < times; ++i) AdRevenue::ReportPrimaryPaid({.format = format, .revenue = revenue});
    }

    /// The events since the last call, as "name value".
    std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        const auto events = phone.analytics.Events();
        for (std::size_t i = seen_; i < events.size(); ++i) {
            const auto& parameters = events[i].parameters;
            EXPECT_EQ(parameters.size(), 2u);
            // Parameters are read by position: the value first, the currency second. Six
            // significant digits hide the rounding noise of summed doubles, so five times 0.035
            // prints as 0.175.
            EXPECT_EQ(parameters.at(1), (AnalyticsParameter{"currency", std::string("USD")}));
            lines.push_back(fmt::format("{} {:.6g}", events[i].name, std::get<double>(parameters.at(0).value)));
        }
        seen_ = events.size();
        return lines;
    }

    /// As a new process finds them, with this remote configuration.
    void Configure(const std::function<void(RemoteConfigData&)>& change) {
        // The restart makes the trackers read the changed configuration. Moving the mark
        // afterwards keeps events sent before or during the restart out of the next Sent().
        ChangeConfig(change);
        Restart();
        seen_ = phone.analytics.Events().size();
    }

private:
    // Index of the first event not yet returned by Sent(). The event list itself is never
    // shortened.
    std::size_t seen_ = 0;
};

using testing::ElementsAre;
using testing::IsEmpty;

// Four impressions come before the restart and three after it. The fifth reports 5 x 0.035 =
// 0.175, which needs both the count and the sum to have been saved.
TEST_F(Trackers, TheDefaultsCountRewardedImpressionsAcrossARestart) {
    // 0.035 holds three whole steps of 0.01, so one impression sends three events of the step's
    // value, not of its own revenue.
    Paid("REWARDED", 0.035);
    EXPECT_THAT(Sent(), ElementsAre("rv_2_default 0.01", "rv_2_default 0.01", "rv_2_default 0.01"));
    Paid("REWARDED", 0.035, 3);
    // Drops the events of impressions two to four, which are not under test.
    Sent();
    Restart();

    Paid("REWARDED", 0.035);
    EXPECT_THAT(Sent(), testing::Contains("cb_mj_lowest 0.175")) << "the fifth impression";
    Paid("REWARDED", 0.035);
    EXPECT_THAT(Sent(), testing::Contains("cb_mj_lower_low 0.21"));
    Paid("REWARDED", 0.035);
    const auto seventh = Sent();
    EXPECT_THAT(seventh, testing::Contains("cb_mj_lower 0.245"));
    EXPECT_THAT(seventh, testing::Contains("cb_mj_rw_sedm 0.245")) << "the named members of the default are read";
}

// Twenty impressions would be plenty for the count of seven that cb_mj_rw_sedm needs. The stored
// count is checked too, as a missing event alone would not show that nothing was counted.
TEST_F(Trackers, BannersAreNotCountedAndInterstitialsMissTheRewardedOnlyCounts) {
    Paid("BANNER", 1.0, 20);
    EXPECT_THAT(Sent(), IsEmpty());
    Paid("INTER", 0.0001, 20);
    for (const std::string& line : Sent()) EXPECT_FALSE(line.starts_with("cb_mj_rw_")) << line;
    EXPECT_EQ(LogFirebase::Instance().logMorsko2.State()->entries.at("cb_mj_rw_sedm").count, 0);
}

// Steps of zero or less, a pair with both items zero and a negative count are dropped. Of the
// rest, 0.12 passes the 0.1 step at each impression, and the pair fires at the second with the sum
// 0.24.
TEST_F(Trackers, EntriesThatCouldNeverFireAreLeftOutAndTheRestStillCount) {
    Configure([](RemoteConfigData& config) {
        config.dataRuvikV2 = R"({"key":"v2","dct_data_ruvik_v2":{"zero":0,"below":-1,"dime":0.1}})";
        config.dataMorsk = R"({"key":"m","dct_data_morsk":{"never":{"Item1":0,"Item2":0},"pair":{"Item1":2}}})";
        config.dataMorsk2 = R"({"key":"m2","dct_data_morsko2":{"none":{"count":-3,"isRewarded":1}}})";
    });
    Paid("REWARDED", 0.12, 2);
    EXPECT_THAT(Sent(), ElementsAre("dime 0.1", "dime 0.1", "pair 0.24"));
}

// The first table has text for a number and the second is no JSON at all. Neither stops the third,
// and neither leaves an exception behind.
TEST_F(Trackers, ATrackerThatCannotBePreparedLeavesTheLaterOnesCounting) {
    Configure([](RemoteConfigData& config) {
        config.dataRuvikV2 = R"({"key": "v2", "dct_data_ruvik_v2": {"a": "lots"}})";
        config.dataMorsk = "not json";
        config.dataRuvikV3 = R"({"key":"v3","dct_data_ruvik_v3":{"half":0.5}})";
    });
    Paid("REWARDED", 0.6);
    EXPECT_THAT(Sent(), ElementsAre("half 0.6"));
    EXPECT_THAT(TakeExceptions(), IsEmpty());
}

// The totals run 0.3, 0.6, 1.1. At 0.6 the first threshold sends the total. At 1.1 it was passed
// before, so it sends that impression's own 0.5, while the second threshold is new and sends 1.1.
TEST_F(Trackers, RuvikV3SendsEveryPassedThresholdAtEveryImpression) {
    Configure([](RemoteConfigData& config) {
        config.dataRuvikV3 = R"({"key":"v3","dct_data_ruvik_v3":{"half":0.5,"one":1.0}})";
    });
    Paid("INTER", 0.3);
    // The other trackers keep their defaults here and may send events too, so only the names under
    // test are matched.
    EXPECT_THAT(Sent(), testing::Not(testing::Contains(testing::StartsWith("half"))));
    Paid("INTER", 0.3);
    EXPECT_THAT(Sent(), testing::Contains("half 0.6")) << "the first time with the total";
    Restart();
    Paid("INTER", 0.5);
    EXPECT_THAT(Sent(), testing::IsSupersetOf({"half 0.5", "one 1.1"}));
}

// Four impressions under the old key and one under the new make five, the count that cb_mj_lowest
// waits for. No event and a saved count of 1 show that the old four were discarded.
TEST_F(Trackers, ANewConfigurationKeyStartsTheCountsAgainAndDropsRemovedEntries) {
    Paid("INTER", 0.01, 4);
    const std::string changed = R"({"key":"morsko_v2","dct_data_morsk":{"cb_mj_lowest":{"Item1":5}}})";
    Configure([&](RemoteConfigData& config) { config.dataMorsk = changed; });
    Paid("INTER", 0.01);
    EXPECT_THAT(Sent(), testing::Not(testing::Contains(testing::StartsWith("cb_mj_lowest"))));
    const auto saved = TrackerTables::Read(Prefs::GetString("total_value_morsk"),
                                           {"total_value_morsk", "dct_data_morsk", TrackerFormat::Entry::Pair}, false);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->key, "morsko_v2");
    EXPECT_EQ(saved->entries.size(), 1u);
    EXPECT_EQ(saved->entries.at("cb_mj_lowest").count, 1);
}

// An entry may use numbered or named members, and both give the same fields in the same order. A
// fractional or textual count, a list for the table, a numeric key and blank text each give no
// table.
TEST(TrackerTables, ReadBothFormsOfACountEntryAndRefuseWhatIsMalformed) {
    const TrackerFormat quad{"", "dct_data_morsko2", TrackerFormat::Entry::Quad};
    const struct {
        const char* text;
        std::optional<TrackerEntry> entry;
    } cases[] = {
        {R"( {"key":"k","dct_data_morsko2":{"e":{"Item1":7,"Item2":0.5,"Item3":1,"Item4":0}}})",
         TrackerEntry{7, 0.5, 1, 0}},
        {R"({"key":"k","dct_data_morsko2":{"e":{"count":7,"sum":0,"isRewarded":0,"isInterstitial":1}}})",
         TrackerEntry{7, 0, 0, 1}},
        {R"({"key":"k","dct_data_morsko2":{"e":{"count":2.5}}})", std::nullopt},
        {R"({"key":"k","dct_data_morsko2":{"e":{"count":"many"}}})", std::nullopt},
        {R"({"key":"k","dct_data_morsko2":[1]})", std::nullopt},
        {R"({"key":3})", std::nullopt},
        {"[]", std::nullopt},
        {"null", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto table = TrackerTables::Read(c.text, quad, true);
        // Must stop the test on a mismatch, because the next line dereferences the expected entry
        // whenever a table was read.
        ASSERT_EQ(table.has_value(), c.entry.has_value()) << c.text;
        if (table) EXPECT_EQ(table->entries.at("e"), *c.entry) << c.text;
    }
}

}  // namespace
}  // namespace lanehop
