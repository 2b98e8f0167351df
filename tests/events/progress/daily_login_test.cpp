/*
 * Tests the daily login: a reward track of 28 steps with five milestones, a scratch card of twelve
 * tiles, and the waits for gold. Card and track arithmetic are checked as plain functions, with
 * seeded generators where the odds matter. The other tests change the WrapperDailyLogin in
 * GameDataCenter, move the clock, and look at its data, the stored record or the messages a
 * RecordingSession caught. Changes are stored at once but sent later, so Settle has to run before
 * a recording starts and again before its messages are counted.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "events/progress/daily_login/daily_reward_minigame.h"
#include "events/progress/daily_login/daily_reward_progressing.h"
#include "events/progress/daily_login/wrapper_daily_login.h"
#include "net/recording_session.h"
#include "player/player_test.h"
#include "player/records/client_data.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

// ---- The card ----

TEST(DailyCard, EveryDealHoldsFourRewardsThreeTimesAndABooster) {
    // The fixed seed makes the 300 deals the same in each run, so the comparison of frequencies at
    // the end cannot fail by chance.
    Rng rng(7);
    std::map<std::string, int> seen;
    for (int deal = 0; deal < 300; ++deal) {
        const std::vector<std::string> card = DailyCard::Deal(rng);
        ASSERT_TRUE(DailyCard::IsWhole(card));
        std::vector<std::string> kinds = card;
        // Sorting comes first because unique only drops neighbours that are equal. Four kinds
        // remain of the twelve tiles.
        std::ranges::sort(kinds);
        kinds.erase(std::ranges::unique(kinds).begin(), kinds.end());
        ASSERT_EQ(kinds.size(), 4u);
        EXPECT_TRUE(std::ranges::count(card, "sortBooster") || std::ranges::count(card, "vipBooster"));
        // Counts the cards that hold a reward, not its tiles: a card adds one for each of its four
        // kinds.
        for (const std::string& kind : kinds) ++seen[kind];
    }
    // The weights show: the commonest gold far more often than the rarest.
    EXPECT_GT(seen["gold50"], 4 * seen["gold120"]);
}

TEST(DailyCard, AWeightedPickGoesToTheFirstRunningSumThatReachesTheDraw) {
    Rng rng(3);
    std::vector<int> counts(3);
    // The running sums are 0, 1 and 3: a draw of 0.5 goes to index 1, a draw of 2 to index 2.
    // Index 2 should therefore get about 2000 of the 3000 picks, and the tolerance allows 150
    // either way.
    for (int draw = 0; draw < 3000; ++draw) ++counts[DailyCard::PickByWeight({0, 1, 2}, rng)];
    EXPECT_EQ(counts[0], 0);  // a weight of 0 is never picked, but for a draw of exactly 0
    EXPECT_NEAR(counts[2] / 3000.0, 2 / 3.0, 0.05);
}

TEST(DailyCard, IsWonByTheFirstRewardThreeTimesUncovered) {
    const std::vector<std::string> card = {"gold50",     "vipBooster",  "gold50", "slotBooster",
                                           "vipBooster", "gold60",      "gold50", "vipBooster",
                                           "gold60",     "slotBooster", "gold60", "slotBooster"};
    EXPECT_EQ(DailyCard::WonId(card, {0, 2}), "");
    // The order of scratching decides: tile 7 is the third vipBooster, and tile 6 completes gold50
    // one scratch too late.
    EXPECT_EQ(DailyCard::WonId(card, {1, 0, 2, 4, 7, 6}), "vipBooster");
    EXPECT_EQ(DailyCard::WonId(card, {0, 2, 99, -1}), "");  // tiles that are not on the card count for nothing
    // Eight tiles can leave every reward at two; the ninth always wins.
    const std::vector<int> worst = {0, 2, 1, 4, 3, 9, 5, 8};
    // Tiles 0 and 2 are gold50, 1 and 4 vipBooster, 3 and 9 slotBooster, 5 and 8 gold60: two of
    // each.
    EXPECT_EQ(DailyCard::WonId(card, worst), "");
    // The four tiles still covered, one of each reward, so whichever comes next makes a third.
    for (int ninth : {6, 7, 10, 11}) {
        std::vector<int> scratched = worst;
        scratched.push_back(ninth);
        EXPECT_NE(DailyCard::WonId(card, scratched), "") << ninth;
    }
}

TEST(DailyCard, AStoredCardIsUsedOnlyWhenWhole) {
    std::vector<std::string> card = DailyCard::Deal(Random());
    EXPECT_TRUE(DailyCard::IsWhole(card));
    card.pop_back();
    EXPECT_FALSE(DailyCard::IsWhole(card));
    // The card has twelve tiles again, so the right length alone does not make it whole.
    card.push_back("gold5000");
    EXPECT_FALSE(DailyCard::IsWhole(card));
    // The ids name keys, not amounts.
    EXPECT_EQ(DailyCard::RewardOf("gold50")->Amount(), 60);
    EXPECT_EQ(DailyCard::RewardOf("freeSlot10")->Amount(), 600);
}

// ---- The track's fill ----

TEST(DailyTrack, FillsBetweenEachMilestonesPlacesAndSkipsTheGaps) {
    // Each milestone owns a stretch of the bar from barStart to barEnd, and the stretches do not
    // touch. Reaching a need moves the fill to the start of the next stretch: at 3 it stands at
    // 0.29, not at 0.192.
    std::vector<RewardProgressing::Needed> needs;
    for (int i = 0; i < 5; ++i) needs.push_back({nullptr, WrapperDailyLogin::milestonesProgress[i], 0, 0});
    const float places[][2] = {{0.106f, 0.192f}, {0.29f, 0.386f}, {0.476f, 0.567f}, {0.663f, 0.756f}, {0.85f, 0.956f}};
    for (int i = 0; i < 5; ++i) std::tie(needs[i].barStart, needs[i].barEnd) = std::pair(places[i][0], places[i][1]);
    // Within a stretch the fill follows the share of steps since the milestone before. Progress 2
    // of the first 3 gives 2/3 of 0.086; progress 27 is 6 of the 7 steps from 21 to 28. A full
    // track gives 1, beyond the last barEnd of 0.956. In the last case 30 / 3 = 10 lengths of the
    // first stretch are added.
    const struct {
        int progress, most;
        float fill;
    } cases[] = {
        {0, 28, 0.106f}, {2, 28, 0.106f + 0.086f * 2 / 3}, {3, 28, 0.29f}, {27, 28, 0.85f + 0.106f * 6 / 7},
        {28, 28, 1.f},   {30, 40, 0.106f + 0.086f * 10},  // past the last need but short of the most: the first
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RewardProgressing::RealProgress(c.progress, c.most, needs), c.fill, 1e-5) << c.progress;
}

// ---- The record ----

int dayEnds = 0;
// A plain function, so that the same address can be given to Subscribe and UnSubscribe. The
// counter is shared by the tests, which set it to 0 before they count.
void CountDayEnd() { ++dayEnds; }

class DailyLogin : public PlayerTest {
protected:
    DailyLogin() : PlayerTest(20) { GameDataCenter::GetOrCreate<WrapperDailyLogin>(); }

    // Looked up at each call, because Store replaces the wrapper; a reference kept across Store
    // would dangle.
    static WrapperDailyLogin& Daily() { return *GameDataCenter::Get<WrapperDailyLogin>(); }
    static int Today() { return WrapperDailyLogin::Today(); }
    /// A stored record, as the next start reads it.
    static void Store(const DailyLoginData& record) {
        // Lets work left over from earlier changes finish first, so that it cannot land on top of
        // the record stored next.
        Settle();
        StoreRecord(WrapperDailyLogin::Key(), record);
        // GetOrCreate would return the wrapper already there. Only after the removal is a new one
        // made that loads the stored record.
        GameDataCenter::Remove<WrapperDailyLogin>();
        GameDataCenter::GetOrCreate<WrapperDailyLogin>();
    }
    // A track at its last step with two of the five milestones claimed and a card begun, so a
    // reset has something to clear in each part.
    static DailyLoginData Full(int lastLoginDay) {
        DailyLoginData record;
        record.currentProgress = 28;
        record.lastLoginDay = lastLoginDay;
        record.claimedProgressIndexes = {0, 1};
        record.cache.currentMinigameRewardIDs = {"gold50"};
        return record;
    }
};

TEST_F(DailyLogin, AFullTrackStartsAgainOnALaterDayOnly) {
    Store(Full(Today()));
    EXPECT_EQ(Daily().Data().currentProgress, 28);
    // At 28 all five milestones are reached and two are claimed, which leaves three to collect.
    EXPECT_EQ(Daily().DoCheckRewardProgress(), 3);

    Store(Full(Today() - 1));
    EXPECT_EQ(Daily().Data().currentProgress, 0);
    EXPECT_TRUE(Daily().Data().claimedProgressIndexes.empty());
    EXPECT_TRUE(Daily().Data().cache.currentMinigameRewardIDs.empty());
    EXPECT_EQ(Daily().Data().lastLoginDay, Today());
    EXPECT_FALSE(Daily().ConditionTutorial());  // no popup of its own on the day of the reset
}

TEST_F(DailyLogin, ATrackFilledTheDayBeforeStartsAgainAtMidnightWithTheGameOpen) {
    Store(Full(Today()));
    // The remainder of today plus one second, so the clock ends just past midnight while the same
    // wrapper lives on.
    SkipTime(WrapperTime::SecondNextDay() - WrapperTime::CurrentSecond() + 1);
    EXPECT_EQ(Daily().Data().currentProgress, 0);
}

TEST_F(DailyLogin, TheDayChangeKeepsComingPastTheYear2038) {
    // Beyond 2'147'483'647, the largest signed 32-bit number, so seconds squeezed into an int
    // would break the day timer here.
    constexpr std::int64_t kIn2040 = 2'208'988'800;
    SkipTime(static_cast<double>(kIn2040 - WrapperTime::CurrentSecond()));
    // Reset after the long jump, so that only the midnights from here on are counted.
    dayEnds = 0;
    Messenger::Subscribe<WrapperDailyLogin::EndTimeEvent>(&CountDayEnd);
    SkipTime(WrapperTime::SecondNextDay() - WrapperTime::CurrentSecond() + 1);
    EXPECT_EQ(dayEnds, 1);
    SkipTime(86400);
    EXPECT_EQ(dayEnds, 2);  // it armed itself again
    // The handler is not tied to the fixture's lifetime and would go on counting in later tests.
    Messenger::UnSubscribe<WrapperDailyLogin::EndTimeEvent>(&CountDayEnd);
}

TEST_F(DailyLogin, TheServersClockSetBackAcrossMidnightBringsTheDayChangeForward) {
    dayEnds = 0;
    Messenger::Subscribe<WrapperDailyLogin::EndTimeEvent>(&CountDayEnd);
    // Two seconds before today's midnight. The timer was armed for the next one, which is now more
    // than a day away.
    const std::int64_t yesterdayLate = std::int64_t{Today()} * WrapperTime::SecondOneDay - 2;
    GameDataCenter::Get<WrapperTime>()->OverrideTimeServer(yesterdayLate * 1000);
    // 1.1 s leave the clock short of midnight; the 3 s after that carry it across.
    RunSeconds(1.1);
    EXPECT_EQ(dayEnds, 0);
    RunSeconds(3);
    EXPECT_EQ(dayEnds, 1);  // at the midnight it set back to, not a day later
    Messenger::UnSubscribe<WrapperDailyLogin::EndTimeEvent>(&CountDayEnd);
}

// Day numbers from the future, as a clock once set ahead leaves them, must neither open a new day
// nor reset the full track.
TEST_F(DailyLogin, AStoredDayLaterThanTodayCountsAsToday) {
    DailyLoginData record;
    record.lastLoginDay = record.lastClaimedMinigameDay = Today() + 1;
    record.currentProgress = 28;
    Store(record);
    EXPECT_FALSE(Daily().IsNewDay());
    EXPECT_TRUE(Daily().IsCardWon());
    EXPECT_FALSE(Daily().ConditionTutorial());
    EXPECT_EQ(Daily().Data().currentProgress, 28);  // and a full track is not reset
}

TEST_F(DailyLogin, AClockTenYearsOnAndBackLeavesTheNextDayANewOneWithItsCard) {
    constexpr std::int64_t kTenYears = 3650LL * WrapperTime::SecondOneDay;
    // Back while the game runs, and before a start.
    for (const bool atStart : {false, true}) {
        const std::int64_t now = WrapperTime::CurrentSecond();
        GameDataCenter::Get<WrapperTime>()->OverrideTimeServer((now + kTenYears) * 1000);
        // Both days are written while the clock is ten years ahead. Kept as they are, they would
        // hold back new days and cards until that date came round.
        Daily().SetLastLoginDay(Today());
        Daily().SetLastClaimedMiniGameDay(Today());
        // Copied before the clock goes back, so the start case stores the days exactly as the jump
        // left them.
        const DailyLoginData jumped = Daily().Data();
        GameDataCenter::Get<WrapperTime>()->OverrideTimeServer(now * 1000);
        // In the start case the correction has to happen on loading; otherwise it has to follow
        // from the clock change alone.
        if (atStart) Store(jumped);
        EXPECT_TRUE(Daily().IsCardWon()) << atStart;  // today's, won in the jump
        SkipTime(static_cast<double>(WrapperTime::SecondNextDay() - now + 1));
        EXPECT_TRUE(Daily().IsNewDay()) << atStart;
        EXPECT_FALSE(Daily().IsCardWon()) << atStart;
    }
}

TEST_F(DailyLogin, OpensByItselfAboveItsLevelOnceADay) {
    // Level 10 is the last without the popup and 11 the first with it. Recording today's login
    // then uses up the day's opening.
    SetLevel(10);
    EXPECT_FALSE(Daily().ConditionTutorial());
    SetLevel(11);
    EXPECT_TRUE(Daily().ConditionTutorial());
    Daily().SetLastLoginDay(Today());
    EXPECT_FALSE(Daily().ConditionTutorial());
}

TEST_F(DailyLogin, KeepsItsNumbersInBoundsAndTilesOnce) {
    // 0 + 40 is held at 28, the end of the track, and 28 - 50 at 0.
    Daily().AddCurrentProgress(40);
    EXPECT_EQ(Daily().Data().currentProgress, 28);
    Daily().AddCurrentProgress(-50);
    EXPECT_EQ(Daily().Data().currentProgress, 0);
    Daily().AddClaimedMiniGameIndexes(4);
    Daily().AddClaimedMiniGameIndexes(4);
    EXPECT_EQ(Daily().Data().cache.claimedMinigameIndexes, std::vector<int>{4});
    // What the store held beyond play is brought back within it.
    DailyLoginData record;
    record.currentProgress = 99;
    record.lastLoginDay = Today();  // else a full track starts again
    record.currentAdsGold = 9;
    // Milestones have indexes 0 to 4, so 7 and -1 are dropped and the valid claim of 0 survives.
    record.claimedProgressIndexes = {0, 7, -1};
    Store(record);
    EXPECT_EQ(Daily().Data().currentProgress, 28);
    EXPECT_EQ(Daily().Data().currentAdsGold, 4);
    EXPECT_EQ(Daily().Data().claimedProgressIndexes, std::vector<int>{0});
}

TEST_F(DailyLogin, ABurstOfChangesIsStoredAtOnceAndSentOnce) {
    // Sends what creating the wrapper may have left waiting, so that the recorder sees this burst
    // alone.
    Settle();
    RecordingSession server;
    Daily().SetLastClaimedMiniGameDay(Today());
    Daily().AddCurrentProgress(1);
    Daily().SetCoolDownAdsGold();
    // Stored in the same frame as the grant that goes with it.
    EXPECT_EQ(LoadRecord<DailyLoginData>(WrapperDailyLogin::Key())->currentProgress, 1);
    // Storing and sending part ways here: the record is already written, but no message leaves
    // before Settle.
    EXPECT_TRUE(server.Sent("cs_update_daily_reward_data").empty());
    Settle();
    const auto sent = server.Sent("cs_update_daily_reward_data");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["dailyRewardData"]["currentProgress"].AsInt(), 1);
    EXPECT_EQ(sent[0]["dailyRewardData"]["lastClaimedMinigameDay"].AsInt(), Today());
    // The message carries the client's current sequence beside the record, and the two must agree
    // once it is sent.
    EXPECT_EQ(sent[0]["sequence"].AsInt(), ClientData::Sequence());
}

TEST_F(DailyLogin, TheServersCopyKeepsThisDevicesCard) {
    Daily().SetCurrentMiniGameRewardIDs(DailyCard::Deal(Random()));
    Daily().AddClaimedMiniGameIndexes(3);
    const DailyLoginCache card = Daily().Data().cache;

    DailyLoginData server;
    server.currentProgress = 5;
    server.claimedProgressIndexes = {0};
    // Differs from the tile scratched on this device, so taking over the server's card would show.
    server.cache.claimedMinigameIndexes = {0, 1, 2};
    server.id = 12;
    Daily().SyncFromServer(ToJsonValue(server));
    EXPECT_EQ(Daily().Data().currentProgress, 5);
    EXPECT_EQ(Daily().Data().claimedProgressIndexes, std::vector<int>{0});
    EXPECT_EQ(Daily().Data().cache.currentMinigameRewardIDs, card.currentMinigameRewardIDs);
    EXPECT_EQ(Daily().Data().cache.claimedMinigameIndexes, card.claimedMinigameIndexes);
    EXPECT_EQ(Daily().Data().id, 0);  // the event members are not taken
}

TEST_F(DailyLogin, AMissingOrBrokenServerCopyIsAnsweredWithOurs) {
    // A progress of 2 occurs in none of the copies below, so taking any of them over would be
    // noticed.
    Daily().AddCurrentProgress(2);
    Settle();
    RecordingSession server;
    for (const char* copy :
         {"null", "{}", R"({"lastLoginDay": 20000})", R"({"currentProgress": "lots", "lastLoginDay": 20000})",
          R"({"currentProgress": -3, "lastLoginDay": 20000})", R"({"currentProgress": 29, "lastLoginDay": 20000})",
          R"({"currentProgress": 1, "lastLoginDay": 20000, "claimedProgressIndexes": [5]})"}) {
        Daily().SyncFromServer(Json::Parse(copy));
        EXPECT_EQ(Daily().Data().currentProgress, 2) << copy;
    }
    Settle();
    // Seven refused copies lead to one answer, as the sends are gathered until Settle.
    EXPECT_EQ(server.Sent("cs_update_daily_reward_data").size(), 1u);
}

TEST_F(DailyLogin, TheLadderCoolsAMinuteAndTheFreeGoldAnHour) {
    Daily().SetCoolDownAdsGold();
    EXPECT_FALSE(Daily().IsAvailableAdsGold());
    // SkipTime runs a second more than it is given, so 59 completes the minute. In the same way
    // 3590 stays short of the hour and 10 more pass it.
    SkipTime(59);
    EXPECT_TRUE(Daily().IsAvailableAdsGold());
    // The claim moves the ladder up a step and starts its wait anew.
    Daily().OnClaimAdsGold();
    EXPECT_EQ(Daily().Data().currentAdsGold, 1);
    EXPECT_FALSE(Daily().IsAvailableAdsGold());

    EXPECT_TRUE(Daily().IsAvailableFreeGold());
    Daily().OnClaimFreeGold();
    SkipTime(3590);  // and a second more to notice
    EXPECT_FALSE(Daily().IsAvailableFreeGold());
    SkipTime(10);
    EXPECT_TRUE(Daily().IsAvailableFreeGold());
}

TEST_F(DailyLogin, AClockSetBackNeverStretchesAWaitBeyondItsLength) {
    // Far longer than either wait, so an end time left uncorrected would be unmistakable: the
    // minute would become 50,060 s.
    constexpr std::int64_t kBack = 50'000;
    // Set back by the server's clock while the game runs, and by the phone's before a start.
    for (const bool atStart : {false, true}) {
        if (atStart) {
            DailyLoginData record;
            // What a phone running 50,000 s fast would have stored: its own time plus the full
            // wait.
            record.availableAdsTime = WrapperTime::CurrentSecond() + kBack + WrapperDailyLogin::kAdsCooldown;
            record.nextFreeGoldTime = WrapperTime::CurrentSecond() + kBack + WrapperDailyLogin::kFreeGoldCooldown;
            Store(record);
        } else {
            Daily().OnClaimAdsGold();
            Daily().OnClaimFreeGold();
            GameDataCenter::Get<WrapperTime>()->OverrideTimeServer((WrapperTime::CurrentSecond() - kBack) * 1000);
        }
        const DailyLoginData& data = Daily().Data();
        // The end is pulled in to one full wait from the corrected time: the wait starts over, but
        // it is not dropped.
        EXPECT_EQ(data.availableAdsTime, WrapperTime::CurrentSecond() + WrapperDailyLogin::kAdsCooldown) << atStart;
        EXPECT_EQ(data.nextFreeGoldTime, WrapperTime::CurrentSecond() + WrapperDailyLogin::kFreeGoldCooldown)
            << atStart;
        SkipTime(WrapperDailyLogin::kAdsCooldown + 1);
        EXPECT_TRUE(Daily().IsAvailableAdsGold()) << atStart;
    }
}

}  // namespace
}  // namespace lanehop
