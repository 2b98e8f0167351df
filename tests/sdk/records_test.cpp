/*
 * Logs through the SDK's static calls and reads back the records that wait in the send queue, or
 * the events that reached the simulated attribution service. Most tests never start the SDK, so
 * they look at how a record is filled in, not at its delivery. The tests of the device id and the
 * data pool work on the stored file instead, damaging it by hand to see what is recovered. The
 * calendar test needs no SDK fixture, but it changes the time zone of the whole process and has to
 * put it back.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/io/files.h"
#include "platform/attribution.h"
#include "sdk/facade/log_apps_flyer.h"
#include "sdk/facade/log_lumetrix.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/facts/game_queries.h"
#include "sdk/sdk_test.h"
#include "sdk/sending/log_send_service.h"
#include "sdk/storage/v_data_pool.h"
#include "sdk/storage/v_time.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

class Records : public SdkTest {
protected:
    /// The named columns of each queued record, as text.
    static std::vector<std::string> Rows(std::initializer_list<const char*> keys) {
        // Each row becomes a JSON array in the order of the keys, so one string comparison checks
        // values, types and order together.
        std::vector<std::string> rows;
        for (const PlainLog& record : LogSendService::Instance().Waiting()) {
            Json row;
            for (const char* key : keys) row.Add(record.ToDictionary().Get(key));
            rows.push_back(row.Dump());
        }
        return rows;
    }
};

TEST_F(Records, LoggingBeforeTheStartLeavesNoTrace) {
    // A copy of the shared generator. Its next number matches the shared one at the end only if
    // logging drew none in between.
    Rng expected = Random();
    LogLumetrix::LogEvent("Early", {}, 1);
    RunFrames(2);
    EXPECT_THAT(Rows({"paramsStr", "sessionsSum"}), ElementsAre("[null,0]"));
    EXPECT_EQ(Random().Next(), expected.Next());
    Quit();
    EXPECT_TRUE(std::filesystem::is_empty(TempDir()));
}

TEST_F(Records, OnlyAPassMakesLaterAttemptsReplays) {
    using enum LevelStatus;
    // The level column stays 0 until the first pass makes it 4. The failure before that pass is a
    // plain Fail; the later pass and failure become replays, while playCount runs on from 1 to 4.
    // The duration 9.9 is cut to 9, not rounded.
    for (const LevelStatus status : {Fail, Pass, Pass, Fail}) LogLumetrix::LogLevel(4, 9.9, 1, "Normal", status);
    EXPECT_THAT(Rows({"status$", "level$", "failCount", "playCount", "apiId", "duration"}),
                ElementsAre(R"(["Fail",0,1,1,0,9])", R"(["Pass",4,1,2,1,9])", R"(["ReplayPass",4,1,3,2,9])",
                            R"(["ReplayFail",4,2,4,3,9])"));
}

TEST_F(Records, AFilteredFunnelStepIsSentOnceAndInOrder) {
    // The first 1 comes before 0 and is dropped; 0 and then 1 go through; the next 1 is a repeat,
    // and 3 skips 2. The unfiltered call below lets 7 through regardless.
    for (const int step : {1, 0, 1, 1, 3}) LogLumetrix::FunnelLogFiltered(0, FunnelName::User_Drop, "a", step);
    LogLumetrix::FunnelLog(0, FunnelName::User_Drop, "a", 7);
    EXPECT_THAT(Rows({"priority$"}), ElementsAre("[0]", "[1]", "[7]"));
}

TEST_F(Records, PurchasesAreSummedExactlyInTheCurrencyUsedMost) {
    LogLumetrix::LogInapp("a", 100, "VND", "Home", "1", {}, 3);
    // A purchase without a currency counts as USD. After it VND and USD stand at one each and VND
    // stays; the third purchase tips it to USD, with 0.1 + 0.2 giving 0.3, where plain doubles
    // would give 0.30000000000000004.
    LogLumetrix::LogInapp("b", 0.1, "", "Home", "2", {}, 3);
    LogLumetrix::LogInapp("c", 0.2, "USD", "Home", "3", {}, 3);
    EXPECT_THAT(Rows({"inAppCount", "ltvIsoCurrencyCode", "inAppLtv", "maxInApp", "firstIapDay"}),
                ElementsAre(R"([1,"VND",100.0,100.0,"2026-01-05"])", R"([2,"VND",100.0,100.0,"2026-01-05"])",
                            R"([3,"USD",0.3,0.2,"2026-01-05"])"));
}

TEST_F(Records, ResourcesAreValuedInGold) {
    GameQueries::Instance().boosterPrice = [](PricedBooster booster) {
        return booster == PricedBooster::Vip ? 200 : 1;
    };
    // Two VIP boosters at 200 make 400, and gold counts as itself, 2. Life leaves no record.
    for (const char* resource : {"VIPBooster", "Life", "Gold"})
        LogLumetrix::ChangeResourceToGold(FlowType::Sink, resource, 2, Why_SourceSink::InGame, Where_SourceSink::Home);
    EXPECT_THAT(Rows({"itemType$", "currency$", "itemId", "amount"}),
                ElementsAre(R"(["InGame_VIPBooster","TotalGold","Home",400])", R"(["InGame","TotalGold","Home",2])"));
}

TEST_F(Records, AttributionHearsOfEarlyLevelsAndMilestones) {
    const auto& events = phone.attribution.events;
    phone.attribution.SetUp("player", "key", {});
    phone.attribution.Start();
    // The levels lie on both sides of each edge: 50 is heard but 51 is not, 110 is heard but 105
    // and 115 are not, and 205 is heard although 201 is not.
    for (const int level : {49, 50, 51, 105, 110, 115, 201, 205}) LogAppsFlyer::LogLevelPass(level);
    std::vector<std::string> levels;
    for (const AttributionEvent& event : events) levels.push_back(event.values.at("af_level"));
    EXPECT_THAT(levels, ElementsAre("49", "50", "110", "205"));
}

TEST_F(Records, AnInstallKeepsItsOwnDeviceIdEvenWhenKilled) {
    phone.device.facts.secureId = "UNKNOWN";
    Vespar::Start();
    const std::string first = VDeviceInfoRepo::DeviceId();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{40}"));

    // A reset without Application::ShutDown stands for a killed process, so the id must have been
    // stored when it was made. The usable id set next must not replace it.
    Vespar::Reset();
    phone.device.facts.secureId = "later";
    EXPECT_EQ(VDeviceInfoRepo::DeviceId(), first);

    Vespar::Reset();
    phone.device.facts.secureId = "";
    // With the stored file unreadable the earlier id is lost, and a new one has to be made.
    ASSERT_TRUE(Files::Write(TempDir() / "data/Sdk/Data.txt", "{damaged"));
    EXPECT_NE(VDeviceInfoRepo::DeviceId(), first);
}

TEST_F(Records, ThePoolMendsWhatItCannotRead) {
    ASSERT_TRUE(Files::Write(TempDir() / "data/Sdk/Data.txt",
                             R"({"n":"x","m":"x","gone":null,"Request_Queue":"[{\"$type\":\"Any\"}]"})"));
    VDataPool& pool = VDataPool::Instance();
    EXPECT_FALSE(pool.HasKey("gone"));
    // GetOrDefault hands back the default but leaves the unreadable "x" in place, which is why
    // ComputeIfAbsent on the next line still meets it and throws. GetOrSet then overwrites it with
    // 8.
    EXPECT_EQ(pool.GetOrDefault("n", 7), 7);
    EXPECT_THROW(pool.ComputeIfAbsent<int>("n", [] { return 1; }), JsonError);
    EXPECT_EQ(pool.GetOrSet("n", 8), 8);
    EXPECT_EQ(pool.GetOrDefault("n", 7), 8);
    // A value that is present but unreadable is removed, and the function is not needed for that.
    pool.ComputeIfPresent<int>("m", [](int) {});
    EXPECT_FALSE(pool.HasKey("m"));
    EXPECT_TRUE(LogSendService::Instance().Waiting().empty());
}

TEST(Calendar, DaysAreLocalAndStoredMomentsExact) {
    // POSIX reverses the sign: EAST-7 is seven hours ahead of UTC. 13:30 at -05:00 is 18:30 UTC,
    // hence 01:30 on the 6th here. Local midnight of the 6th is 17:00 UTC on the 5th, so the UTC
    // date reads one day earlier.
    setenv("TZ", "EAST-7", 1);
    tzset();
    const DateTime evening = VTime::StringToDate("2026-01-05 13:30:00-05:00");
    EXPECT_EQ(ToJson(evening), R"("2026-01-06 01:30:00+07:00")");
    EXPECT_EQ(VTime::UtcDateToString(evening.LocalDate()), "2026-01-05");
    EXPECT_EQ(evening.LocalDay() - VTime::StringToDate("2026-01-05").LocalDay(), 1);
    // Later tests in the same process would otherwise keep this zone; tzset makes the change take
    // effect.
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace lanehop
