/*
 * Checks the pinata event from the server's record to the claimed chest: a record enters through
 * Send(), wins add candies that break pinatas, and chests are claimed one by one up to the number
 * broken. Fresh() builds the record a test starts from, and Party() and Record() read what the
 * game made of it. Record() needs the event to be present, so tests send a record first. Several
 * tests also read the stored record or the messages sent out, since a claim has to survive the app
 * being killed and has to reach the server.
 */
#include <gmock/gmock.h>

#include "common_ui/feature_hooks.h"
#include "events/progress/pinata_party/popup_pinata_party.h"
#include "events/progress/pinata_party/wrapper_pinata_party.h"
#include "net/recording_session.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"

namespace lanehop {
namespace {

using State = WrapperPinataParty::State;

/// The sheet's pinatas take 5, 15, 25, 40 and 60 candies; the first chest holds 100 gold, the second 150 and a shuffle.
class PinataParty : public PlayerTest {
protected:
    explicit PinataParty(int level = 45) : PlayerTest(level) {
        VClientManager::Instance().Register<SCPinataParty>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
    }
    // The hooks are shared by the whole process, so a double time left on here would double the
    // candies of later tests.
    ~PinataParty() override { FeatureHooks::Instance() = {}; }

    /// The record through the door of every server message; whether it passed.
    static bool Send(std::string_view record) {
        try {
            VClientManager::Instance()
                .Read("SCPinataParty", Json::Parse(fmt::format(R"({{"dataServer": {}}})", record)))
                ->OnData();
            return true;
        } catch (const JsonError&) {
            // Only a record refused while it is read or applied counts as false; another kind of
            // exception still fails the test.
            return false;
        }
    }
    static bool Send(const PinataData& record) { return Send(ToJson(record)); }
    /// A run as the server starts it, a day long.
    static PinataData Fresh(int level = 0, int claimed = 0) {
        // The level is the number of pinatas broken and the claimed index the number of chests
        // taken, so Fresh(5, 4) has exactly one chest waiting.
        PinataData record;
        record.id = 1;
        record.state = 1;
        record.level = level;
        record.indexClaimed = claimed;
        record.endTime = WrapperTime::CurrentSecond() + 86400;
        return record;
    }
    static WrapperPinataParty* Party() { return GameDataCenter::Get<WrapperPinataParty>(); }
    static const PinataData& Record() { return *Party()->data; }
};

TEST(PinataCandies, AreTheProductInSinglePrecisionRoundedHalfToEven) {
    // By difficulty, for the best combo tier from none (-1) to 6.
    const int expected[3][8] = {{1, 1, 1, 1, 1, 2, 2, 2}, {5, 6, 6, 6, 7, 8, 10, 12}, {10, 11, 12, 13, 14, 15, 20, 25}};
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        for (int tier = -1; tier <= 6; ++tier)
            EXPECT_EQ(WrapperPinataParty::CandiesFor(difficulty, tier), expected[difficulty][tier + 1])
                << "difficulty " << difficulty << ", tier " << tier;
}

TEST_F(PinataParty, ShowsAfterItsFirstLevelOpensAfterItsSecondAndSetsItsStateAtEachCopy) {
    SetLevel(31);
    ASSERT_TRUE(Send(Fresh()));
    ASSERT_TRUE(Party());
    // Fresh() sends the same state each time, so it is the player's level that decides: locked at
    // 31, running at 36, and no event at 30.
    EXPECT_EQ(Record().state, static_cast<int>(State::Locked));
    Party()->AddPoint(2, 6);
    EXPECT_EQ(Record().point, 0) << "a locked event takes no candies";
    SetLevel(36);
    // The player is past the opening level, but the state is still the locked one of the last
    // copy. The next copy sets it to running, and the introduction is no longer due.
    EXPECT_TRUE(Party()->ConditionTutorial()) << "the popup introduces it on the first visit home past its level";
    ASSERT_TRUE(Send(Fresh()));
    EXPECT_EQ(Record().state, static_cast<int>(State::Running));
    EXPECT_FALSE(Party()->ConditionTutorial());

    Restart();
    SetLevel(30);
    ASSERT_TRUE(Send(Fresh()));
    EXPECT_FALSE(Party()) << "not shown at its first level";
}

TEST_F(PinataParty, AWinCarriesItsCandiesOnAndMayBreakSeveralPinatasUpToTheLast) {
    ASSERT_TRUE(Send(Fresh()));
    WrapperPinataParty& party = *Party();
    party.AddPoint(2, 6);  // 25: the first two (5 and 15) break
    EXPECT_EQ(Record().level, 2);
    EXPECT_EQ(Record().point, 5);
    EXPECT_EQ(EBubblePinataPartyShown::CacheBonus, 25);

    FeatureHooks::Instance().isDoubleTime = [] { return true; };
    party.AddPoint(2, 6);  // 50 in double time, 25 shown before doubling
    // The 5 left over and the 50 new candies make 55. The third pinata takes 25, and the remaining
    // 30 are too few for the fourth, which takes 40.
    EXPECT_EQ(Record().level, 3);
    EXPECT_EQ(Record().point, 30);
    EXPECT_EQ(EBubblePinataPartyShown::CacheBonus, 25);
    while (!party.IsMax()) party.AddPoint(2, 6);
    // From 30, the next win makes 80 and breaks the fourth, leaving 40; the one after makes 90 and
    // breaks the last at 60. The 30 beyond it are dropped.
    EXPECT_EQ(Record().level, 5);
    EXPECT_EQ(Record().point, 0) << "no candies over once the last is broken";
    party.AddPoint(2, 6);
    EXPECT_EQ(Record().point, 0);
}

TEST_F(PinataParty, ChestsAreClaimedInOrderOnceEachAndEachIsWrittenWithItsRewardsInTheFrameOfTheClaim) {
    ASSERT_TRUE(Send(Fresh(2)));
    const int gold = Player().Data().gold;
    EXPECT_EQ(Party()->ClaimReward().size(), 1u);
    // A kill now loses every window still open: the chest and its gold are written already.
    DoAllTheSameThingOneTime::Reset();
    EXPECT_EQ(LoadRecord<PinataData>("PinataData")->indexClaimed, 1);
    EXPECT_EQ(LoadRecord<PlayerData>(WrapperLevel::Key)->gold, gold + 100);

    // The second chest brings 150 gold and the shuffle as two rewards, which makes 250 gold in all
    // with the first.
    EXPECT_EQ(Party()->ClaimReward().size(), 2u);
    EXPECT_TRUE(Party()->ClaimReward().empty()) << "the third pinata is not broken";
    EXPECT_EQ(Record().indexClaimed, 2);
    EXPECT_EQ(Player().Data().gold, gold + 250);
}

TEST_F(PinataParty, TheLastClaimEndsTheEventAtTheNextTicksAndAFinishedRunLeavesAtTheNextCopy) {
    // Everything is broken and four chests are taken, so a single claim finishes the run.
    ASSERT_TRUE(Send(Fresh(5, 4)));
    Party()->ClaimReward();
    EXPECT_EQ(Record().state, static_cast<int>(State::Finished));
    RunSeconds(2.5);
    EXPECT_EQ(LoadRecord<PinataData>("PinataData")->state, static_cast<int>(State::Finished));
    // The server's older copy gives way to the finished record, and with nothing left to claim the event leaves.
    ASSERT_TRUE(Send(Fresh(5, 4)));
    EXPECT_FALSE(Party());
}

TEST_F(PinataParty, AfterTheEndWinsAddNothingButAWaitingChestStillPays) {
    PinataData ending = Fresh(1);
    ending.endTime = WrapperTime::CurrentSecond() + 2;
    ASSERT_TRUE(Send(ending));
    SkipTime(5);
    EXPECT_TRUE(Party()->IsFinish());
    // These 25 candies would break the second pinata, which takes 15, if they still counted.
    Party()->AddPoint(2, 6);
    EXPECT_EQ(Record().level, 1);
    EXPECT_EQ(Party()->ClaimReward().size(), 1u);
}

TEST_F(PinataParty, TheLastClaimAfterTheEndIsSentAtOnceEvenWhenTheClockIsSetBackBeforeIt) {
    for (const bool clockBack : {false, true}) {
        SCOPED_TRACE(clockBack ? "clock set back" : "clock on time");
        GameDataCenter::Remove<WrapperPinataParty>();
        RunFrames(1);
        PinataData ending = Fresh(5, 4);
        // The second case is a run of its own, so that it is not taken for the first, whose chests
        // are all claimed by then.
        ending.id = clockBack ? 2 : 1;
        ending.endTime = WrapperTime::CurrentSecond() + 2;
        ASSERT_TRUE(Send(ending));
        SkipTime(5);
        Settle();  // the end's own send is out
        // The clock is set in milliseconds while records hold seconds. A minute before the end,
        // the event seems to be running again although its end has already been handled.
        if (clockBack) WrapperTime::Instance().OverrideTimeServer((ending.endTime - 60) * 1000);
        // Recording starts only after the end's own message has gone out, so what it holds comes
        // from the claim.
        const RecordingSession server;
        EXPECT_EQ(Party()->ClaimReward().size(), 5u);
        const std::vector<Json> sent = server.Sent("CSPinataPartyUpdate");
        ASSERT_FALSE(sent.empty()) << "the end's countdown is gone, and nothing else would send it";
        EXPECT_EQ(sent.back()["eventData"]["indexClaimed"].AsInt(), 5);
    }
}

TEST_F(PinataParty, AServersRecordThatClaimsMoreThanItBrokeOrBreaksMoreThanThereAreIsRefused) {
    EXPECT_FALSE(Send(Fresh(1, 2)));
    EXPECT_FALSE(Send(Fresh(6)));
    EXPECT_FALSE(Send(R"({"id": 1, "state": 3})"));
    EXPECT_FALSE(Send(R"({"id": 1})"));
    EXPECT_FALSE(Party());
    // The limits themselves are allowed: all five broken and all five claimed.
    EXPECT_TRUE(Send(Fresh(5, 5)));
}

}  // namespace
}  // namespace lanehop
