/*
 * Drives the boosters by simulated taps and checks that effects, cancels, losses and revives leave
 * the board consistent. Furnish() puts four boosters on a stub screen; a test typically opens a
 * level, starts a booster with Use(), selects vehicles with Pick() and lets things play out with
 * RunEffect(). A second Use() while a booster waits for picks cancels it. SpareSeats() and
 * ExpectBoardWhole() hold the shared invariant: seats balance passengers by colour, and nothing
 * stays lifted, reserved or lit. A seeded random test applies it to a board that mixes many
 * mechanics.
 */
#include "core/board/manager_size_field.h"
#include "core/board_test.h"
#include "engine/base/random.h"
#include "engine/ui/inspection.h"
#include "mechanics/barrier/manager_barrier.h"
#include "mechanics/boosters/behavior_shuffle_booster.h"
#include "mechanics/boosters/behavior_slot_booster.h"
#include "mechanics/boosters/behavior_sort_booster.h"
#include "mechanics/boosters/merge/behavior_merge_booster.h"
#include "mechanics/boosters/vip/behavior_vip_booster.h"
#include "mechanics/chaos/manager_chaos_bus.h"
#include "mechanics/cone/manager_traffic_cone.h"
#include "mechanics/conveyor/manager_conveyor_belt.h"
#include "mechanics/convoy/manager_bus_convoy.h"
#include "mechanics/hidden/manager_bus_hide_color.h"
#include "mechanics/locks/manager_bus_key.h"
#include "mechanics/locks/manager_bus_number_lock.h"
#include "mechanics/missions/manager_bus_vip.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

// Counts purchase offers, ignores hints and makes each announcement last a second, so awaiting one
// spans several frames.
class BareScreen : public Component, public IBoosterScreen {
public:
    void OfferToBuy(Behavior_Booster&) override { ++offers; }
    void ToggleBoosterHint(std::optional<bool>, Behavior_Booster*) override {}
    Routine AnnounceShuffle() override { co_await WaitSeconds(1); }
    Routine AnnounceSort() override { co_await WaitSeconds(1); }

    int offers = 0;
};

class Boosters : public BoardTest {
protected:
    Boosters() : BoardTest(9) {
        GameManager::InitDictMetaOnStart<Manager_Barrier, Manager_BusConvoy, Manager_BusHideColor, Manager_BusKey,
                                         Manager_BusNumberLock, Manager_BusVIP, Manager_ChaosBus, Manager_ConveyorBelt,
                                         Manager_TrafficCone>();
    }

    Handle<LevelPresenter> Furnish(Node& root, GameManager& game) override {
        screen = &root.Add<BareScreen>();
        // Takes the member by reference and deduces the booster type from it, so one lambda
        // creates the widget and fills in the pointer.
        const auto add = [&]<class T>(T*& booster) {
            booster = &ui::AddWidget<T>(SceneUi::Instance().ScreenLayer(), "Booster", Handle<IBoosterScreen>(screen));
            booster->Button().Anchor(ui::Bottom);
        };
        add(sort), add(shuffle), add(vip), add(merge);
        return BoardTest::Furnish(root, game);
    }

    static Camera& Highlight() { return GameManager::Get<Manager_SizeField>()->Camera_Tut; }
    // Lifting goes towards negative z. With half the distance as the threshold, a node at 0.9 of
    // the way counts as lifted and one at 0.4 does not.
    static bool IsLifted(const Node& node) { return node.Position().z < -PakstowConstants::TUTORIAL_DISTANCE / 2; }

    // Acts as a toggle: it starts the steps, or cancels them when they are already under way. The
    // frames let the change reach the board before the test looks.
    static void Use(Behavior_Booster& booster) {
        booster.UseBooster();
        RunFrames(6);
    }
    /// A finger on its roof, in the spotlight.
    static void Pick(const Behavior_Bus& bus) {
        const Box box = bus.boxToClick->WorldBox();
        // Projected with the spotlight camera, not the main one; half the box's height above its
        // centre is the roof.
        Input::PostTap(Highlight().WorldToScreen(box.center + kUp * box.halfExtents.z));
        RunFrames(6);
    }
    static void Pick(int localId) { Pick(Vehicle(localId)); }
    static void RunEffect() {
        RunSeconds(8);
        RunUntilStill();
    }

