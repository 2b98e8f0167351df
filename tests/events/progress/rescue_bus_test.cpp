/*
 * Checks the rescue bus's climb: wins raise the points, a loss drops them to the last floor
 * reached, and floors that have been reached pay out on request. Tests put the bus at a chosen
 * point by sending a server record, which replaces the device's because each one is newer than the
 * last. Floors are claimed by index from 0, in any order, and the record keeps the list of those
 * claimed. Double time is switched on through the shared feature hooks, which the fixture resets
 * when it ends.
 */
#include <gmock/gmock.h>

#include "common_ui/feature_hooks.h"
#include "events/progress/rescue_bus/wrapper_rescue_bus.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"

namespace lanehop {
namespace {

/// The sheet's floors stand at 2, 4, 7, 10, 14, 18, 23, 28, 34 and 40 points; the first holds 50 gold.
class RescueBus : public PlayerTest {
protected:
    explicit RescueBus(int level = 30) : PlayerTest(level) {
        VClientManager::Instance().Register<SCRescueBus>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
    }
    ~RescueBus() override { FeatureHooks::Instance() = {}; }

    static bool Send(std::string_view record) {
        try {
            VClientManager::Instance()
                .Read("SCRescueBus", Json::Parse(fmt::format(R"({{"dataServer": {}}})", record)))
                ->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
    /// A run a day long, at that point, as the server hands it over: newer than the device's.
    bool Send(int point, std::vector<int> claimed = {}, std::int64_t seconds = 86400) {
        RescueBusData record;
        record.id = 1;
        // Raises the counter and stores it in one step. Without a newer sequence, a test could not
        // move the bus back down, as from 39 to 0 points or from 8 to 1.
        record.sequence = sequence_ += 100;
        record.point = point;
        record.claimed = std::move(claimed);
        record.endTime = WrapperTime::CurrentSecond() + seconds;
        return Send(ToJson(record));
    }
    static WrapperRescueBus* Bus() { return GameDataCenter::Get<WrapperRescueBus>(); }
    static int Point() { return Bus()->data->point; }

private:
    int sequence_ = 0;
};

TEST_F(RescueBus, ALossFallsBackToTheLastFloorReachedAndTheTopIsSafe) {
    const struct {
        // At 8 points the floor below stands at 7, so the bus drops one point, and from 39 it
        // drops to 34. Exactly on a floor nothing is lost, and below the first floor the bus falls
        // to 0.
        int point, after;
    } cases[] = {{8, 7}, {1, 0}, {7, 7}, {0, 0}, {39, 34}, {40, 40}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Send(c.point));
        Bus()->SubtractPointByLose();
        EXPECT_EQ(Point(), c.after) << "a loss at " << c.point;
    }
}

TEST_F(RescueBus, AWinLiftsTheBusAPointTwoInDoubleTimeAndNeverPastTheTop) {
    ASSERT_TRUE(Send(5));
    Bus()->AddPointByWin();
    EXPECT_EQ(Point(), 6);
    FeatureHooks::Instance().isDoubleTime = [] { return true; };
    Bus()->AddPointByWin();
    EXPECT_EQ(Point(), 8);
    ASSERT_TRUE(Send(39));
    Bus()->AddPointByWin();
    // Double time would make 41, but the climb is cut off at the top floor's 40.
    EXPECT_EQ(Point(), 40);
    Bus()->AddPointByWin();
    EXPECT_EQ(Point(), 40);
}

TEST_F(RescueBus, AReachedFloorPaysOnceInAnyOrderWrittenWithItsRewardsInTheFrameOfTheClaim) {
    ASSERT_TRUE(Send(7));
    const int gold = Player().Data().gold;
    EXPECT_EQ(Bus()->DoClaim(2).size(), 2u);
    EXPECT_EQ(Bus()->DoClaim(0).size(), 1u);
    // A kill now loses every window still open: the floors and their gold are written already.
    DoAllTheSameThingOneTime::Reset();
    // The list keeps the order of the claims, not that of the floors.
    EXPECT_THAT(*LoadRecord<RescueBusData>("RescueBusData")->claimed, testing::ElementsAre(2, 0));
    EXPECT_EQ(LoadRecord<PlayerData>(WrapperLevel::Key)->gold, gold + 150);

    EXPECT_TRUE(Bus()->DoClaim(0).empty()) << "claimed already";
    // Index 3 is the floor at 10 points, and the bus stands at 7.
    EXPECT_TRUE(Bus()->DoClaim(3).empty()) << "not reached";
    EXPECT_TRUE(Bus()->DoClaim(10).empty()) << "no such floor";
    // The floor at 4 points, index 1, was passed over and still waits; once it is claimed, nothing
    // is left to take at 7 points.
    EXPECT_TRUE(Bus()->GetNumRewardCanClaim());
    Bus()->DoClaim(1);
    EXPECT_FALSE(Bus()->GetNumRewardCanClaim());
    EXPECT_EQ(Bus()->data->finish, 0) << "below the top the climb goes on";
}

TEST_F(RescueBus, AtTheEndAWaitingFloorKeepsTheEventFrozenAndOtherwiseItLeaves) {
    // At 4 points two floors are reached and only the first is claimed, so one reward outlasts the
    // end two seconds from now.
    ASSERT_TRUE(Send(4, {0}, 2));
    SkipTime(4);
    ASSERT_TRUE(Bus());
    EXPECT_TRUE(Bus()->IsFinishing());
    Bus()->AddPointByWin();
    Bus()->SubtractPointByLose();
    EXPECT_EQ(Point(), 4) << "wins and losses no longer count";
    EXPECT_EQ(Bus()->DoClaim(1).size(), 1u);

    ASSERT_TRUE(Send(4, {0, 1}, 2));
    SkipTime(4);
    EXPECT_FALSE(Bus());
    EXPECT_EQ(LoadRecord<RescueBusData>("RescueBusData")->finish, 1);
}

TEST_F(RescueBus, ALevelLeftByClosingTheAppCostsItsFloorAtTheNextCopyOnce) {
    PlayerHooks::Instance().lossPenalties.emplace_back(&WrapperRescueBus::SubtractPointByLose);
    // The level is lost before any copy has arrived, so the penalty waits and is charged to the
    // first one: 9 points become 7.
    Player().LoseLevel(true);
    ASSERT_TRUE(Send(9));
    EXPECT_EQ(Point(), 7);
    Bus()->AddPointByWin();
    ASSERT_TRUE(Send(8));
    // A second charge would show here as 7, the floor below 8.
    EXPECT_EQ(Point(), 8);
}

TEST_F(RescueBus, AServersRecordOfAFloorTheTowerHasNotIsRefused) {
    // Ten floors have the indexes 0 to 9, so 10 is the first one out of range.
    EXPECT_FALSE(Send(3, {10}));
    EXPECT_FALSE(Send(R"({"id": 1, "tutorial": 2})"));
    EXPECT_FALSE(Send(R"({"point": 3})"));
    EXPECT_FALSE(Bus());
    EXPECT_TRUE(Send(R"({"id": 1, "point": 3})")) << "a record without its claims";
    // Claims missing from the message become an empty list, so code that reads them after a sync
    // finds a list there.
    EXPECT_TRUE(Bus()->data->claimed && Bus()->data->claimed->empty());
}

}  // namespace
}  // namespace lanehop
