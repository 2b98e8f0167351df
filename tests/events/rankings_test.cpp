/*
 * Runs the daily and weekly rankings from a server record through joining, scoring, the end of the
 * race and the claim. Records enter as server messages, so they pass the same reading and record
 * rules as in a session; tests then change the held data directly to set up a place or a streak.
 * Moving the clock ends races and starts the next ones, and the wrappers are looked up again after
 * they are removed. The remaining tests cover how bots catch up after an absence, which records
 * are refused, and the player leaderboard, which shares the message path but has no race.
 */
#include <gmock/gmock.h>

#include "events/leaderboard/leaderboard_data.h"
#include "events/rankings/wrapper_daily_ranking.h"
#include "events/rankings/wrapper_weekly_ranking.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"

namespace lanehop {
namespace {

using DailyState = WrapperDailyRanking::DailyState;

// The message types and the record rules are set before any test sends a record, since Read has to
// know the event's name and the rules it is held to.
class Rankings : public PlayerTest {
protected:
    Rankings() : PlayerTest(25) {
        VClientManager::Instance().Register<SCDailyRanking>();
        VClientManager::Instance().Register<SCWeeklyRanking>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
    }

    /// The record through the door of every server message; whether it passed.
    static bool Send(std::string_view event, std::string_view record) {
        try {
            // Read turns the JSON into a message and OnData hands it to the game. A JsonError from
            // either counts as a refusal; any other exception escapes and fails the test.
            VClientManager::Instance().Read(event, Json::Parse(fmt::format(R"({{"data": {}}})", record)))->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
    static bool Send(const DailyRankingData& record) { return Send("SCDailyRanking", ToJson(record)); }
    static bool Send(const WeeklyRankingData& record) { return Send("SCWeeklyRanking", ToJson(record)); }
    template <class Data>
    static Data Fresh() {
        // Only the id and the day are filled in. There are no bots and no end yet: those come with
        // the join.
        Data record;
        record.id = 1;
        record.day = WrapperTime::CurrentDay();
        return record;
    }
    static WrapperDailyRanking* Daily() { return GameDataCenter::Get<WrapperDailyRanking>(); }
    static WrapperWeeklyRanking* Weekly() { return GameDataCenter::Get<WrapperWeeklyRanking>(); }
    // The record has to arrive first, because it is what brings the wrapper into being; joining
    // then adds the bots and the end time. EXPECT is used since gtest's ASSERT macros can't be
    // used in a function that returns a value.
    static WrapperDailyRanking& JoinedDaily() {
        EXPECT_TRUE(Send(Fresh<DailyRankingData>()));
        Daily()->JoinDailyRanking();
        return *Daily();
    }
    static WrapperWeeklyRanking& JoinedWeekly() {
        EXPECT_TRUE(Send(Fresh<WeeklyRankingData>()));
        Weekly()->JoinWeeklyRanking();
        return *Weekly();
    }
    /// Puts the player at `place` among bots that stand still.
    template <class W>
    static void PlaceAt(W& race, int place) {
        // For place 3 the bots at index 0 and 1 get 1000 points and the others 0, so the player's
        // 500 come third. For place 1 no bot gets 1000.
        for (std::size_t i = 0; i < race.data->botData.size(); ++i)
            race.data->botData[i].point = i + 1 < static_cast<std::size_t>(place) ? 1000 : 0;
        race.data->point = 500;
        // Stops the bots' rounds. Otherwise they would go on scoring while a test skips to the
        // end, and the place would drift.
        race.Bots().AllBotFinish(race.data->botData);
    }
};

// The expected points show the sum: difficulty is worth 1, 5 or 10 in both races, and the daily
// race adds 1, 5 or 20 for a streak of 0, 2 or 4. Doubling applies to the whole sum, so 10 + 20 =
// 30 becomes 60.
TEST_F(Rankings, AWonLevelScoresByDifficultyPlusTheDailyStreakDoubledInDoubleTime) {
    const struct {
        int streak;
        ModeDifficulty difficulty;
        bool doubled;
        int daily, weekly;
    } cases[] = {
        {0, ModeDifficulty::Normal, false, 2, 1},      {4, ModeDifficulty::Normal, false, 21, 1},
        {4, ModeDifficulty::SuperHard, false, 30, 10}, {4, ModeDifficulty::SuperHard, true, 60, 20},
        {2, ModeDifficulty::Hard, false, 10, 5},
    };
    WrapperDailyRanking& daily = JoinedDaily();
    WrapperWeeklyRanking& weekly = JoinedWeekly();
    for (const auto& c : cases) {
        // Static so that the hook's lambda can read it without a capture, and so that it still
        // exists whenever the hook is called after this pass of the loop.
        static bool doubled;
        doubled = c.doubled;
        PlayerHooks::Instance().isDoubleTime = [] { return doubled; };
        // Both scores go back to zero, so each check sees the points of one win only.
        daily.data->point = weekly.data->point = 0;
        daily.data->winStreak = c.streak;
        daily.WinLevel(c.difficulty);
        weekly.WinLevel(c.difficulty);
        EXPECT_EQ(daily.data->point, c.daily) << "streak " << c.streak;
        EXPECT_EQ(weekly.data->point, c.weekly) << "streak " << c.streak;
        // The streak grows by one a win and stops at 4.
        EXPECT_EQ(daily.data->winStreak, std::min(c.streak + 1, 4));
    }
    // The hooks are a singleton that outlives this test, so the hook is taken off again here.
    PlayerHooks::Instance().isDoubleTime = {};
    daily.LoseLevel();
    EXPECT_EQ(daily.data->winStreak, 0);
}

TEST_F(Rankings, AJoinRacesNineteenOrFortyNineBotsFromNowWithThePlayerFirstAndOnlyOnce) {
    WrapperDailyRanking& daily = JoinedDaily();
    WrapperWeeklyRanking& weekly = JoinedWeekly();
    const std::int64_t now = WrapperTime::CurrentSecond();
    // Counts the bots of one type in either race; the projection reads botType from both kinds of
    // bot. The numbers are drawn at random, so the checks below are ranges.
    const auto count = [](const auto& bots, BotType type) {
        return std::ranges::count(bots, type, &BotEventData::botType);
    };
    EXPECT_EQ(daily.data->botData.size(), 19u);
    EXPECT_EQ(daily.data->endTime, now + 86400);
    EXPECT_THAT(count(daily.data->botData, BotType::Chase), testing::AllOf(testing::Ge(1), testing::Le(2)));
    EXPECT_THAT(count(daily.data->botData, BotType::Bottom), testing::AllOf(testing::Ge(1), testing::Le(4)));
    EXPECT_EQ(weekly.data->botData.size(), 49u);
    EXPECT_EQ(weekly.data->endTime, now + 7 * 86400);
    EXPECT_THAT(count(weekly.data->botData, BotType::Bottom), testing::AllOf(testing::Ge(10), testing::Le(14)));
    // With everybody on zero points the player is listed first. Ranks here count from 1.
    EXPECT_EQ(daily.data->topRank.front(), CurrentUserCode());
    EXPECT_EQ(daily.GetRank(CurrentUserCode()), 1);
    for (const BotDailyRankingData& bot : daily.data->botData)
        EXPECT_THAT(bot.limitedChase, testing::AllOf(testing::Ge(8), testing::Le(20)));

    const std::int64_t end = daily.data->endTime;
    // Ten seconds pass so that a second join, if it took effect, would give a later end.
    SkipTime(10);
    daily.JoinDailyRanking();
    EXPECT_EQ(daily.data->endTime, end) << "a running race is not joined again";
}

// The cases sit on both sides of each reward limit: the daily race still pays at place 3 and not
// at 4, the weekly one at 10 and not at 11. First place pays a booster of its own kind in each
// race.
TEST_F(Rankings, TheEndSortsOnceAndThePlaceClaimsItsRewardsOnceThenTheRaceWaitsForItsNextJoin) {
    const struct {
        bool weekly;
        int place;
        const char* booster;
        int gained;
    } cases[] = {{false, 3, "ShuffleBooster", 1}, {false, 4, "ShuffleBooster", 0}, {false, 1, "MergeBooster", 1},
                 {true, 10, "ShuffleBooster", 1}, {true, 11, "ShuffleBooster", 0}, {true, 1, "SlotBooster", 1}};
    for (const auto& c : cases) {
        // Both races are dropped before each case, so neither an old claim nor an old order
        // carries over.
        GameDataCenter::Remove<WrapperDailyRanking>();
        GameDataCenter::Remove<WrapperWeeklyRanking>();
        Settle();
        const int before = Player().BoosterCount(c.booster);
        int claimed = 0, again = 0;
        if (c.weekly) {
            WrapperWeeklyRanking& race = JoinedWeekly();
            PlaceAt(race, c.place);
            // One second past the end, so that the race is closed and its order final before
            // anything is claimed.
            SkipTime(7 * 86400 + 1);
            race.data->point = 0;  // after the end: the sorted order stands
            claimed = race.Claim();
            again = race.Claim();
        } else {
            WrapperDailyRanking& race = JoinedDaily();
            PlaceAt(race, c.place);
            SkipTime(86401);
            EXPECT_EQ(race.GetState(), RankingState::Claim);
            // A level won between the end and the claim must not change the score, even at the
            // highest difficulty.
            race.WinLevel(ModeDifficulty::SuperHard);
            EXPECT_EQ(race.data->point, 500) << "no points after the end";
            claimed = race.Claim();
            again = race.Claim();
            EXPECT_EQ(race.GetState(), RankingState::InPrepare);
        }
        EXPECT_EQ(claimed, c.place);
        EXPECT_EQ(again, 0) << "claimed once";
        // Counted after both claims, so this also shows that the second one gave nothing.
        EXPECT_EQ(Player().BoosterCount(c.booster), before + c.gained) << "place " << c.place;
    }
}

// The end time passes while the record is still in preparation. Time alone must not make a race
// claimable: it takes a join, so the state stays InPrepare and Claim returns 0.
TEST_F(Rankings, ARaceNeverJoinedIsNotClaimableAndItsEndLeavesItWaiting) {
    DailyRankingData prepared = Fresh<DailyRankingData>();
    prepared.endTime = WrapperTime::CurrentSecond() + 5;
    ASSERT_TRUE(Send(prepared));
    SkipTime(10);
    EXPECT_EQ(Daily()->GetState(), RankingState::InPrepare);
    EXPECT_EQ(Daily()->Claim(), 0);
}

TEST_F(Rankings, TheRaceAfterAClaimIsToldOfOnlyOnceItsNewBotsStandAndItsEndShowsTheFinalOrderUnsorted) {
    WrapperDailyRanking& race = JoinedDaily();
    PlaceAt(race, 5);
    SkipTime(86401);
    // After the end the order stands: points that change later do not reorder the rows.
    race.data->botData.back().point = 5000;
    const auto rows = race.Rows();
    // There are 20 racers but 17 rows, as the first three places are left out. The rows start at
    // place 4, so index 1 holds place 5.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[1].code, CurrentUserCode());
    EXPECT_EQ(rows[1].rank, 5);
    EXPECT_EQ(race.Rows()[1].code, CurrentUserCode()) << "read twice, not sorted";

    // Whoever hears of the next race sorts it: by then it holds the new bots with no points.
    std::vector<int> heard;
    // The checks run inside the event, at the moment a listener would act on it. If the event were
    // sent before the new bots and end time were in place, the scores or the end time here would
    // be those of the old race.
    Messenger::Subscribe<WrapperDailyRanking::JoinDailyRankingEvent>(owner.Bind([&] {
        for (const auto& row : race.SortTopRank()) heard.push_back(row.score);
        EXPECT_EQ(race.data->endTime, WrapperTime::CurrentSecond() + 86400);
    }));
    race.Claim();
    // After a claim the race waits and then joins the next one by itself; six seconds are enough
    // for that.
    SkipTime(6);
    EXPECT_EQ(race.GetState(), RankingState::InRace);
    // Exactly 17 scores also means that the event came once.
    EXPECT_THAT(heard, testing::SizeIs(17));
    EXPECT_THAT(heard, testing::Each(0));
}

// The record claims to be finished but has no bots, so there is no place to pay. Claim returns 0
// and still sends the race back to waiting, from where the next one starts as usual.
TEST_F(Rankings, ARaceHandedOverEndedButNeverJoinedPaysNothingAtThePressAndTheNextRaceStarts) {
    DailyRankingData ended = Fresh<DailyRankingData>();
    ended.state = static_cast<int>(DailyState::Claim);
    ASSERT_TRUE(Send(ended));
    const int before = Player().BoosterCount("ShuffleBooster");
    EXPECT_EQ(Daily()->Claim(), 0);
    EXPECT_EQ(Daily()->GetState(), RankingState::InPrepare);
    SkipTime(6);
    EXPECT_EQ(Daily()->GetState(), RankingState::InRace);
    EXPECT_EQ(Daily()->data->botData.size(), 19u);
    EXPECT_EQ(Player().BoosterCount("ShuffleBooster"), before);
}

// In the first case 7200 seconds away at 100 seconds a round make 72 rounds, and the bot goes from
// round 1 to 73. At 1 to 5 points a round with 80 percent kept, it gains between 57 and 288, with
// one point of slack for rounding. In the last case the absence is longer than the race, so only
// the 3600 seconds since the join count.
TEST_F(Rankings, TheCatchUpCutsTheBotsGainByTheShareAwayCountsEachAbsenceOnceAndNeverBeforeTheJoin) {
    const struct {
        std::int64_t joinedAgo, awayFor;
        int keptPercent;
    } cases[] = {{36000, 7200, 80}, {36000, 18000, 30}, {3600, 36000, 100}};
    int run = 10;
    for (const auto& c : cases) {
        GameDataCenter::Remove<WrapperDailyRanking>();
        Settle();
        const std::int64_t now = WrapperTime::CurrentSecond();
        DailyRankingData running = Fresh<DailyRankingData>();
        running.id = ++run;  // a run of its own
        running.state = static_cast<int>(DailyState::InDailyRace);
        running.timeStart = now - c.joinedAgo;
        running.endTime = running.timeStart + 86400;
        BotDailyRankingData bot;
        bot.code = CurrentUserCode() + 1;
        bot.timeOneRound = 100;
        // Far above what can be reached, so that the chase limit doesn't cut the rounds being
        // measured.
        bot.limitedChase = 1'000'000;
        bot.round = 1;  // scored as Normal, 1 to 5 a round
        running.botData = {bot};
        // Set before the record is sent, because the catch-up happens while the record is taken
        // in.
        Player().SetLastTimeOffline(now - c.awayFor);
        ASSERT_TRUE(Send(running));
        const auto& caught = Daily()->data->botData[0];
        const std::int64_t rounds = std::min(c.awayFor, c.joinedAgo) / 100;
        EXPECT_EQ(caught.round, 1 + rounds) << c.awayFor << " s away";
        EXPECT_GE(caught.point, static_cast<int>(rounds * c.keptPercent / 100) - 1) << c.awayFor << " s away";
        EXPECT_LE(caught.point, static_cast<int>(rounds * 5 * c.keptPercent / 100) + 1) << c.awayFor << " s away";

        const int points = caught.point, round = caught.round;
        DailyRankingData again = *Daily()->data;
        // A later sequence makes this a new copy of the same run, and only the absence already
        // counted can keep the bot where it is.
        ++again.sequence;
        ASSERT_TRUE(Send(again));
        EXPECT_EQ(Daily()->data->botData[0].round, round) << "the same absence counts once";
        EXPECT_EQ(Daily()->data->botData[0].point, points);
    }
}

// The bounds grow with the days of the race and stay at those of day 6 from then on, so 30 days
// give the same pair as 6.
TEST_F(Rankings, WeeklyBotsAreHeldToTheRoundsOfTheRacesDay) {
    const struct {
        std::int64_t days;
        std::pair<int, int> bounds;
    } cases[] = {{0, {10, 15}}, {2, {30, 45}}, {6, {79, 118}}, {30, {79, 118}}};
    for (const auto& c : cases) EXPECT_EQ(BotWeeklyRanking::RoundBounds(c.days), c.bounds) << c.days << " days";

    WrapperWeeklyRanking& race = JoinedWeekly();
    race.data->round = 12;  // ahead of day 0's least
    // A copy, so the bot kept by the race is not touched by the calls below.
    BotWeeklyRankingData bot = race.data->botData[0];
    bot.round = 14;
    bot.limitedChase = 90;
    // 14 + 5 would be 19, but day 0 allows at most 15. The chase limit of 90 is far away and plays
    // no part.
    race.Bots().BotComplete(bot, 5);
    EXPECT_EQ(bot.round, 15) << "no more than the day's most";
    race.data->round = 3;  // behind the day's least: the bots chase closely, and may fall back to it
    race.Bots().BotComplete(bot, 1);
    // From 15 the bot drops to the player's round or one below it. Which of the two is a random
    // draw, so both are accepted.
    EXPECT_THAT(bot.round, testing::AnyOf(2, 3));
}

TEST_F(Rankings, AHostileRecordIsRefusedWholeAndAStreakOrStateOutOfRangeIsClamped) {
    const DailyRankingData joined = *JoinedDaily().data;
    const auto with = [&](const std::function<void(DailyRankingData&)>& change) {
        DailyRankingData record = joined;
        // Moves the sequence on, so a record is refused for the change made to it and not for
        // being old.
        record.sequence += 100;
        change(record);
        return ToJson(record);
    };
    // Apart from the empty object, each record breaks one rule: a bot too many, two bots with one
    // code, a ranked code that belongs to no racer, negative points. The extra bot gets a code of
    // its own so that the number of bots is what is wrong.
    const std::string refused[] = {
        "{}",
        with([](DailyRankingData& r) { r.botData.push_back(r.botData[0]), r.botData.back().code += 100; }),
        with([](DailyRankingData& r) { r.botData[1].code = r.botData[0].code; }),
        with([](DailyRankingData& r) { r.topRank.push_back(424242); }),
        with([](DailyRankingData& r) { r.point = -3; }),
    };
    for (const std::string& record : refused) {
        EXPECT_FALSE(Send("SCDailyRanking", record)) << record;
        // Refused whole means that the bots held before are still there, unchanged.
        EXPECT_EQ(ToJson(Daily()->data->botData), ToJson(joined.botData));
    }
    ASSERT_TRUE(Send("SCDailyRanking", with([](DailyRankingData& r) { r.winStreak = 9; })));
    EXPECT_EQ(Daily()->data->winStreak, 4);
    Daily()->WinLevel(ModeDifficulty::Normal);
    ASSERT_TRUE(Send("SCDailyRanking", with([](DailyRankingData& r) {
                         // Now 200 above the joined record, since the one accepted before was 100
                         // above it and a level has been won on top of that.
                         r.sequence += 100;
                         r.state = 7;
                         r.winStreak = -2;
                     })));
    // A state past the end of the range becomes Claim, the streak of -2 becomes 0, and the record
    // as a whole is accepted.
    EXPECT_EQ(Daily()->GetState(), RankingState::Claim);
    EXPECT_EQ(Daily()->data->winStreak, 0);
}

// Names are stored with their markup as plain text, and the order is the sender's. A bad row makes
// the whole message fail, and the list received before stays.
TEST_F(Rankings, APlayerListIsKeptAsReceivedAndAHostileOneIsRefusedWhole) {
    VClientManager::Instance().Register<SCPlayerLeaderboard>();
    const auto send = [](std::string_view rows) {
        try {
            VClientManager::Instance()
                .Read("SCPlayerLeaderboard", Json::Parse(fmt::format(R"({{"playerWorldLeaderboard": {}}})", rows)))
                ->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    };
    ASSERT_TRUE(send(R"([{"code": 9, "rank": 1, "level": 300, "avatar": 2, "name": "<b>Ann</b>"},
                         {"code": 5, "rank": 2, "level": 20, "avatar": 0, "name": "Bo"}])"));
    ASSERT_TRUE(LeaderboardManager::PlayerWorldLeaderboard);
    EXPECT_EQ(LeaderboardManager::PlayerWorldLeaderboard->front().name, "<b>Ann</b>") << "names are kept as text";
    EXPECT_EQ(LeaderboardManager::PlayerWorldLeaderboard->back().code, 5) << "in the order received";
    // One fault in each: an avatar out of range, a name of 65 characters, and an object where a
    // list is expected.
    const std::string hostile[] = {
        R"([{"code": 9, "rank": 1, "level": 300, "avatar": 40, "name": "A"}])",
        R"([{"code": 9, "rank": 1, "level": 300, "avatar": 1, "name": ")" + std::string(65, 'x') + R"("}])",
        R"({"code": 9})",
    };
    for (const std::string& rows : hostile) {
        EXPECT_FALSE(send(rows)) << rows;
        EXPECT_EQ(LeaderboardManager::PlayerWorldLeaderboard->size(), 2u);
    }
    // A list counts as fresh up to and including 30 seconds after it was received.
    EXPECT_TRUE(LeaderboardManager::Fresh(100, 130));
    EXPECT_FALSE(LeaderboardManager::Fresh(100, 131));
}

}  // namespace
}  // namespace lanehop
