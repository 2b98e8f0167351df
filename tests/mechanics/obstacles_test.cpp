/*
 * Opens small boards with one or more obstacles and checks what each holds back, when it gives way
 * and that the board can still be won. Levels are built from vehicles plus raw data lines, and
 * vehicles get their local ids in the order they are added. Tests use Play where they want the
 * outcome of a move, and Tap with a set stretch of time where they have to look while things still
 * move. A refused tap must not count as a move, and several of the counts below come out only if
 * that holds.
 */
#include "core/board_test.h"
#include "mechanics/barricade/manager_under_construction.h"
#include "mechanics/barrier/manager_barrier.h"
#include "mechanics/chaos/manager_chaos_bus.h"
#include "mechanics/cone/manager_traffic_cone.h"
#include "mechanics/convoy/manager_bus_convoy.h"
#include "mechanics/hidden/manager_bus_hidden_turn_based.h"
#include "mechanics/hidden/manager_bus_hide_color.h"
#include "mechanics/locks/manager_bus_key.h"
#include "mechanics/locks/manager_bus_number_lock.h"
#include "mechanics/locks/padlock.h"
#include "mechanics/pin/manager_safety_pin.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

class Obstacles : public BoardTest {
protected:
    // Runs before each test body, so the managers are set up by the time a test calls Open or asks
    // GameManager::Get for one.
    Obstacles() {
        GameManager::InitDictMetaOnStart<Manager_Barrier, Manager_BusConvoy, Manager_BusHiddenLockKey,
                                         Manager_BusHiddenTurnBased, Manager_BusHideColor, Manager_BusKey,
                                         Manager_BusNumberLock, Manager_ChaosBus, Manager_SafetyPin,
                                         Manager_TrafficCone, Manager_UnderConstruction>();
    }

    /// Red cars at x = -1.4, -0.7, 0 and 0.7, which fill in whatever order they park.
    static TestLevel FourCars() { return TestLevel().CarsInARow({kRed, kRed, kRed, kRed}); }

    static bool OnBoard(int localId) { return Level().FindByLocalId(localId); }
    /// Taps it, and tells whether it left, which the game's check of a tap has to have foretold.
    static bool Leaves(int localId) {
        // Asked before Play, because the tap changes the board that the answer depends on.
        const bool free = Vehicle(localId).ClickBus->WouldSendOff();
        Play({localId});
        EXPECT_EQ(!OnBoard(localId), free) << localId;
        return !OnBoard(localId);
    }
    // An empty list taps nothing more and just waits for the win that earlier moves have earned.
    static void ExpectWinBy(const std::vector<int>& localIds) {
        Play(localIds);
        EXPECT_TRUE(RunUntil([] { return State() == GameState::Win; }));
    }
    // Needs a level with a safety pin, since front() of an empty list is undefined. A pulled pin
    // has to stay in this list, as one test still asks the pool about it afterwards.
    static Behavior_SafetyPin& Pin() { return *GameManager::Get<Manager_SafetyPin>()->SafetyPins().front(); }
    static void TapPin() { TapAt(Pin().boxToClick->WorldCenter()); }
};

TEST_F(Obstacles, GatesChangeOverAtEachMoveButNeverShutOnTheLastVehicle) {
    Open(FourCars().Line(Data_Level::BARRIER, "1000.1000.0.0"));
    EXPECT_FALSE(Vehicle(3).BlockedBy);
    Play({0});
    // The first move has shut the gate. If this refused tap counted as a move, the gate would open
    // now and the next move would shut it again, failing the check after vehicle 1.
    EXPECT_FALSE(Leaves(3));
    Play({1});
    EXPECT_FALSE(Vehicle(3).BlockedBy);
    // Vehicle 2 makes the third move, which by the rhythm would shut the gate. Only vehicle 3 is
    // left then, so the gate has to stay open or the board could not be won.
    ExpectWinBy({2, 3});
}

TEST_F(Obstacles, AClosingGateBlocksAPin) {
    Open(FourCars().Line(Data_Level::BARRIER, "2000.1000.0.0").Line(Data_Level::SAFETY_PIN, "2000.0.90.10"));
    EXPECT_FALSE(Pin().BlockedBy);
    Play({0});
    EXPECT_TRUE(Pin().BlockedBy);
}

TEST_F(Obstacles, ABarricadeBlocksUntilItsCountHasRunOutAndItHasFoldedAway) {
    Open(FourCars().Line(Data_Level::UNDER_CONSTRUCTION, "350.1000.0.2.3"));
    Play({0});
    EXPECT_FALSE(Leaves(2));
    // Tap and not Play: this second move uses up the count, but the barricade goes on blocking
    // until it has folded, so the next check must come before the board is still.
    Tap(1);
    EXPECT_TRUE(Vehicle(2).BlockedBy);
    RunUntilStill();
    ExpectWinBy({2, 3});
}

