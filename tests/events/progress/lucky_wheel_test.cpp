/*
 * Drives the lucky wheel's record through a real player fixture: tests spend spins, count wins,
 * restart the game or hand in a server copy, then read back both the live wheel and the stored
 * record. A test starts from Made(), which creates or loads the wheel, while Wheel() only looks
 * for one and gives null when the event is not there. Send() wraps a record as the server would
 * and runs it through the client manager, so the fixture's constructor has to register that
 * message first. The count of earned trails is static and outlives a wheel, so a test that depends
 * on it sets it itself.
 */
#include <gmock/gmock.h>

#include "engine/io/prefs.h"
#include "engine/ui/canvas.h"
#include "events/progress/lucky_wheel/bubble_lucky_wheel.h"
#include "events/progress/lucky_wheel/wrapper_lucky_wheel.h"
#include "net/session/v_client_manager.h"
#include "player/lives/wrapper_live.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"

namespace lanehop {
namespace {

using Spin = WrapperLuckyWheel::SpinKind;

/// The default unlock level is 10: the wheel is open from level 11.
class LuckyWheel : public PlayerTest {
protected:
    explicit LuckyWheel(int level = 11) : PlayerTest(level) {
        VClientManager::Instance().Register<SCLuckyWheel>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
    }

    static WrapperLuckyWheel* Wheel() { return GameDataCenter::Get<WrapperLuckyWheel>(); }
    static WrapperLuckyWheel& Made() { return GameDataCenter::GetOrCreate<WrapperLuckyWheel>(); }
    // Expects a record to have been written already, so tests that compare it save or settle
    // first.
    static LuckyWheelData Stored() { return LoadRecord<LuckyWheelData>(WrapperLuckyWheel::Key()).value(); }
    static void Send(const LuckyWheelData& record) {
        VClientManager::Instance()
            .Read("SCLuckyWheel", Json::Parse(fmt::format(R"({{"dataServer": {}}})", ToJson(record))))
            ->OnData();
    }
};

// At level 10 the player stands on the unlock level but not past it, so the wheel counts as
// locked.
class LuckyWheelLocked : public LuckyWheel {
protected:
    LuckyWheelLocked() : LuckyWheel(10) {}
};

TEST_F(LuckyWheel, AFreshWheelSteersItsFirstTwoSpinsAndWritesEachSpinAsItIsSpent) {
    WrapperLuckyWheel& wheel = Made();
    EXPECT_EQ(wheel.Ads(), 5);
    EXPECT_EQ(wheel.Free(), 0);

    // The first two prizes are fixed by the count of spins: lives with the count at 0, the slot
    // bonus with it at 1. Chance enters only from the third.
    EXPECT_EQ(wheel.SpendSpin(Spin::Ads), WrapperLuckyWheel::kLivesIndex);
    // Stored in the frame the spin was spent, with the prize: no save window is left open.
    EXPECT_EQ(Stored().countTime, 1);
    EXPECT_EQ(Stored().ads, 4);
    EXPECT_GT(Lives().data.endTimeUnlimited, WrapperTime::CurrentSecond());

    EXPECT_EQ(wheel.SpendSpin(Spin::Ads), WrapperLuckyWheel::kSlotIndex);
    EXPECT_GT(Player().Data().timeEndBonusSlot, WrapperTime::CurrentSecond());
    EXPECT_EQ(Stored().countTime, 2);
    // The prize is in the player's stored record already, beside the spent spin.
    EXPECT_GT(LoadRecord<PlayerData>(std::string(WrapperLevel::Key))->timeEndBonusSlot, WrapperTime::CurrentSecond());

    // From the third on, the table's weights: 58 % of the draws are 80 gold.
    int gold = 0;
    // The ad spin is topped up before each draw, as only three are left by now and an empty
    // counter would return no prize at all.
    for (int i = 0; i < 200; ++i) {
        wheel.data->ads = 1;
        gold += wheel.SpendSpin(Spin::Ads) == 1;
    }
    // 58 % of 200 draws is 116 on average, with a standard deviation of about 7. The bounds lie
    // more than three deviations away on both sides, so a chance failure is rare.
    EXPECT_THAT(gold, ::testing::AllOf(::testing::Gt(90), ::testing::Lt(140)));
}

TEST_F(LuckyWheel, NoSpinOfAKindLeftSpendsNothing) {
    WrapperLuckyWheel& wheel = Made();
    // A fresh wheel has ad spins but no free ones, so the free kind is refused without falling
    // back on the other.
    EXPECT_EQ(wheel.SpendSpin(Spin::Free), std::nullopt);
    wheel.data->ads = 0;
    EXPECT_EQ(wheel.SpendSpin(Spin::Ads), std::nullopt);
    EXPECT_EQ(wheel.data->countTime, 0);
    // Asked outright, the counter stays at 0 and the spin still counts.
    wheel.ModifyAdsSpin(-1);
    EXPECT_EQ(wheel.data->ads, 0);
    EXPECT_EQ(wheel.data->countTime, 1);
}

TEST_F(LuckyWheel, EveryTenthWinEarnsAFreeSpinAndATrailToShow) {
    const struct {
        // Ten wins make one free spin and the remainder is kept: 23 wins give 2 spins, 2 trails
        // and 3 wins toward the next.
        int wins, free, cacheWin, trails;
    } cases[] = {{9, 0, 9, 0}, {10, 1, 0, 1}, {20, 2, 0, 2}, {23, 2, 3, 2}};
    for (auto c : cases) {
        Restart();
        // The stored record has to go before Made() runs, or the wheel would load the wins and
        // spins of the last case.
        Prefs::DeleteKey(WrapperLuckyWheel::Key());
        WrapperLuckyWheel::SetFreeSpinByWinStreak(0);
        WrapperLuckyWheel& wheel = Made();
        for (int i = 0; i < c.wins; ++i) wheel.ModifyCacheWin(1);
        EXPECT_EQ(wheel.Free(), c.free) << c.wins << " wins";
        EXPECT_EQ(wheel.WinsTowardFreeSpin(), c.cacheWin) << c.wins << " wins";
        EXPECT_EQ(WrapperLuckyWheel::GetFreeSpinByWinStreak(), c.trails) << c.wins << " wins";
        // Holds the latest win alone, not a sum: it is 1 after 23 wins as after 9.
        EXPECT_EQ(wheel.CacheWin, 1);
    }
}

TEST_F(LuckyWheel, TheEarnedTrailsAreKeptForAShowingWithAPlayButton) {
    Made();
    WrapperLuckyWheel::SetFreeSpinByWinStreak(2);
    ui::AddWidget<UpdateFreeLuckyWheel>(ui::AddCanvas(Root(), 0).GetNode(), "Bubble");
    RunFrames(3);
    EXPECT_EQ(WrapperLuckyWheel::GetFreeSpinByWinStreak(), 2);  // no home page here
}

TEST_F(LuckyWheel, ANewDayLeavesOneAdSpinAndTheRestAsItWas) {
    WrapperLuckyWheel& wheel = Made();
    wheel.data->ads = 3;
    wheel.data->free = 2;
    wheel.SaveAndSend();
    Settle();
    // A day later the 3 ad spins have become 1, while the 2 free spins, which were earned, stay.
    Restart(86400);
    EXPECT_EQ(Made().Ads(), 1);
    EXPECT_EQ(Made().Free(), 2);
}

TEST_F(LuckyWheel, TheTutorialIsDueOnceAtTheFirstLevelPastTheUnlock) {
    WrapperLuckyWheel& wheel = Made();
    EXPECT_TRUE(wheel.ConditionTutorial());
    wheel.data->isTutorial = true;
    EXPECT_FALSE(wheel.ConditionTutorial());
    wheel.data->isTutorial = false;
    SetLevel(12);
    EXPECT_FALSE(wheel.ConditionTutorial());
}

TEST_F(LuckyWheelLocked, AtTheUnlockLevelTheWheelLeavesYetKeepsItsRecordAndASyncAnnouncesNoBubble) {
    Made();
    EXPECT_EQ(Wheel(), nullptr);
    Settle();
    EXPECT_EQ(Stored().ads, 5);

    // Loaded, the record keeps the wheel until a sync finds the player still at the unlock level.
    Restart();
    EXPECT_NE(&Made(), nullptr);
    EXPECT_NE(Wheel(), nullptr);
    int bubbles = 0;
    Object owner;
    Messenger::Subscribe(typeid(IBubble), owner.Bind([&bubbles](Object*) { ++bubbles; }));
    int goneHeard = 0;  // the bubble on show hides on this
    // Counts only the messages that arrive when the wheel is already gone. A listener that hides
    // itself by looking for the wheel depends on this order: removal first, then the message.
    Messenger::Subscribe(typeid(WrapperLuckyWheel), owner.Bind([&goneHeard](Object*) { goneHeard += !Wheel(); }));
    Send(Stored());
    EXPECT_EQ(Wheel(), nullptr);
    EXPECT_EQ(bubbles, 0);
    EXPECT_EQ(goneHeard, 1);
}

TEST_F(LuckyWheel, ASyncEndsTheRecordAtTheNextDay) {
    Made();
    Settle();
    LuckyWheelData server = Stored();
    // A higher sequence makes this copy newer than the device's, so its 3 free spins are taken
    // over.
    server.sequence += 5;
    server.free = 3;
    Send(server);
    ASSERT_NE(Wheel(), nullptr);
    EXPECT_EQ(Wheel()->Free(), 3);
    EXPECT_EQ(Wheel()->data->endTime, WrapperTime::SecondNextDay());
}

}  // namespace
}  // namespace lanehop
