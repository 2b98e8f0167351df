/*
 * Exercises a race of ten rounds between the player and four bots, from the unlocking of the event
 * to its end. Records travel as JSON through the client manager, where they are either refused
 * with a JsonError or synced into the WrapperBusRace that GameDataCenter holds. The helpers build
 * on one another: Fresh makes a new event, Joined takes it into a running race, and Racing sends a
 * prepared position on top of that. Tests then end rounds, move the clock or send another record,
 * and read the result from the wrapper's live data. That data changes under a reference, so a
 * baseline has to be copied first.
 */
#include <gmock/gmock.h>

#include "events/bots/bot_names.h"
#include "events/bots/round_time.h"
#include "events/bus_race/wrapper_bus_race.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"

namespace lanehop {
namespace {

using State = WrapperBusRace::State;

// The default level of 30 lies above the unlock at 24, so tests that do not set a level start with
// the event open. Message type and record rules must be registered before the first Send, which
// relies on both.
class BusRace : public PlayerTest {
protected:
    explicit BusRace(int level = 30) : PlayerTest(level) {
        VClientManager::Instance().Register<SCBusRace>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
    }

    /// The record through the door of every server message; whether it passed.
    static bool Send(std::string_view record) {
        try {
            // The doubled braces are literal ones for fmt; the record's own text is placed
            // unquoted as the value of busRaceData. A refusal shows as a JsonError, which Send
            // turns into false.
            VClientManager::Instance()
                .Read("SCBusRace", Json::Parse(fmt::format(R"({{"busRaceData": {}}})", record)))
                ->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
    static bool Send(const BusRaceData& record) { return Send(ToJson(record)); }
    /// A fresh event, as the server starts it: three days long.
    static BusRaceData Fresh(int id = 1) {
        BusRaceData record;
        record.id = id;
        record.day = WrapperTime::CurrentDay();
        record.endTime = WrapperTime::CurrentSecond() + 3 * 86400;
        return record;
    }
    static WrapperBusRace* Race() { return GameDataCenter::Get<WrapperBusRace>(); }
    /// A race joined now.
    static WrapperBusRace& Joined() {
        // JoinRace stops at the reward popup's state, in which wins are not counted yet. Setting
        // InRace by hand stands for that popup having been shown.
        EXPECT_TRUE(Send(Fresh()));
        Race()->JoinRace();
        Race()->SetStateEvent(State::InRace);
        return *Race();
    }
    /// The race with bots of these rounds, each with 100-second rounds, and these finishers; as the server sends it.
    static WrapperBusRace& Racing(std::vector<int> botRounds, std::vector<int> topRank = {}, int round = 0) {
        WrapperBusRace& race = Joined();
        // The joined record is copied so that the bots keep the names and avatars JoinRace gave
        // them, while codes, rounds and speed are replaced below. botRounds is indexed unchecked
        // and needs an entry for each of the four bots.
        BusRaceData record = *race.data;
        for (std::size_t i = 0; i < record.botData.size(); ++i) {
            // JoinRace puts a bot's code on either side of the player's. Fixed codes Me+1 to Me+4
            // make ties and finishers predictable.
            record.botData[i].code = CurrentUserCode() + 1 + static_cast<int>(i);
            record.botData[i].round = botRounds[i];
            record.botData[i].timeOneRound = 100;
        }
        record.topRank = std::move(topRank);
        record.round = round;
        // The race clock starts now, so no elapsed time is due to the bots yet and their rounds
        // stay as given.
        record.timeStartEventState = WrapperTime::CurrentSecond();
        record.sequence = race.data->sequence + 1;
        EXPECT_TRUE(Send(record));
        return *Race();
    }
    static int Me() { return CurrentUserCode(); }
};

TEST_F(BusRace, TheEventShowsAfterLevel15UnlocksAfter23AndFirstOffersItselfAtTheReturnHomeAt24) {
    const struct {
        int level;
        bool registered;
        State state;
    } cases[] = {{15, false, State::InNotUnlockYet},
                 {16, true, State::InNotUnlockYet},
                 {23, true, State::InNotUnlockYet},
                 {24, true, State::InPrepare}};
    for (const auto& c : cases) {
        // Without the removal, the wrapper made for the previous level would still be there, and
        // its state could hide what this level's send does.
        GameDataCenter::Remove<WrapperBusRace>();
        SetLevel(c.level);
        ASSERT_TRUE(Send(Fresh()));
        ASSERT_EQ(Race() != nullptr, c.registered) << c.level;
        if (Race()) EXPECT_EQ(Race()->GetState(), c.state) << c.level;
    }

    // Locked at the sync, reached by winning level 23: the first return home offers it, and only that one.
    GameDataCenter::Remove<WrapperBusRace>();
    SetLevel(23);
    ASSERT_TRUE(Send(Fresh()));
    // The level rises without another send, so the unlocking has to be noticed by the client
    // itself.
    SetLevel(24);
    EXPECT_TRUE(Race()->ConditionBackHomePopup());
    EXPECT_EQ(Race()->GetState(), State::InPrepare);
    // The check is more than a query: asked twice in a row, it answers true and then false, so
    // callers must ask once for each return home.
    EXPECT_FALSE(Race()->ConditionBackHomePopup());
}

TEST_F(BusRace, JoiningMakesFourBotsOfTheirOwnCodesOnceAndTheFirstWinOffersTheRace) {
    ASSERT_TRUE(Send(Fresh()));
    WrapperBusRace& race = *Race();
    race.JoinRace();
    ASSERT_EQ(race.GetState(), State::InShowRewardStartRace);
    // Taken by value, as the second JoinRace is judged against what the first one left.
    const BusRaceData joined = *race.data;
    race.JoinRace();
    EXPECT_EQ(ToJson(*race.data), ToJson(joined)) << "a second press, before the race popup shows, joins nothing";
    ASSERT_EQ(joined.botData.size(), 4u);
    const std::span<const std::string_view> names = BotNames::ForBusRace();
    EXPECT_EQ(names.size(), 59u);
    // Bot k sits exactly k away from the player: bot 2 is Me-2 or Me+2. Whatever side is drawn,
    // the four codes differ from one another and from the player's.
    for (int k = 1; k <= 4; ++k) {
        const BotBusRaceData& bot = joined.botData[static_cast<std::size_t>(k - 1)];
        EXPECT_TRUE(bot.code == Me() - k || bot.code == Me() + k) << bot.code;
        EXPECT_GE(bot.timeOneRound, BotRoundTime::kShortestRound) << "never a round that ends at once";
        EXPECT_NE(std::ranges::find(names, bot.name), names.end());
    }

    race.EndRound(RoundState::Win);
    EXPECT_EQ(race.data->round, 0) << "the race runs once its popup has shown it";
    race.SetStateEvent(State::InRace);
    race.EndRound(RoundState::Win);
    EXPECT_EQ(race.data->round, 1);
    EXPECT_TRUE(race.ConditionBackHomePopup());
    race.EndRound(RoundState::Lose);
    EXPECT_EQ(race.data->round, 1);
    EXPECT_FALSE(race.ConditionBackHomePopup());
}

// With rounds 3, 3, 5, 0 for the bots and 3 for the player, Me+3 leads, the three-way tie goes
// Me+2, Me+1, Me, and Me+4 is last. That makes the player fourth.
TEST_F(BusRace, EqualRoundsRankTheHigherCodeFirst) {
    WrapperBusRace& race = Racing({3, 3, 5, 0}, {}, 3);
    // Bots Me+1 and Me+2 have 3 rounds as the player does, and higher codes.
    EXPECT_EQ(race.RankMe(), 4);
    // Me+3 leads with 5 rounds, yet RankOther gives 4: the running order does not count there
    // until a racer has finished.
    EXPECT_EQ(race.RankOther(Me() + 3), 4) << "a racer who has not finished";
    std::vector<int> order;
    for (const UserBusRace& racer : race.RacingPlayers()) order.push_back(racer.code);
    EXPECT_THAT(order, testing::ElementsAre(Me() + 3, Me() + 2, Me() + 1, Me(), Me() + 4));
}

TEST_F(BusRace, TheTenthWinBehindTwoFinishersTakesThirdPlaceAndItsChestOnce) {
    WrapperBusRace& race = Racing({10, 10, 4, 2}, {Me() + 1, Me() + 2}, 9);
    // The player stands at 9, so this win reaches the finish and appends the player's code to
    // topRank behind the two bots.
    race.EndRound(RoundState::Win);
    EXPECT_EQ(race.data->round, 10);
    EXPECT_THAT(race.data->topRank, testing::ElementsAre(Me() + 1, Me() + 2, Me()));
    EXPECT_EQ(race.RankMe(), 3);
    EXPECT_FALSE(race.IsLoseRace());
    race.EndRound(RoundState::Win);
    EXPECT_EQ(race.data->round, 10) << "a win after the race is decided moves nobody";

    const int gold = Player().Data().gold;
    // The claim returns the place, pays its chest and resets the race. The second claim below
    // finds no place any more and returns 0.
    EXPECT_EQ(race.ClaimChest(), 3);
    EXPECT_EQ(Player().Data().gold, gold + 100) << "the third chest: 100 gold and a shuffle";
    EXPECT_EQ(race.GetState(), State::InPrepare);
    EXPECT_TRUE(race.data->botData.empty());
    EXPECT_EQ(race.ClaimChest(), 0) << "claimed once";
    EXPECT_EQ(Player().Data().gold, gold + 100);
}

TEST_F(BusRace, OvertakenByThreeTheRaceIsLostAndClosesToANewInvitation) {
    WrapperBusRace& race = Racing({10, 10, 10, 2}, {Me() + 1, Me() + 2, Me() + 3}, 6);
    // All three places belong to bots, so the player at round 6 can no longer win one, although
    // the tenth round is not reached.
    EXPECT_TRUE(race.IsLoseRace());
    EXPECT_EQ(race.RankMe(), 4);
    EXPECT_EQ(race.ClaimChest(), 0);
    EXPECT_TRUE(race.ConditionBackHomePopup());
    race.EndRace();
    EXPECT_EQ(race.GetState(), State::InPrepare);
    EXPECT_EQ(race.data->round, 0);
    EXPECT_TRUE(race.data->topRank.empty());
}

TEST_F(BusRace, ASyncAfterALongAbsenceCreditsEveryElapsedRoundUpToTheFinishAndNeverBack) {
    WrapperBusRace& race = Racing({0, 2, 9, 9});
    BusRaceData server = *race.data;
    // By the clock this bot would have 450 / 100 = 4 rounds. The higher stored count wins.
    server.botData[1].round = 6;  // ahead of the clock: stays where it is
    // 450 s hold no whole round of 10,000 s, so this bot stays at 9, while the next one is due 45
    // rounds and is cut to 10.
    server.botData[2].timeOneRound = 10'000;
    server.botData[3].timeOneRound = 10;
    server.sequence = race.data->sequence + 1;
    // The time passes after the server's copy was made, so the copy's rounds are out of date when
    // it arrives and the sync has to catch up.
    ToolkitTest::SkipTime(450);
    ASSERT_TRUE(Send(server));
    const BusRaceData& now = *Race()->data;
    EXPECT_EQ(now.botData[0].round, 4) << "450 s of 100-second rounds";
    EXPECT_EQ(now.botData[1].round, 6) << "never backwards";
    EXPECT_EQ(now.botData[2].round, 9);
    EXPECT_EQ(now.botData[3].round, 10) << "never past the finish";
    EXPECT_THAT(now.topRank, testing::ElementsAre(server.botData[3].code));

    // A real copy, since "now" refers to the live record that the next send may change. No time
    // passes in between, so a second sync must add nothing.
    const BusRaceData caughtUp = now;
    ASSERT_TRUE(Send(caughtUp));
    for (std::size_t i = 0; i < caughtUp.botData.size(); ++i)
        EXPECT_EQ(Race()->data->botData[i].round, caughtUp.botData[i].round) << "each round counted once";
}

TEST_F(BusRace, ABotTimerOutsideARunningRaceMovesNoBotAndThreeFinishersStopThemAll) {
    WrapperBusRace& race = Racing({9, 9, 9, 0});
    // Enough for 1000 rounds of 100 s. Three bots need just one more round, so the limits on
    // finishers and rounds are both put to the test.
    ToolkitTest::SkipTime(100'000);
    RunSeconds(2);
    // However the draws went, the race stops at its third finisher and nobody passes the finish.
    for (const BotBusRaceData& bot : Race()->data->botData) EXPECT_LE(bot.round, 10);
    EXPECT_LE(Race()->data->topRank.size(), 3u);
    race.EndRace();
    // The same wait again, now with the race over: the bot list must stay empty and the state must
    // not move.
    ToolkitTest::SkipTime(100'000);
    RunSeconds(2);
    EXPECT_TRUE(Race()->data->botData.empty());
    EXPECT_EQ(Race()->GetState(), State::InPrepare);
}

TEST_F(BusRace, TheEventEndsOutsideARaceButARaceUnderWayOutlivesIt) {
    WrapperBusRace& race = Racing({0, 0, 0, 0});
    BusRaceData server = *race.data;
    // The event's end is set 10 s ahead and the clock then moves 20 s, so it passes in the middle
    // of the race.
    server.endTime = WrapperTime::CurrentSecond() + 10;
    server.sequence = race.data->sequence + 1;
    ASSERT_TRUE(Send(server));
    SkipTime(20);
    ASSERT_NE(Race(), nullptr) << "the race goes on";
    EXPECT_TRUE(Race()->IsEndEvent());
    Race()->EndRace();
    // Copied before sending, because the send removes the wrapper that owns this record.
    BusRaceData over = *Race()->data;
    ASSERT_TRUE(Send(over));
    EXPECT_EQ(Race(), nullptr) << "a sync after the end, outside a race, ends the event";
}

TEST_F(BusRace, AHostileRecordIsRefusedWholeAndTheRaceStands) {
    WrapperBusRace& race = Racing({1, 2, 3, 4}, {}, 2);
    const BusRaceData kept = *race.data;
    const int me = Me();
    const auto with = [&](const std::function<void(BusRaceData&)>& change) {
        BusRaceData record = kept;
        // The sequence lies well above the held one, so a refusal cannot be put down to the record
        // being old. Each change then breaks the otherwise valid copy in one respect.
        record.sequence += 100;
        change(record);
        return ToJson(record);
    };
    // The added fifth bot gets a code of its own, Me+11, so it is the number of bots that is
    // refused and not a repeated code.
    const std::string records[] = {
        R"({"id": 1})",
        with([](BusRaceData& r) { r.state = 3; }),
        with([](BusRaceData& r) { r.state = -2; }),
        with([](BusRaceData& r) { r.round = 11; }),
        with([](BusRaceData& r) { r.botData[0].round = 11; }),
        with([](BusRaceData& r) { r.botData[0].timeOneRound = 0; }),
        with([](BusRaceData& r) { r.botData[0].avatar = 12; }),
        with([](BusRaceData& r) { r.botData.push_back(r.botData[0]), r.botData.back().code += 10; }),
        with([](BusRaceData& r) { r.botData[1].code = r.botData[0].code; }),
        with([&](BusRaceData& r) { r.botData[0].code = me; }),
        with([](BusRaceData& r) { r.topRank = {12345678}; }),
        with([&](BusRaceData& r) {
            // Me+1 is a bot of this race and could finish; what is refused is its taking two
            // places.
            r.topRank = {me + 1, me + 1};
        }),
    };
    for (const std::string& record : records) {
        EXPECT_FALSE(Send(record)) << record;
        // Comparing the whole record shows that nothing of a refused one was taken over, not even
        // its sequence.
        EXPECT_EQ(ToJson(*Race()->data), ToJson(kept)) << record;
    }
}

}  // namespace
}  // namespace lanehop
