/*
 * Checks the order, speed and blocking of vehicles that ride a conveyor belt, and what happens
 * when they leave it. BeltOf() builds the level and NextInTheMiddle() runs the game until a rider
 * reaches x = 0, which gives the tests a known place to tap or compare.
 */
#include "core/board_test.h"
#include "mechanics/boosters/take_vehicle.h"
#include "mechanics/conveyor/manager_conveyor_belt.h"

namespace lanehop {
namespace {

class ConveyorBelt : public BoardTest {
protected:
    ConveyorBelt() { GameManager::InitDictMetaOnStart<Manager_ConveyorBelt>(); }

    /// Across the bottom of the field; its vehicles face the lots.
    static TestLevel BeltOf(const std::vector<TestLevel::Group>& vehicles) {
        return TestLevel().Garage(0, -3, 90, vehicles, Data_Level::CONVEYOR);
    }
    static Behavior_ConveyorBelt& Belt() { return *GameManager::Get<Manager_ConveyorBelt>()->ConveyorBelts().front(); }

    /// Runs until a vehicle passes the middle of the belt.
    static Behavior_Bus& NextInTheMiddle() {
        Behavior_Bus* found = nullptr;
        const auto passes = [&](Behavior_Bus* bus) {
            // The assignment inside the test records each vehicle looked at. As any_of() stops at
            // the first match, found ends as the one that passes. The belt must not be empty, or
            // found stays null.
            return bus && std::abs((found = bus)->GetNode().Position().x) < 0.03f;
        };
        EXPECT_TRUE(RunUntil([&] { return std::ranges::any_of(Belt().Buses(), passes); }, 30));
        return *Handle(found);
    }
};

TEST_F(ConveyorBelt, VehiclesComeRoundInOrderWhateverTheLoopsLength) {
    for (const int length : {2, 5, 14, 15, 20}) {
        Open(BeltOf(std::vector<TestLevel::Group>(length, {kRed, kCarSeats})));
        int last = NextInTheMiddle().Data.localId;
        for (int i = 0; i < length + 2; ++i) {
            // Lets the last vehicle leave the narrow window around the middle, so it is not found
            // twice.
            RunFrames(10);
            const int next = NextInTheMiddle().Data.localId;
            // Ids rise by one and wrap: with five vehicles, 4 is followed by 0. The two extra
            // rounds go past the wrap.
            ASSERT_EQ(next, (std::exchange(last, next) + 1) % length) << length << " vehicles";
        }
    }
}

TEST_F(ConveyorBelt, EachVehicleTakenSpeedsItUpAndTheLastWinsTheLevel) {
    Open(BeltOf({{kRed, kCarSeats}, {kRed, kVanSeats}, {kRed, kBusSeats}}));
    for (const int left : {2, 1, 0}) {
        Tap(NextInTheMiddle());
        EXPECT_EQ(Belt().Buses().size(), left);
        RunUntilStill();
    }
    // Each vehicle taken adds 0.05 to a speed of 1; compounding would give about 1.158 instead.
    EXPECT_FLOAT_EQ(Belt().Speed(), 1.15f);
    EXPECT_EQ(State(), GameState::Win);
}

TEST_F(ConveyorBelt, ABlockedVehicleBumpsAndRidesOnAndTheBeltBlocksOthers) {
    // The blue car stands above the middle and faces down, so it and the belt are in each other's
    // way.
    Open(BeltOf({{kRed, kCarSeats}, {kRed, kCarSeats}}).Car(kBlue, 0, 0, 270));
    EXPECT_EQ(Vehicle(0).BlockedBy.Get(), &Belt());

    Behavior_Bus& rider = NextInTheMiddle();
    Tap(rider);
    ASSERT_TRUE(rider.IsBumping());
    RunUntilStill();
    EXPECT_EQ(Belt().Buses().size(), 2);
    EXPECT_LT(rider.GetNode().Position().x, -0.4f);
    EXPECT_FALSE(rider.BlockedBy);
}

TEST_F(ConveyorBelt, AVehicleThatABoosterTakesIsLetGoAtOnceAndCountsOnce) {
    Open(BeltOf({{kRed, kCarSeats}, {kBlue, kCarSeats}}));
    Behavior_Bus& rider = NextInTheMiddle();
    const Vec3 place = rider.GetNode().Position();
    TakeVehicle(rider, *Level().FirstFreeLot());
    RunFrames(600);
    // Reports the move a second time by hand. Counting it again would take the speed beyond 1.05.
    Moves().CallbackMove(rider);
    EXPECT_TRUE(rider.IsLive());
    EXPECT_NEAR(rider.GetNode().Position().x, place.x, 1e-4f);
    EXPECT_EQ(Belt().Buses().size(), 1);
    EXPECT_FLOAT_EQ(Belt().Speed(), 1.05f);
}

}  // namespace
}  // namespace lanehop
