/*
 * Tests the one-hour rush hour race, from the server's record through joining and scoring to the
 * claim that closes it. Three groups need no player and check calculations alone: the points of a
 * level, the place shared by equal scores, and the length of a bot's round. The fixture's tests
 * send records as server messages, then read the race from GameDataCenter, where it may be absent
 * because the level is too low or the race has been claimed. The clock is moved to end races and
 * to let bots fall behind, and copies with older or newer sequences show which side wins.
 */
#include <gmock/gmock.h>

#include "events/bots/round_time.h"
#include "events/racer_card.h"
#include "events/rush_hour/wrapper_rush_hour.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"

namespace lanehop {
namespace {

using State = WrapperRushHour::State;

// Level 45 is past the unlocking level, so a race can be joined at once. The message type and the
// record rules are set here because Send relies on both.
class RushHour : public PlayerTest {
protected:
    explicit RushHour(int level = 45) : PlayerTest(level) {
        VClientManager::Instance().Register<SCRushHour>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
    }

    /// The record through the door of every server message; whether it passed.
    static bool Send(std::string_view record) {
        try {
            VClientManager::Instance()
                .Read("SCRushHour", Json::Parse(fmt::format(R"({{"data": {}}})", record)))
                ->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
    // Goes through JSON text as well, so a record built in a test is held to the same rules as a
    // raw string.
    static bool Send(const RushHourData& record) { return Send(ToJson(record)); }
    /// A fresh run, as the server starts it.
    static RushHourData Fresh(int id = 1) {
        // Everything but the id and the day keeps its default. A test that starts a second run
        // passes another id so that it isn't taken for the first.
        RushHourData record;
        record.id = id;
        record.day = WrapperTime::CurrentDay();
        return record;
    }
    // Null while no race exists, so tests that expect a closed or hidden event compare this with
    // nullptr.
    static WrapperRushHour* Race() { return GameDataCenter::Get<WrapperRushHour>(); }
    /// A race joined now.
    static WrapperRushHour& Joined() {
        EXPECT_TRUE(Send(Fresh()));
        Race()->JoinRace();
        return *Race();
    }
    // A bot on round 0 with a round of 100 seconds and room for 10 rounds. Tests set other values
    // where they need them.
    static BotRushHourData Bot(int code, int point) {
        BotRushHourData bot;
        bot.code = code;
        bot.point = point;
        bot.timeOneRound = 100;
        bot.limitedChase = 10;
        return bot;
    }
};

// Points are vehicles times the tier's factor times the difficulty. Tier 2 is worth 1.3, so 20
// vehicles on a hard level give 20 x 1.3 x 5 = 130, and 260 when doubled. In exact arithmetic 7 x
// 1.3 x 10 would be 91; the float result falls just below, and truncation makes it 90.
TEST(RushHourPoints, AreReckonedInSinglePrecisionAndTruncated) {
    const struct {
        int vehicles, tier;
        ModeDifficulty difficulty;
        bool doubled;
        int points;
    } cases[] = {
        {7, 2, ModeDifficulty::SuperHard, false, 90},  // 90.99998, not 91
        {13, 3, ModeDifficulty::SuperHard, false, 181},
        {20, 2, ModeDifficulty::Hard, false, 130},
        {20, 2, ModeDifficulty::Hard, true, 260},
        {10, -1, ModeDifficulty::Normal, false, 11},  // no compliment counts as the first tier
        {10, 9, ModeDifficulty::Normal, false, 25},   // past the table, its top tier
        {0, 6, ModeDifficulty::SuperHard, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapperRushHour::PointsFor(c.vehicles, c.tier, c.difficulty, c.doubled), c.points)
            << c.vehicles << " vehicles, tier " << c.tier;
}

// The place is the first place plus the number of strictly higher scores. With 9, 5, 5, 2 a score
// of 5 has one above it and is second, while 2 has three above it and is fourth. The list may hold
// the racer's own score, as an equal score adds nothing.
TEST(SharedPlace, EqualScoresReadAsTheSamePlaceAndTheNextComesAfterAllOfThem) {
    struct Case {
        int score;
        std::vector<int> scores;
        int first, place;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}, 1, 1},  // five racers on nothing are all first
        {5, {9, 5, 5, 2}, 1, 2},    {2, {9, 5, 5, 2}, 1, 4},
        {9, {9, 5, 5, 2}, 1, 1},    {1, {1, 0}, 4, 4},  // after three finishers, 1/10 is ahead of 0/10
        {0, {1, 0}, 4, 5},          {0, {0, 0}, 4, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(SharedPlace(c.score, c.scores, c.first), c.place) << c.score;
}

TEST(BotRoundTime, FollowsThePlayersPaceAndStreakAndNeverRunsOutToNothing) {
    const struct {
        RoundState state;
        BotRoundTime::Player player;
        std::int64_t least, most;
    } cases[] = {
        {RoundState::Win, {.level = 45, .averagePlayTime = 100, .streak = 0}, 100, 120},
        {RoundState::Lose, {.level = 45, .averagePlayTime = 100, .streak = -4}, 110, 130},
        {RoundState::Init, {.level = 120, .averagePlayTime = 150}, 215, 215},
        {RoundState::Init, {.level = 120, .averagePlayTime = 180}, 180, 180},
        // From level 1000 on the last row serves; a player with no average gets its middle, or only the slow-down.
        {RoundState::Init, {.level = 1005, .averagePlayTime = 0}, 215, 215},
        {RoundState::Win, {.level = 1005, .averagePlayTime = 0}, 15, 215},
        // A win streak shortens the round, but never to less than a second.
        {RoundState::Win, {.level = 45, .averagePlayTime = 0.5, .streak = 5}, 1, 15},
    };
    // A fixed seed makes the draws the same on each run, and 200 draws a case cover the range
    // well.
    Rng random(7);
    for (const auto& c : cases)
        for (int draw = 0; draw < 200; ++draw) {
            const std::int64_t seconds = BotRoundTime::OneRound(c.state, c.player, random);
            // Some draws are slowed by a further 15 seconds. For the range 100 to 120 a result of
            // 130 passes, being 115 + 15, while 140 fails.
            const bool slowed = seconds > c.most && seconds - 15 >= c.least && seconds - 15 <= c.most;
            EXPECT_TRUE((seconds >= c.least && seconds <= c.most) || slowed)
                << seconds << " s at level " << c.player.level << ", average " << c.player.averagePlayTime;
        }
}

TEST_F(RushHour, TheEventShowsAfterItsFirstLevelAndUnlocksAfterItsSecond) {
    const struct {
        int level;
        bool registered;
        State state;
    } cases[] = {{36, false, State::InNotUnlockYet},
                 {37, true, State::InNotUnlockYet},
                 {40, true, State::InNotUnlockYet},
                 {41, true, State::InPrepare}};
    for (const auto& c : cases) {
        // Removed first, or the race from the previous level would still be found and hide whether
        // this level creates one.
        GameDataCenter::Remove<WrapperRushHour>();
        SetLevel(c.level);
        // The message is accepted at level 36 too; it just doesn't bring a race into being there.
        ASSERT_TRUE(Send(Fresh()));
        ASSERT_EQ(Race() != nullptr, c.registered) << c.level;
        if (Race()) EXPECT_EQ(Race()->GetState(), c.state) << c.level;
    }
}

TEST_F(RushHour, JoiningStartsOneHourWithFourBotsOnceAndOnlyAWonLevelInTheRaceScores) {
    WrapperRushHour& race = Joined();
    // A copy taken before the second press. The bots are drawn at random, so a second join would
    // almost surely give different ones.
    const RushHourData joined = *race.data;
    race.JoinRace();
    EXPECT_EQ(race.data->botData.size(), 4u);
    EXPECT_EQ(race.data->endTime, WrapperTime::CurrentSecond() + 3600);
    EXPECT_EQ(ToJson(race.data->botData), ToJson(joined.botData)) << "a second press joins nothing";
    EXPECT_EQ(race.data->botData.back().botType, BotType::Bottom);
    EXPECT_EQ(race.RowCodes().back(), CurrentUserCode());

    for (int i = 0; i < 5; ++i) race.CountBusMove();
    race.EndRound(RoundState::Win);
    // 27.5 truncated. No compliment was given, so the first tier's factor of 1.1 applies.
    EXPECT_EQ(race.data->point, 27) << "1.1 x 5 vehicles x 5 on a hard level";
    EXPECT_EQ(race.TakeCachePoint(), 27);
    EXPECT_EQ(race.TakeCachePoint(), 0) << "the bubble shows them once";

    race.SetStateEvent(State::Claim);
    race.EndRound(RoundState::Win);
    EXPECT_EQ(race.data->point, 27);
    // No vehicle was counted since the first win, so the unchanged round is what shows that this
    // win was passed over altogether.
    EXPECT_EQ(race.data->round, 1);
}

// With the bots on 50, 80, 50 and 10 and the player on 50, the bot with 80 leads, the two with 50
// follow in the order of botData, and the player comes after them.
TEST_F(RushHour, EqualPointsRankTheBotListedFirstFirstAndThePlayerBelowTheBots) {
    WrapperRushHour& race = Joined();
    const int me = CurrentUserCode();
    race.data->botData = {Bot(me + 1, 50), Bot(me + 2, 80), Bot(me + 3, 50), Bot(me + 4, 10)};
    race.data->point = 50;
    race.SortTopRank();
    EXPECT_THAT(race.data->topRank, testing::ElementsAre(me + 2, me + 1, me + 3, me, me + 4));
    // Ranks count from 0 here: fourth in the list is rank 3, and 4 is the last place of five
    // racers. The daily ranking counts from 1.
    EXPECT_EQ(race.GetRank(me), 3);
    EXPECT_EQ(race.GetRank(9999), 4) << "a stranger takes the last place";
}

// Works on bots that are not part of the race, so the results come from BotComplete alone and no
// timer interferes.
TEST_F(RushHour, ABotCompletesNoMoreThanItsChaseRoundsAndABottomBotTakesAThirdOfThePlayers) {
    WrapperRushHour& race = Joined();
    BotRushHourData chaser = Bot(1, 0);
    chaser.round = 18;
    chaser.limitedChase = 20;
    race.Bots().BotComplete(chaser, 3);
    // 18 + 3 would be 21, but the chase limit of 20 holds it, so only two rounds earn points.
    EXPECT_EQ(chaser.round, 20);
    EXPECT_GE(chaser.point, 2 * 440) << "two rounds, both scored as round 20";
    EXPECT_LE(chaser.point, 2 * 600);
    race.Bots().BotComplete(chaser, -5);
    EXPECT_EQ(chaser.round, 20) << "never backwards";

    race.data->point = 1001;
    BotRushHourData bottom = Bot(2, 0);
    bottom.botType = BotType::Bottom;
    race.Bots().BotComplete(bottom, 1);
    // The player's 1001 points give this bot 300, which is nearer three tenths than an exact
    // third.
    EXPECT_EQ(bottom.point, 300);
}

// In 1000 seconds a bot with rounds of 100 seconds could do 10, but the limit of 6 stops it there.
// The bot already on round 50 is past both and must not be pulled back.
TEST_F(RushHour, ASyncCatchesTheBotsUpOnceCappedAndNeverBackwards) {
    WrapperRushHour& race = Joined();
    RushHourData server = *race.data;
    for (BotRushHourData& bot : server.botData) {
        bot.timeOneRound = 100;
        bot.limitedChase = 6;
    }
    server.botData[0].round = 50;  // ahead of the clock: stays as it is
    // One ahead of the race held here, so the server's copy with the changed bots is the one that
    // is taken.
    server.sequence = race.data->sequence + 1;
    ToolkitTest::SkipTime(1000);
    ASSERT_TRUE(Send(server));
    for (const BotRushHourData& bot : Race()->data->botData) {
        EXPECT_LE(bot.round, std::max(bot.limitedChase, 50)) << bot.code;
        EXPECT_GE(bot.round, bot.code == server.botData[0].code ? 50 : 6) << bot.code;
    }
    // Copied before the next sync, since that one writes to the race's own data.
    const RushHourData caughtUp = *Race()->data;
    ASSERT_TRUE(Send(*Race()->data));
    for (std::size_t i = 0; i < caughtUp.botData.size(); ++i)
        EXPECT_EQ(Race()->data->botData[i].round, caughtUp.botData[i].round) << "caught up once";
}

TEST_F(RushHour, OnlyAJoinedRunningRaceMovesToClaimAtItsEnd) {
    WrapperRushHour& race = Joined();
    SkipTime(3601);
    EXPECT_EQ(race.GetState(), State::Claim);
    // Looks for a timer under the bot's key. None is left, as the end of the race took the bots'
    // timers away.
    EXPECT_FALSE(WrapperTime::AddAction(BotRushHour::KeyOf(race.data->botData[0]), {})) << "the bots stopped";

    GameDataCenter::Remove<WrapperRushHour>();
    // A second run with its own id and an end five seconds off, but never joined. Neither the
    // passing of that end nor the direct call to MoveToClaim may get it out of InPrepare.
    RushHourData prepared = Fresh(2);
    prepared.state = static_cast<int>(State::InPrepare);
    prepared.endTime = WrapperTime::CurrentSecond() + 5;
    ASSERT_TRUE(Send(prepared));
    SkipTime(10);
    Race()->MoveToClaim();
    EXPECT_EQ(Race()->GetState(), State::InPrepare) << "a race never joined is not claimable";
    EXPECT_FALSE(Race()->ClaimWin());
}

// The end lies 60 seconds back when the copy arrives, so the race moves to Claim during the sync
// itself, with no tick of the clock needed.
TEST_F(RushHour, ASyncLongAfterTheEndClaimsAndARaceWithoutBotsGoesBackToPrepare) {
    RushHourData running = *Joined().data;
    running.sequence += 10;
    running.endTime = WrapperTime::CurrentSecond() - 60;
    ASSERT_TRUE(Send(running));
    EXPECT_EQ(Race()->GetState(), State::Claim);

    GameDataCenter::Remove<WrapperRushHour>();
    RushHourData empty = Fresh(3);
    // Says it is running but has no bots to race against. It goes back to InPrepare, from where it
    // can be joined properly.
    empty.state = static_cast<int>(State::InRace);
    empty.timeStartEventState = WrapperTime::CurrentSecond();
    empty.endTime = WrapperTime::CurrentSecond() + 100;
    ASSERT_TRUE(Send(empty));
    EXPECT_EQ(Race()->GetState(), State::InPrepare);
}

TEST_F(RushHour, FirstPlaceClaimsTheFourBoostersOnceAndTheRaceCloses) {
    WrapperRushHour& race = Joined();
    // High enough that the bots, which go on scoring for the whole hour, can't overtake the
    // player.
    race.data->point = 100000;
    race.SortTopRank();
    SkipTime(3601);
    const int sorts = Player().BoosterCount("SortBooster");
    ASSERT_TRUE(race.ClaimWin());
    EXPECT_EQ(Player().BoosterCount("SortBooster"), sorts + 1);
    // The claim takes the race out of GameDataCenter, where a daily race would stay and wait for
    // its next join.
    EXPECT_EQ(Race(), nullptr);
    EXPECT_FALSE(race.ClaimWin());
    EXPECT_EQ(Player().BoosterCount("SortBooster"), sorts + 1);
}

// The late copy has the same id but an older sequence and says that the race is still in
// preparation. It passes the checks, so Send returns true, yet the joined race keeps its state and
// its end.
TEST_F(RushHour, ARaceJoinedAfterTheServersCopyKeepsItsOwnEnd) {
    WrapperRushHour& race = Joined();
    const std::int64_t end = race.data->endTime;
    RushHourData stale = Fresh();
    stale.state = static_cast<int>(State::InPrepare);
    stale.sequence = 0;
    ASSERT_TRUE(Send(stale));
    EXPECT_EQ(Race()->GetState(), State::InRace);
    EXPECT_EQ(Race()->data->endTime, end);
}

// The base record is one that was really joined, so each change made to it is the only reason for
// the refusal.
TEST_F(RushHour, AHostileRecordIsRefusedWholeAndTheRaceStands) {
    const RushHourData joined = *Joined().data;
    const int me = CurrentUserCode();
    const auto with = [&](const std::function<void(RushHourData&)>& change) {
        RushHourData record = joined;
        record.sequence += 100;
        change(record);
        return ToJson(record);
    };
    // Besides the two incomplete objects, each record has one value that can't be right, such as a
    // round of 0 seconds, a fifth bot or a ranked code that no racer has. An unknown state is
    // refused here, whereas the daily ranking turns it into Claim.
    const std::string records[] = {
        "{}",
        R"({"id": 1})",
        with([](RushHourData& r) { r.state = 9; }),
        with([](RushHourData& r) { r.botData.push_back(r.botData[0]), r.botData.back().code += 10; }),
        with([](RushHourData& r) { r.botData[1].code = r.botData[0].code; }),
        with([](RushHourData& r) { r.botData[0].timeOneRound = 0; }),
        with([](RushHourData& r) { r.botData[0].avatar = 40; }),
        with([](RushHourData& r) { r.botData[0].botType = static_cast<BotType>(7); }),
        with([&](RushHourData& r) {
            r.topRank = {me, 424242};
        }),
        with([](RushHourData& r) { r.point = -3; }),
    };
    for (const std::string& record : records) {
        EXPECT_FALSE(Send(record)) << record;
        // Checked after each record and not only at the end, so a partial change is pinned to the
        // record that made it.
        EXPECT_EQ(ToJson(Race()->data->botData), ToJson(joined.botData));
        EXPECT_EQ(Race()->GetState(), State::InRace);
    }
}

}  // namespace
}  // namespace lanehop