    /// By colour, the free seats less the passengers who wait; colours that come out even are left out.
    static std::map<int, int> SpareSeats() {
        // A null entry is a place with no vehicle at the moment, so counting waits until the first
        // belt has none. If the manager exists, it must hold at least one belt.
        if (const auto* belts = GameManager::Get<Manager_ConveyorBelt>())
            RunUntil([&] { return std::ranges::count(belts->ConveyorBelts().front()->Buses(), nullptr) == 0; });
        std::map<int, int> spare;
        std::vector<Behavior_Bus*> vehicles = VehiclePicker::StandingVehicles();
        for (const auto& [id, lot] : Level().DictionaryParking)
            if (lot->bus) vehicles.push_back(lot->bus);
        // Only seats still empty count. Four empty red seats and three waiting red passengers
        // would end as spare[red] = 1.
        for (const Behavior_Bus* bus : vehicles)
            for (int color : bus->EmptySlots()) ++spare[color];
        // A vehicle still inside a garage is counted from its record, with all its w seats free.
        for (const Behavior_Gara* garage : Level().DictionaryGara.Values())
            for (const Data_Short_Bus& bus : garage->Data.buses) spare[bus.color] += bus.w;
        for (const auto& [door, queue] : Passengers().Queues)
            for (const Data_Passenger& passenger : queue.List) --spare[passenger.color];
        std::erase_if(spare, [](const auto& entry) { return entry.second == 0; });
        return spare;
    }

    // The seat balance comes first because SpareSeats() may run frames; the other checks then see
    // the board after that wait. Call it only when no booster is waiting for picks, since a lifted
    // vehicle, a held lot or a lit spotlight fails it.
    static void ExpectBoardWhole() {
        EXPECT_THAT(SpareSeats(), testing::IsEmpty());
        for (const Behavior_Bus* bus : VehiclePicker::StandingVehicles()) EXPECT_FALSE(IsLifted(bus->GetNode()));
        EXPECT_FALSE(IsLifted(*Level().PassengerStart));
        EXPECT_FALSE(Level().IsBlockingHeld());
        for (const auto& [id, lot] : Level().DictionaryParking) EXPECT_FALSE(lot->reserved) << lot->localId;
        EXPECT_FALSE(Highlight().IsEnabled());
        EXPECT_TRUE(Moves().IsLive());
    }

    BareScreen* screen = nullptr;
    Behavior_SortBooster* sort = nullptr;
    Behavior_ShuffleBooster* shuffle = nullptr;
    Behavior_VIPBooster* vip = nullptr;
    Behavior_MergeBooster* merge = nullptr;
};

class MixedBoard : public Boosters, public testing::WithParamInterface<int> {
protected:
    // Puts many mechanics on one board so that the boosters meet them in combination. Local ids
    // follow the order of adding: cars are 0 to 5, vans 6 to 11 and the bus 12, so the hidden
    // vehicle 7 is the red van and the locked vehicle 2 the green car.
    static TestLevel Everything() {
        TestLevel level;
        level.CarsInARow({kRed, kBlue, kGreen, kYellow, kPink, kPurple}, 1.5f);
        float x = -2.8f;
        for (int color : {kGreen, kRed, kPink, kBlue, kOrange, kYellow}) level.Van(color, x += 0.7f, 0.3f);
        return level.Bus(kPurple, 0, -1)
            .Garage(-2.1f, -2.4f, 90, {{kOrange, kCarSeats}, {kRed, kVanSeats}})
            .Garage(0, -4, 90, {{kBlue, kCarSeats}, {kPink, kVanSeats}, {kGreen, kBusSeats}}, Data_Level::CONVEYOR)
            .Line(Data_Level::VIP_BUS, "[0,0,1,2,3]")
            .Line(Data_Level::KEY_BUS, R"({"1":6})")
            .Line(Data_Level::LOCK_BUS, R"({"2":3})")
            .Line(Data_Level::BUS_CONVOY, "0.3.4")
            .Line(Data_Level::HIDE_COLOR_BUS, "[7]")
            .Line(Data_Level::CHAOS_BUS, "[11]")
            .Line(Data_Level::TRAFFIC_CONE, "[2]")
            .Line(Data_Level::BARRIER, "1400.2300.0.0");
    }