TEST_F(Obstacles, ALockOfThreeOpensAfterTheThirdMove) {
    // Vehicle 3 needs three moves. The entry for 9 names no car in the row and has to be passed
    // over.
    Open(FourCars().Line(Data_Level::LOCK_BUS, R"({"3":3,"9":1})"));
    for (int other : {0, 1, 2}) {
        // At the third pass two moves and two refused taps have gone by. Were refusals counted,
        // those four would already have opened the lock.
        EXPECT_FALSE(Leaves(3)) << other;
        Play({other});
    }
    ExpectWinBy({3});
}

TEST_F(Obstacles, AMoveMadeWhileALockOpensDoesNoHarm) {
    // Both counts start at zero, so there is nothing left to count down when vehicle 0 is tapped.
    // Not waiting for stillness puts the move of vehicle 1 into the time of the opening.
    Open(FourCars().Line(Data_Level::LOCK_BUS, R"({"3":0})").Line(Data_Level::BUS_HIDDEN_TURN_BASED, R"({"2":0})"));
    Tap(0);
    Play({1});
    EXPECT_FALSE(Vehicle(2).isHideColor());
    ExpectWinBy({2, 3});
}

TEST_F(Obstacles, AKeyOpensOnlyItsOwnLockAndOnlyOnceItHasFlownThere) {
    // Vehicle 0 carries the key to 1, and 1 the key to 2, whose colour stays hidden until its lock
    // opens. The pair 8 and 9 names no car here.
    Open(FourCars().Line(Data_Level::KEY_BUS, R"({"0":1,"8":9})").Line(Data_Level::BUS_HIDDEN_LOCK_KEY, R"({"1":2})"));
    const auto& keys = *GameManager::Get<Manager_BusKey>();
    EXPECT_FALSE(Leaves(1));
    Tap(0);
    // Lands in the short window where the key has arrived but the lock still holds; 0.4 seconds
    // after the next tap the lock counts as open. The checks in between depend on this timing.
    RunSeconds(2.5f);
    EXPECT_TRUE(keys.HasBus(Vehicle(1)));
    auto* lock = Vehicle(1).GetNode().GetInChildren<Behavior_LockKey>();
    ASSERT_TRUE(lock);
    EXPECT_FALSE(Vehicle(1).ClickBus->WouldSendOff());
    EXPECT_NE(lock->GetNode().Get<Animator>()->Current(1), "Shake") << "asking does not rattle it";
    Tap(1);
    EXPECT_EQ(lock->GetNode().Get<Animator>()->Current(1), "Shake") << "a tap late in the opening still rattles it";
    RunSeconds(0.4f);
    EXPECT_TRUE(keys.LockedBusByKeys().empty());
    EXPECT_EQ(Vehicle(1).GetNode().GetInChildren<Behavior_LockKey>(), lock) << "the open lock stays on";
    EXPECT_EQ(lock->Lock().LocalScale(), Vec3(1));

    // The first key is used up by now, and it must not have touched the second lock.
    EXPECT_FALSE(Leaves(2));
    EXPECT_TRUE(Vehicle(2).isHideColor());
    Tap(1);
    RunSeconds(4);
    EXPECT_FALSE(Vehicle(2).isHideColor());
    ExpectWinBy({2, 3});
}

TEST_F(Obstacles, AHiddenColourShowsOnceTheWayIsFree) {
    // The car has a free way from the start and shows its colour by itself, while the van stands
    // behind it and stays hidden. Id 7 belongs to no vehicle.
    Open(TestLevel().Car(kRed, 0, 0).Van(kBlue, 0, -1.2f).Line(Data_Level::HIDE_COLOR_BUS, "[0,1,7]"));
    RunSeconds(1);
    EXPECT_FALSE(Vehicle(0).isHideColor());
    EXPECT_TRUE(Vehicle(1).isHideColor());
    Play({0});
    EXPECT_FALSE(Vehicle(1).isHideColor());
    ExpectWinBy({1});
}

TEST_F(Obstacles, ACountedColourShowsAtZeroOrOnArrival) {
    Open(TestLevel().CarsInARow({kRed, kBlue, kGreen}).Line(Data_Level::BUS_HIDDEN_TURN_BASED, R"({"1":2,"2":9})"));
    // Taken before the move, because a vehicle that has left is no longer found by its id. Its
    // count of nine is far from zero, so only the arrival can reveal it.
    const Behavior_Bus& movedBlind = Vehicle(2);
    Play({2});
    EXPECT_FALSE(movedBlind.isHideColor());
    EXPECT_TRUE(Vehicle(1).isHideColor());
    Play({0});
    EXPECT_FALSE(Vehicle(1).isHideColor());
    ExpectWinBy({1});
}

TEST_F(Obstacles, ConesCloseTheLastLotsAndFreeEachInItsTurn) {
    // The counts go on from the last lot backwards: 2 on lot 4, 3 on lot 3 and 1 on lot 2. So lot
    // 2 opens after one move, lot 4 after two and lot 3 after three, as the table lists.
    Open(FourCars().Line(Data_Level::TRAFFIC_CONE, "[2]").Line(Data_Level::TRAFFIC_CONE, "[3,1]"));
    const std::vector<std::vector<int>> lotsBeforeMove{{1}, {1, 2}, {1, 2, 4}, {1, 2, 3, 4}};
    for (int move = 0; move < 4; ++move) {
        std::vector<int> numbers;
        for (const auto& [id, lot] : Level().DictionaryParking) numbers.push_back(lot->localId);
        EXPECT_EQ(numbers, lotsBeforeMove[move]);
        Play({move});
    }
    ExpectWinBy({});
}

