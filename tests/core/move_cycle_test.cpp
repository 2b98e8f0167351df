/*
 * Plays small boards through taps and frames and checks what becomes of the vehicles: whether a
 * tap sends one off or makes it bump, the way it takes to a lot, and how it fills and leaves. Open
 * waits until the board takes taps, while Build returns before that. Vehicles are numbered in the
 * order they are added, and Lots() gives these numbers lot by lot. Some boards hold a single
 * passenger whose colour no vehicle has, which keeps parked vehicles where they can be checked.
 */
#include "core/board_test.h"
#include "core/game/resource_game.h"
#include "core/level/load_level_extensions.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {
namespace {

using MoveCycle = BoardTest;
using testing::ElementsAre;

// Red parks first but has to wait, since six blue passengers stand ahead of its four. The van's
// arrival lets the whole line board, so both vehicles fill and leave.
TEST_F(MoveCycle, ABlockedVehicleBumpsThenFollowsItsBlockerAndBothLeaveFull) {
    Open(TestLevel().Car(kRed, 0, 1).Van(kBlue, 0, -1).Passengers({{kBlue, 6}, {kRed, 4}}));
    Behavior_Bus& van = Vehicle(1);
    const Vec3 home = van.GetNode().Position();
    EXPECT_EQ(van.BlockedBy.Get(), &Vehicle(0));
    EXPECT_NEAR(van.InfoHitBlocked.distance, 1.1f, 1e-3f);

    Tap(van);
    // The van starts at -1 with its blocker 1.1 ahead, so it strikes near 0.1; passing 0.09 shows
    // that it goes all the way before it turns back.
    EXPECT_TRUE(RunUntil([&] { return van.GetNode().Position().z > 0.09f; }, 1));
    RunUntilStill();
    EXPECT_EQ(van.GetNode().Position(), home);
    EXPECT_THAT(Lots(), testing::Each(kFree));

    Play({0});
    Tap(van);
    // Read before the van has driven up: a lot is taken when a vehicle sets off, not when it
    // arrives.
    EXPECT_THAT(Lots(), ElementsAre(0, 1, kFree, kFree));
    RunUntilStill();
    EXPECT_THAT(Lots(), testing::Each(kFree));
    EXPECT_EQ(State(), GameState::Win);
    EXPECT_EQ(Pool::Named(Pool::kPassenger).SpawnedCount(), 0);
    EXPECT_FALSE(van.IsLive());
}

// Headings 90 and 60 reach the top road directly, while the other three pass a side event first.
// The blue passenger keeps the red car in its lot, so that its final place can be measured.
TEST_F(MoveCycle, EveryHeadingFindsItsWayRoundTheRoadIntoTheLot) {
    const std::pair<int, std::string> cases[] = {{90, "move top arrive "},
                                                 {60, "move top arrive "},
                                                 {0, "move side top arrive "},
                                                 {200, "move side top arrive "},
                                                 {270, "move side top arrive "}};
    for (const auto& [heading, expected] : cases) {
        Open(TestLevel().Car(kRed, 0.5f, 0, heading).Passengers({{kBlue, 1}}));
        std::string events;
        Moves().CallbackMove.Add(owner.Bind([&] { events += "move "; }));
        Moves().CallbackOnLeftOrMidScreen.Add(owner.Bind([&] { events += "side "; }));
        Moves().CallbackOnMainRoad.Add(owner.Bind([&](Behavior_Bus& bus) {
            events += "top ";
            EXPECT_NEAR(bus.GetNode().Position().z, Board::kTopRoadY, 0.02f);
        }));
        Moves().CallbackArrived.Add(owner.Bind([&] { events += "arrive "; }));

        const Behavior_Bus& car = Vehicle(0);
        Play({0});
        EXPECT_EQ(events, expected) << heading;
        EXPECT_LT(glm::distance(car.GetNode().Position(), car.ParkingLot->GetNode().Position()), 0.1f) << heading;
    }
}

TEST_F(MoveCycle, TapsWaitUntilTheBoardIsOpen) {
    Build(TestLevel().Car(kRed, 0, 1).Car(kRed, 0, 0).Garage(2, -2, 90, {{kRed, 4}}));
    RunFrames(5);
    Tap(1);
    // Checked after the tap, so the tap is known to have come while the board was closed.
    EXPECT_FALSE(Level().IsOpen());
    EXPECT_THAT(Lots(), testing::Each(kFree));
}

TEST_F(MoveCycle, OneRequestCountsInAFrameAndADoubleTapTakesOneLot) {
    Open(TestLevel().CarsInARow({kRed, kRed, kRed}).Passengers({{kBlue, 1}}));
    // Both requests fall in one frame, so the first alone counts. The second is dropped and not
    // kept for later: 1 is still missing from the lots once all is still.
    Moves().MoveBus(Vehicle(0).Data.id);
    Moves().MoveBus(Vehicle(1).Data.id);
    RunFrames(1);
    const int id = Vehicle(2).Data.id;
    for (int frame = 0; frame < 3; ++frame) {
        Moves().MoveBus(id);
        RunFrames(1);
    }
    RunUntilStill();
    EXPECT_THAT(Lots(), ElementsAre(0, 2, kFree, kFree));
}

struct BlankPopup : BasePopup<BlankPopup> {
    void Build(ui::Node&) override {}
};

TEST_F(MoveCycle, ConditionsAndPopupsRefuseTaps) {
    Open(TestLevel().CarsInARow({kRed, kRed}).Passengers({{kBlue, 1}}));
    Moves().ConditionMove.Add([](Behavior_Bus& bus) { return bus.Data.localId != 0; });
    Play({0});
    BlankPopup::Show();
    Play({1});
    EXPECT_THAT(Lots(), testing::Each(kFree));

    // The popup is still open and the condition still refuses 0, so nothing but the pointer rule
    // has changed for 1.
    Moves().AllowPointerOver();
    Play({1});
    EXPECT_THAT(Lots(), ElementsAre(1, kFree, kFree, kFree));
}

TEST_F(MoveCycle, AVehicleInMidBumpStillBlocksTheLaneItStandsIn) {
    // 1 lunges far ahead at 0, out of the lane of 2.
    Open(TestLevel().Car(kRed, 0, 2).Car(kRed, 0, -2).Car(kRed, -2, -2, 0));
    Tap(1);
    ASSERT_TRUE(RunUntil([] { return Vehicle(1).GetNode().Position().z > 0; }, 1));
    // Vehicle 1 has lunged from -2 to beyond 0, and the lane of 2 runs along -2. A cast against
    // the place where 1 is at this moment would find that lane clear, and 2 could be sent into 1
    // as it falls back.
    Level().LoadBlockBuses();
    EXPECT_EQ(Vehicle(2).BlockedBy.Get(), &Vehicle(1));
}

TEST_F(MoveCycle, ABumpStrikesTheVehicleFoundAtTheTapUnlessItHasSetOff) {
    const struct {
        const char* name;
        bool blockerLeaves;
        std::vector<int> struck;
    } cases[] = {{"re-cast in mid-bump", false, {0}}, {"blocker sets off", true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(TestLevel().Car(kRed, 0, 1).Van(kBlue, 0, -1).Passengers({{kRed, 4}, {kBlue, 6}}));
        std::vector<int> struck;
        Moves().CallbackHit.Add(owner.Bind([&](Behavior_Bus& bus, Vec3) { struck.push_back(bus.Data.localId); }));
        Behavior_Bus& van = Vehicle(1);
        Tap(van);
        // Either change below must come in mid-bump, when the target is already chosen: losing
        // BlockedBy does not spare 0, but a blocker that has set off is not struck.
        ASSERT_TRUE(RunUntil([&] { return van.IsBumping(); }, 1));
        if (c.blockerLeaves) {
            Tap(0);
        } else {
            van.BlockedBy = nullptr;  // as a re-cast that found the way clear
        }
        RunUntilStill();
        EXPECT_EQ(struck, c.struck);
    }
}

TEST_F(MoveCycle, BlockersAreCountedThroughOneAnother) {
    // A column of three, and two that face each other.
    Open(TestLevel().Car(kRed, 0, 2).Car(kRed, 0, 1).Car(kRed, 0, 0).Car(kRed, -1, -2, 0).Car(kRed, 1, -2, 180));
    // In the column each vehicle adds its blocker's blockers to its own, which gives 0, 1 and 2.
    // The facing pair forms a ring: each counts the other and, through it, itself, so both give 2.
    EXPECT_THAT(PakstowAlgorithm::BlockedQuantityByBuses(Level().DictionaryBus.Values()).Values(),
                ElementsAre(0, 1, 2, 2, 2));
}

TEST_F(MoveCycle, TheCountKeptUpAfterEachBoardingIsTheFullCountThroughWholeLevels) {
    // Built-in levels of 23, 55 and 90 vehicles, and a garage that releases a bus into the lane of another.
    const TestLevel garage = TestLevel()
                                 .Car(kRed, 0, -1)
                                 .Car(kBlue, -2, 0, 0)
                                 .Garage(0, -2, 90, {{kGreen, 10}, {kPink, 4}})
                                 .Passengers({{kRed, 4}, {kGreen, 10}, {kPink, 4}, {kBlue, 4}});
    for (const int level : {10, 100, 990, 0}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        // GetTextLevel takes no level and reads the current one, so this must come first. The 0 is
        // no level but picks the garage board.
        if (level > 0) SetLevel(level);
        Open(level > 0 ? Data_Level::Parse(LoadLevelExtensions::GetTextLevel().value(), "built in").value() : garage);
        // One counter lives through a whole board and carries its result from call to call, while
        // the full count is worked out from nothing at each boarding.
        BlockingCount count;
        int boardings = 0;
        for (auto& [door, queue] : Passengers().Queues)
            queue.CallbackMove.Add(owner.Bind([&](Behavior_Passenger&) {
                const std::vector<Behavior_Bus*> buses = Level().DictionaryBus.Values();
                const OrderedMap<Behavior_Bus*, int> full = PakstowAlgorithm::BlockedQuantityByBuses(buses);
                const OrderedMap<Behavior_Bus*, int>& kept = count.Count(buses);
                // Keys go first, as the values are compared by position. A failed ASSERT leaves
                // just this lambda, so play goes on and that boarding is not counted.
                ASSERT_EQ(kept.Keys(), full.Keys());
                ASSERT_EQ(kept.Values(), full.Values()) << "after " << boardings << " boardings";
                ++boardings;
            }));
        // Taps as a greedy player would, a free vehicle of the front passenger's colour or else any free one.
        for (int taps = 0; State() == GameState::Playing && taps < 200; ++taps) {
            const Behavior_Passenger* front = Passengers().Queues.begin()->second.Front();
            Behavior_Bus* chosen = nullptr;
            // The first free vehicle is kept until one of the front passenger's colour turns up;
            // after that nothing replaces it. With no front passenger, the first free one stands.
            for (Behavior_Bus* bus : Level().DictionaryBus.Values())
                if (bus->BusState == BusState::OnStart && !bus->BlockedBy && bus->boxToClick->IsLive() &&
                    (!chosen ||
                     (front && bus->Data.color == front->Data.color && chosen->Data.color != front->Data.color)))
                    chosen = bus;
            if (!chosen) break;
            Tap(*chosen);
            RunUntilStill();
        }
        EXPECT_NE(State(), GameState::Playing);
        // The garage board has 4 + 10 + 4 + 4 = 22 passengers, so there everyone must board.
        EXPECT_GE(boardings, level > 0 ? 100 : 22);
    }
}

TEST_F(MoveCycle, AVehicleFromThePoolCarriesNothingOver) {
    Open(TestLevel().Car(kRed, 0, 1).Car(kRed, 0, 0));
    Behavior_Bus& used = Vehicle(1);
    const Handle<Node> lock = used.GetNode().AddChild("Lock");
    const Prefab lightPrefab("Light", [](Node& parent) -> Node& { return parent.AddChild(); });
    Node& light = Pool::Named(Pool::kGeneral).Spawn(lightPrefab, *used.Model.ModelCar);
    // A handler that outlives the despawn fails the test when the vehicle is next tapped or has
    // its blocker loaded.
    used.OverwriteClickBusAction([] { FAIL(); }, [] { return false; }).LoadBlocked.Add([] { FAIL(); });
    used.HideColor();
    used.Effect->DoBeingMerge();
    RunFrames(3);
    Level().Despawn(used.Data);

    Behavior_Bus& fresh = Level().Spawn(Data_Bus(kBlue, 1000, 0, 90, kCarSeats));
    // The checks below mean something only if the pool gave the same object back.
    ASSERT_EQ(&fresh, &used);
    EXPECT_FALSE(fresh.BlockedBy);
    EXPECT_FALSE(Pool::IsSpawned(light));
    EXPECT_EQ(fresh.Model.ModelCar->LocalScale(), Vehicle(0).Model.ModelCar->LocalScale());
    EXPECT_EQ(fresh.Model.Painted.at(0)->material.paint, kPalette[kBlue]);
    fresh.LoadBlockedBy();
    EXPECT_TRUE(fresh.ClickBus->WouldSendOff());
    Tap(fresh);
    EXPECT_FALSE(lock);
    EXPECT_EQ(fresh.BusState, BusState::OnMovingToParking);
}

TEST_F(MoveCycle, ARevealLeavesTheModelInShapeWhateverElseShakesIt) {
    Open(TestLevel().Van(kRed, 0, 0));
    Behavior_Bus& van = Vehicle(0);
    van.HideColor();
    EXPECT_EQ(van.Model.Painted.at(0)->material.paint, kPalette[0]);
    van.ShowColorFromHide(0.1f);
    van.ChangeShapeOpen();
    // Both effects must bring the model back to this opened scale, although the second starts
    // after the first has begun.
    const Vec3 open = van.Model.ModelCar->LocalScale();
    RunSeconds(0.2);
    van.Effect->DoGetPassenger();
    RunSeconds(1);

    EXPECT_FALSE(van.isHideColor());
    EXPECT_EQ(van.Model.Painted.at(0)->material.paint, kPalette[kRed]);
    EXPECT_LT(glm::distance(van.Model.ModelCar->LocalScale(), open), 1e-4f);
}

TEST_F(MoveCycle, AGarageReleasesOneVehicleAtATimeIntoEveryLaneAcrossItsExit) {
    // 0 stands in the exit; the lane of 1 passes over where a released bus comes to stand, but clear of 0. The
    // garage's vehicles are numbered on from the board's.
    Open(TestLevel()
             .Car(kRed, 0, -1)
             .Car(kBlue, -2, 0, 0)
             .Garage(0, -2, 90, {{kGreen, 10}, {kPink, 4}})
             .Passengers({{kRed, 4}, {kGreen, 10}, {kPink, 4}, {kBlue, 4}}));
    Behavior_Gara& garage = *Level().DictionaryGara.Values().at(0);
    EXPECT_EQ(garage.Data.buses.size(), 2u);
    EXPECT_FALSE(Vehicle(1).BlockedBy);

    Tap(0);
    // Asks once more by hand while 0 is setting off. A single release must come of it: two waiting
    // vehicles become one, not none.
    garage.LoadBlockedBy();
    RunUntilStill();
    EXPECT_EQ(garage.Data.buses.size(), 1u);
    EXPECT_NEAR(Vehicle(2).GetNode().Position().z, -0.4f, 1e-3f);
    EXPECT_EQ(Vehicle(1).BlockedBy.Get(), &Vehicle(2));

    Play({2, 3, 1});
    EXPECT_EQ(State(), GameState::Win);
}

TEST_F(MoveCycle, LockedLotsAreOfferedAndJoinTheLotsInOrder) {
    Open(TestLevel().CarsInARow({kRed, kRed, kRed, kRed, kRed}).Passengers({{kBlue, 1}}));
    TapAt(Level().AdsParkingLots.back()->GetNode().Position());
    EXPECT_THAT(shown, ElementsAre("add slot"));

    Level().AdsParkingLots.front()->BuyFromGold();
    EXPECT_EQ(Level().AdsParkingLots.front()->localId, 6);
    // Four lots are open from the start, so the fifth car, 0, parks only because the bought lot
    // has joined them, behind the others.
    Play({4, 3, 2, 1, 0});
    EXPECT_THAT(Lots(), ElementsAre(4, 3, 2, 1, 0));
}

}  // namespace
}  // namespace lanehop