    /// Picks at random, and backs out if that has not finished the steps.
    void TryBooster(Behavior_Booster& booster, int picks) {
        booster.AddBooster(1, "Test", "Test");
        Use(booster);
        // Skipped when the booster has no steps or did not start them. A round that finds neither
        // the button nor a lifted vehicle still uses up a pick, so the loop ends.
        for (; picks > 0 && booster.IsInAdditionalSteps(); --picks) {
            std::vector<Behavior_Bus*> lit = VehiclePicker::StandingVehicles();
            std::erase_if(lit, [](const Behavior_Bus* bus) { return !IsLifted(bus->GetNode()); });
            if (const auto confirm = ui::FindTapTarget("Sort Now")) {
                Input::PostTap(confirm->pixel);
                RunFrames(6);
            } else if (!lit.empty()) {
                Pick(*player.Pick(lit));
            }
        }
        // No frames run after this cancel; the caller's RunEffect() lets it play out.
        if (booster.IsInAdditionalSteps()) booster.UseBooster();
    }

    Rng player{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(MixedBoard, SeatsMatchPassengersAfterEveryBoosterCancelLossAndRevive) {
    // Even seeds play as a super VIP, who may lift two vehicles for one use; odd seeds do not.
    PlayerHooks::Instance().isSuperVIP = owner.Bind([] { return GetParam() % 2 == 0; });
    Open(Everything());
    std::array<Behavior_Booster*, 4> boosters{sort, shuffle, vip, merge};
    // Sixteen turns give each of the four boosters up to four tries; turn 5, for example, uses
    // index 1, the shuffle.
    for (int turn = 0; turn < 16 && Passengers().Count() > 0 && !HasFailure(); ++turn) {
        SCOPED_TRACE(turn);
        // The vehicle is still on its way when the booster starts, so a loss can fall in the middle of its steps.
        if (auto standing = VehiclePicker::StandingVehicles(); !standing.empty()) Tap(*player.Pick(standing));
        TryBooster(*boosters[turn % boosters.size()], player.Range(0, 6));
        RunEffect();
        ExpectBoardWhole();
        if (State() != GameState::Lose) continue;
        // A revive takes both calls: the state returns to play, then the queue is sorted to suit
        // the vehicles on the lots.
        Result().ForceChangeGameState(GameState::Playing);
        Passengers().SortQueueForAllBusOnParking();
        RunEffect();
        ExpectBoardWhole();
    }
}
INSTANTIATE_TEST_SUITE_P(Seeds, MixedBoard, testing::Range(1, 9));

TEST_F(Boosters, ALossEndsTheStepsAtNoCostAndARevivePlaysOn) {
    // The four red cars fill all four lots while blue passengers stand at the front, so nobody can
    // board and the level is lost.
    Open(TestLevel()
             .CarsInARow({kRed, kRed, kRed, kRed, kBlue})
             .Passengers({{kBlue, kCarSeats}, {kRed, 4 * kCarSeats}}));
    Play({0, 1, 2});
    // Only tapped, not played to the end, so that the loss arrives while the VIP booster is
    // waiting for a pick.
    Tap(3);
    Use(*vip);
    ASSERT_TRUE(vip->IsInAdditionalSteps());
    EXPECT_TRUE(IsLifted(*Level().PassengerStart)) << "the player picks by who is waiting";
    RunEffect();
    EXPECT_EQ(State(), GameState::Lose);
    EXPECT_EQ(vip->FreeBoosterAmount(), 1);
    ExpectBoardWhole();

    Result().ForceChangeGameState(GameState::Playing);
    Passengers().SortQueueForAllBusOnParking();
    RunEffect();
    Play({4});
    EXPECT_EQ(State(), GameState::Win);
}

TEST_F(Boosters, TheSlotBoosterStockIsStoredAtNoneWhenFirstRead) {
    const auto stored = [] { return Player().Data().boosterFreeUsageTimeByName.Find(Behavior_SlotBooster::BoosterID); };
    EXPECT_FALSE(stored());
    EXPECT_EQ(Behavior_SlotBooster::FreeBoosterAmount(), 0);
    // Shows that the read itself saved the zero: the entry was missing before it and is found
    // after the restart.
    Restart();
    ASSERT_TRUE(stored());
    EXPECT_EQ(*stored(), 0);
    EXPECT_TRUE(Behavior_SlotBooster::FreeBooster());
}

TEST_F(Boosters, ASuperVipLiftsTwoVehiclesIntoTwoLotsForOneUse) {
    PlayerHooks::Instance().isSuperVIP = [] { return true; };
    Open(TestLevel().Car(kRed, 0, 1).Van(kBlue, 0, -0.2f).Bus(kGreen, 0, -1.6f));
    Use(*vip);
    Pick(1);
    Use(*vip);
    RunEffect();
    EXPECT_EQ(vip->FreeBoosterAmount(), 1) << "cancelled after the first pick";
    ExpectBoardWhole();

    Use(*vip);
    // The repeated tap on vehicle 1 must not count as the second pick; only vehicle 2 completes
    // the pair.
    for (int localId : {1, 1, 2}) Pick(localId);
    RunEffect();
    // Two lots are added to the usual four, one for each lifted vehicle, and they are gone once
    // the vehicles have left.
    EXPECT_THAT(Lots(), ElementsAre(1, 2, kFree, kFree, kFree, kFree));
    EXPECT_EQ(vip->FreeBoosterAmount(), 0);
    Use(*vip);
    EXPECT_EQ(screen->offers, 0) << "nothing is sold while the lots are in use";

    Play({0});
    EXPECT_THAT(Lots(), ElementsAre(kFree, kFree, kFree, kFree));
    EXPECT_EQ(State(), GameState::Win);
}

TEST_F(Boosters, ASuperVipWithNoOtherVehicleThatMayMoveLiftsTheOneAlone) {
    PlayerHooks::Instance().isSuperVIP = [] { return true; };
    // Blue passengers come first, so the red car stays on its lot instead of filling up and
    // leaving before the lots are checked.
    Open(TestLevel()
             .Car(kRed, 0, 1)
             .Car(kBlue, 1.5f, 1)
             .Passengers({{kBlue, kCarSeats}, {kRed, kCarSeats}})
             .Line(Data_Level::LOCK_BUS, R"({"1":3})"));
    Use(*vip);
    Pick(0);
    RunEffect();
    EXPECT_THAT(Lots(), ElementsAre(0, kFree, kFree, kFree, kFree)) << "a locked vehicle is no second pick";
    EXPECT_EQ(vip->FreeBoosterAmount(), 0);
}

TEST_F(Boosters, APickCountsInEveryFrameWhileABeltBringsAndTakesVehicles) {
    PlayerHooks::Instance().isSuperVIP = [] { return true; };  // so that one pick can still be cancelled
    Open(TestLevel()
             .Car(kRed, 0, 1)
             .Garage(0, -4, 90, std::vector<TestLevel::Group>(14, {kBlue, kCarSeats}), Data_Level::CONVEYOR));
    // Delays of 0 to 19 frames put the tap at different moments of the belt's motion. Each round
    // ends in a cancel, so one use in stock lasts for all twenty.
    for (int frames = 0; frames < 20; ++frames) {
        Use(*vip);
        RunFrames(frames);
        Pick(0);
        EXPECT_TRUE(Vehicle(0).GetNode().Find("Selected")) << frames;
        Use(*vip);
    }
}

TEST_F(Boosters, AGarageKeepsItsDoorShutWhileWhatBlocksItIsInTheSpotlight) {
    // Both cars stand across the exit.
    Open(TestLevel().Car(kRed, 0, -1.1f, 0).Car(kBlue, 0, -0.5f, 0).Van(kGreen, -2, 1).Garage(0, -2, 90, {{kPink, 4}}));
    // The VIP booster takes the red car, which leaves the blue one across the exit. The merge then
    // lifts that one, and the exit must still count as blocked. The green van is needed because a
    // merge asks for a car and a van.
    Use(*vip);
    Pick(0);
    Use(*merge);
    ASSERT_TRUE(merge->IsInAdditionalSteps());
    RunEffect();
    EXPECT_EQ(Level().DictionaryGara.Values().front()->Data.buses.size(), 1u);
}

TEST_F(Boosters, AMergeHoldsItsLotFromTheTapSoThePicksAlwaysHaveOne) {
    Open(TestLevel().Car(kRed, 0, 1).Van(kBlue, 0, -0.2f).Bus(kGreen, 0, -1.6f));
    const int free = Level().CountFreeLots();
    Behavior_ParkingLot* held = Level().FirstFreeLot();
    Use(*merge);
    Pick(0);
    EXPECT_EQ(Level().CountFreeLots(), free - 1);
    EXPECT_NE(Level().FirstFreeLot(), held) << "nothing else on the board may take it";
    Use(*merge);
    EXPECT_EQ(Level().CountFreeLots(), free) << "a cancel gives it back";
    EXPECT_EQ(merge->FreeBoosterAmount(), 1);

    Use(*merge);
    for (int localId : {0, 1}) Pick(localId);
    EXPECT_TRUE(held->bus) << "the weld takes the lot it held";
    RunEffect();
    EXPECT_EQ(merge->FreeBoosterAmount(), 0);
    ExpectBoardWhole();
}

TEST_F(Boosters, TheMergeAsksForACarAndAVanByTheirSeatsAlone) {
    const struct {
        const char* board;
        TestLevel level;
        bool starts;
    } cases[] = {
        {"a van of hidden colour",
         TestLevel().Car(kRed, 0, 1).Van(kBlue, 0, -0.2f).Line(Data_Level::HIDE_COLOR_BUS, "[1]"), true},
        {"a car and a van", TestLevel().Car(kRed, 0, 1).Van(kBlue, 0, -0.2f), true},
        {"two cars", TestLevel().Car(kRed, 0, 1).Car(kBlue, 0, -0.2f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        Open(c.level);
        EXPECT_EQ(Behavior_MergeBooster::HasWeight(kVanSeats) && Behavior_MergeBooster::HasWeight(kCarSeats), c.starts);
        Use(*merge);
        EXPECT_EQ(merge->IsInAdditionalSteps(), c.starts);
        if (merge->IsInAdditionalSteps()) Use(*merge);
        EXPECT_FALSE(merge->IsInAdditionalSteps());
    }
}

TEST_F(Boosters, AVehicleAskedToMoveJustAsTheStepsStartDoesNotDriveOutOfTheSpotlight) {
    Open(TestLevel().CarsInARow({kRed, kBlue}).Passengers({{kBlue, kCarSeats}, {kRed, kCarSeats}}));
    Behavior_Bus& car = Vehicle(0);
    // No frame runs between the request and the booster, so the move is still pending when the
    // steps begin. The car must wait at its place, and it drives to its lot once the steps are
    // cancelled.
    Moves().MoveBus(car.Data.id);
    Use(*vip);
    EXPECT_EQ(car.BusState, BusState::OnStart);
    Use(*vip);
    RunUntilStill();
    EXPECT_THAT(Lots(), ElementsAre(0, kFree, kFree, kFree));
}

}  // namespace
}  // namespace lanehop