TEST_F(Obstacles, APinBumpsWhileBlockedAndBlocksUntilItIsOut) {
    Open(TestLevel().Car(kRed, 1.5f, 1).Car(kRed, 0, 0).Line(Data_Level::SAFETY_PIN, "0.1000.0.10"));
    TapPin();
    RunSeconds(1.5f);
    EXPECT_FALSE(Leaves(1));
    Play({0});

    // A tap made while moves are disabled must be lost, not kept for later. Had it pulled the pin,
    // the wait of 1.5 seconds would have freed vehicle 1 and the BlockedBy check below would fail.
    Moves().SetEnabled(false);
    TapPin();
    Moves().SetEnabled(true);
    RunSeconds(1.5f);
    TapPin();
    TapPin();
    EXPECT_TRUE(Vehicle(1).BlockedBy);
    RunSeconds(1);
    ExpectWinBy({1});
}

TEST_F(Obstacles, APinTapTakesItsTurnWithTheVehicleTapsOneInAFrame) {
    Open(TestLevel().Car(kRed, -1.5f, -1).Line(Data_Level::SAFETY_PIN, "0.1000.0.10"));
    const auto pinOut = [] { return !Pool::IsSpawned(Pin().GetNode()); };
    Input::PostTap(GameManager::Camera().WorldToScreen(Vehicle(0).boxToClick->WorldCenter()));
    TapPin();
    RunSeconds(1.5f);
    ASSERT_EQ(OnBoard(0), pinOut()) << "of the two taps of one frame, one counts";
    // Either tap may be the one that counts, so the other is now repeated. Both orders have to end
    // with the pin out and the car gone.
    OnBoard(0) ? Play({0}) : TapPin();
    RunSeconds(1.5f);
    EXPECT_TRUE(pinOut());
    EXPECT_FALSE(OnBoard(0));
}

TEST_F(Obstacles, AConvoyOfThreeNeedsThreeLots) {
    // Two cones leave two of the four lots, too few for the convoy of 0, 1 and 2. The move of
    // vehicle 3 clears both cones, and with three lots left one tap on vehicle 1 sends all three.
    Open(FourCars().Line(Data_Level::BUS_CONVOY, "0.0.1.2").Line(Data_Level::TRAFFIC_CONE, "[1,1]"));
    EXPECT_FALSE(Leaves(1));
    ExpectWinBy({3, 1});
}

TEST_F(Obstacles, AConvoyIsHeldUpByOutsidersButNotByItself) {
    Open(TestLevel().Car(kRed, 0, 1.2f).Car(kRed, 0, 0).Car(kRed, 0, -1).Line(Data_Level::BUS_CONVOY, "0.2.1"));
    // Vehicle 0 stands in front of the convoy, so the tap on 2 makes both members bump and neither
    // leaves.
    Tap(2);
    EXPECT_TRUE(Vehicle(1).IsBumping() && Vehicle(2).IsBumping());
    Play({0});
    Tap(2);
    RunFrames(4);
    // Lots are taken in the order of the data line, 2 before 1, within a few frames of the tap.
    // Vehicle 0 has given up its lot by then.
    EXPECT_THAT(Lots(), ElementsAre(2, 1, kFree, kFree));
    ExpectWinBy({});
}

TEST_F(Obstacles, ChaosVehiclesFollowAMoveAndWaitForALot) {
    Open(FourCars()
             .Line(Data_Level::CHAOS_BUS, "[3]")
             .Line(Data_Level::CHAOS_BUS, "[1,2]")
             .Line(Data_Level::TRAFFIC_CONE, "[9,9]"));
    // The cones hold two lots shut throughout. Vehicle 0 takes the first open one and 1 follows
    // into the second, so 2 has to wait for a lot to come free before it can go without a tap.
    Tap(0);
    RunFrames(10);
    EXPECT_THAT(Lots(), ElementsAre(0, 1));
    RunUntilStill();
    EXPECT_FALSE(OnBoard(2));
    ExpectWinBy({3});
}

TEST_F(Obstacles, ATappedChaosVehicleLosesItsWobbleAndLight) {
    Open(TestLevel().CarsInARow({kRed, kBlue}).Line(Data_Level::CHAOS_BUS, "[1]"));
    // Held across the move, so that the checks look at the very node that drove off.
    Node& vehicle = Vehicle(1).GetNode();
    Play({1});
    EXPECT_FALSE(Tween::IsTweening(vehicle));
    EXPECT_EQ(vehicle.Find("ChaosLight"), nullptr);
    ExpectWinBy({0});
}

}  // namespace
}  // namespace lanehop
