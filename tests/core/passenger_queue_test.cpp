/*
 * Checks the line of waiting passengers: how it is laid out at one or two doors, who boards which
 * vehicle, and what the sorts may change. The first ShownCount() entries of a door's List are the
 * passengers standing in sight, and the line as a whole is held against the empty seats of the
 * vehicles. Sorts reorder List while walking and boarding go on, so they are tried in the midst of
 * play too. The last tests call the sorting arithmetic alone, without a board.
 */
#include "core/board_test.h"
#include "core/passengers/dynamic_sort.h"
#include "core/passengers/elo_manager.h"

namespace lanehop {
namespace {

using testing::ElementsAre;
using Colors = std::vector<int>;

Colors ColorsOf(std::span<const Data_Passenger> line) {
    Colors colors;
    for (const Data_Passenger& passenger : line) colors.push_back(passenger.color);
    return colors;
}

class PassengerQueues : public BoardTest {
protected:
    static Queue_Passenger& Queue(int door = 0) { return Passengers().Queues.at(door); }
    // The span cannot give more than it holds, so count must not exceed the length of the first
    // door's line.
    static Colors Front(int count) { return ColorsOf(std::span(Queue().List).first(count)); }

    // Gives the level an entry in the sheet, which is what brings the second door. Call it before
    // the board is built.
    static void UseTwoDoors(int level) {
        SetLevel(level);
        DualLineLevelSheet::SetDictionary({{level, {.level = level}}});
    }

    /// Everyone yet to board, whatever their order.
    static std::multiset<std::tuple<int, int, int>> Roster() {
        // A multiset, so that a passenger who appears twice shows up as well as one who is missing
        // or has changed colour.
        std::multiset<std::tuple<int, int, int>> roster;
        for (const auto& [door, queue] : Passengers().Queues)
            for (const Data_Passenger& passenger : queue.List)
                roster.emplace(passenger.id, passenger.localId, passenger.color);
        return roster;
    }

    // For each colour, the empty seats on the board and in the lots must equal the passengers yet
    // to board; otherwise some vehicle could never fill.
    static void ExpectSeatsEqualPassengers() {
        Colors seats, waiting;
        std::vector<Behavior_Bus*> buses = Level().DictionaryBus.Values();
        // Parked vehicles are no longer in DictionaryBus, so they are added from the lots. A free
        // lot has a null bus.
        for (const auto& [id, lot] : Level().DictionaryParking)
            if (lot->bus) buses.push_back(lot->bus);
        for (const Behavior_Bus* bus : buses) std::ranges::copy(bus->EmptySlots(), std::back_inserter(seats));
        for (const auto& [door, queue] : Passengers().Queues) {
            std::ranges::copy(ColorsOf(queue.List), std::back_inserter(waiting));
            for (int i = 0; i < queue.ShownCount(); ++i) EXPECT_EQ(queue.QueueSpawned[i]->Data.id, queue.List[i].id);
        }
        EXPECT_THAT(waiting, testing::UnorderedElementsAreArray(seats));
    }

    /// Six free buses, whose passengers come in the same order.
    static TestLevel SixBuses() {
        TestLevel level;
        // The exchange below hands out the old x and then steps it, so the buses stand at -2, -1.2
        // and so on up to 2, numbered 0 to 5 in the order of the colours.
        float x = -2;
        for (int color : {kRed, kBlue, kGreen, kPink, kOrange, kYellow})
            level.Bus(color, std::exchange(x, x + 0.8f), 0);
        return level;
    }
};

TEST_F(PassengerQueues, ThePathFillsAndTheFrontBoardsTheFullestVehicleOfItsColour) {
    Open(TestLevel()
             .Bus(kRed, -1, 0)
             .Car(kRed, 0, 0)
             .Van(kBlue, 1, 0)
             .Passengers({{kBlue, 1}, {kRed, 5}, {kGreen, 20}}));
    ASSERT_EQ(Queue().ShownCount(), 18);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(Queue().QueueSpawned[i]->GetNode().LocalPosition(), Queue().LsPosition[i]);

    // The blue passenger in front holds the line until the van, the last to come, has parked, so
    // both red vehicles are there when the reds board. Four of the five fill the car, which has 4
    // seats left against the bus's 10, and it leaves. The fifth takes the bus, leaving 9. Green
    // has no vehicle, so the line stops there.
    Play({0, 1, 2});
    EXPECT_THAT(Lots(), ElementsAre(0, kFree, 2, kFree));
    const Behavior_Bus& bus = *Level().DictionaryParking.begin()->second->bus;
    ASSERT_EQ(bus.RemainSlot(), 9);
    const Node& seated = bus.PassengerByIDs.begin()->second->GetNode();
    EXPECT_GT(-seated.Forward().y, 0.99f) << "sits upright";
    EXPECT_GT(glm::dot(seated.Right(), bus.GetNode().Right()), 0.99f) << "faces ahead";
}

TEST_F(PassengerQueues, TwoDoorsShareEachChunkAndPlayToAWin) {
    for (const auto& [level, leftPath, rightPath] : {std::tuple{30, 14u, 14u}, {31, 16u, 18u}}) {
        UseTwoDoors(level);
        Open(TestLevel().Van(kRed, -1, 0).Car(kBlue, 1, 0).Line("rule_passenger0", "[5,4]").Line("bus_s0", "[0,1]"));
        EXPECT_THAT(ColorsOf(Queue(0).List), ElementsAre(kRed, kRed, kRed, kBlue));
        EXPECT_THAT(ColorsOf(Queue(1).List), ElementsAre(kRed, kRed, kRed, kBlue, kBlue, kBlue));
        // 6 is past the last index of either line, 3 and 5, so the new indexes run on across both
        // doors.
        EXPECT_EQ(Passengers().NewIndexByOldIndexes.at(2), 6);
        EXPECT_EQ(Queue(0).LsPosition.size(), leftPath);
        EXPECT_EQ(Queue(1).LsPosition.size(), rightPath);
        Play({0, 1});
        EXPECT_EQ(State(), GameState::Win);
    }
}

TEST_F(PassengerQueues, AStoredSecondLineIsTheSecondDoorsAsItStands) {
    UseTwoDoors(30);
    TestLevel level = TestLevel().Van(kRed, -1, 0).Car(kBlue, 1, 0).Passengers({{kRed, 6}}).Line("bus_s0", "[0,1]");
    for (int i = 0; i < 4; ++i) level.Line("passenger1", std::to_string(kBlue));
    Open(level);
    EXPECT_THAT(ColorsOf(Queue(0).List), ElementsAre(kRed, kRed, kRed, kRed, kRed, kRed));
    EXPECT_THAT(ColorsOf(Queue(1).List), ElementsAre(kBlue, kBlue, kBlue, kBlue));
    Play({0, 1});
    EXPECT_EQ(State(), GameState::Win);
}

TEST_F(PassengerQueues, OneDoorMixesOnlyHalfOfEachStoredChunk) {
    const TestLevel level =
        TestLevel().Passengers({{1, 1}, {2, 1}, {1, 1}, {3, 1}, {4, 1}, {3, 1}}).Line("rule_passenger0", "[6]");
    Build(level);
    // The chunk is stored as 1 2 1 3 4 3: its first three are rearranged and its last three stand.
    // With the switch on, below, the stored order is kept whole.
    EXPECT_THAT(Front(6), ElementsAre(1, 1, 2, 3, 4, 3));

    ChangeConfig([](RemoteConfigData& config) { config.onoffDynamicDifficult = 1; });
    Build(level);
    EXPECT_THAT(Front(6), ElementsAre(1, 2, 1, 3, 4, 3));
}

TEST_F(PassengerQueues, ASortServesTheLotsInOrderAndPushesTheOldFrontColourBack) {
    Open(SixBuses());
    Play({3, 2});
    Passengers().SortQueueForAllBusOnParking();
    Colors expected(10, kPink);
    expected.insert(expected.end(), 10, kGreen);
    expected.push_back(kBlue);
    // The parked pink and green buses are served in lot order, 10 seats each. Red led the line
    // before, yet blue comes next and not red.
    EXPECT_EQ(Front(21), expected);

    RunSeconds(1.5);
    RunUntilStill();
    EXPECT_EQ(Passengers().Count(), 40);
}

TEST_F(PassengerQueues, TheSortBoosterTopsUpWithAVehicleThatIsFree) {
    Open(TestLevel().Car(kRed, 0, -1.2f).Car(kBlue, 0, 0).Car(kGreen, 1, 0));
    Play({2});
    Passengers().SortQueueForSpecificalBus();
    // Green is parked, so its four come first. Blue is free to move and goes second; red stands
    // behind blue and comes last.
    EXPECT_THAT(Front(9), ElementsAre(kGreen, kGreen, kGreen, kGreen, kBlue, kBlue, kBlue, kBlue, kRed));
}

TEST_F(PassengerQueues, SortingAtAnyMomentNeverLosesDuplicatesOrChangesAPassenger) {
    ChangeConfig([](RemoteConfigData& config) { config.onoffDynamicDifficult = 1; });
    for (const int level : {29, 30, 31}) {
        level == 29 ? SetLevel(level) : UseTwoDoors(level);
        EloManager::DictionaryEloLevel() = {{level, {level, 1000, 7}}};
        Build(SixBuses().Line("rule_passenger0", "[20,20,20]").Line("bus_s0", "[0]"));
        RunUntil([] { return Level().IsOpen(); });

        // The gaps land sorts in the walk-in, in each other's animation, and in mid-boarding.
        for (const auto& [localId, gap] : {std::pair{5, 0}, {3, 20}, {4, 40}, {0, 70}, {2, 90}, {1, 1}}) {
            // Waits for two free lots, so that the tapped vehicle leaves one open.
            RunUntil([] { return Level().FirstFreeLot() && Level().CountFreeLots() > 1; });
            Tap(localId);
            for (const auto sort :
                 {&Manager_Passenger::SortQueueForSpecificalBus, &Manager_Passenger::DynamicSort,
                  &Manager_Passenger::DynamicSortV2, &Manager_Passenger::SortQueueForAllBusOnParking}) {
                // No frame runs between the two rosters, so a boarding cannot account for a
                // difference.
                const auto before = Roster();
                (Passengers().*sort)();
                EXPECT_EQ(Roster(), before);
                RunFrames(gap);
                ExpectSeatsEqualPassengers();
            }
        }
        EXPECT_TRUE(RunUntil([] { return State() == GameState::Win; })) << "level " << level;
    }
}

TEST_F(PassengerQueues, TheDynamicSortBringsAFreeVehiclesPassengersUpUnseen) {
    // Only the yellow bus can move, and its passengers come last.
    Open(TestLevel().Bus(kRed, 0, -4.2f).Bus(kBlue, 0, -2.8f).Bus(kGreen, 0, -1.4f).Bus(kYellow, 0, 0));
    // The 18 in sight, 10 red and 8 blue, must stay as they are. The ten yellow follow, then the
    // blues that were next before.
    Colors expected = Front(18);
    expected.insert(expected.end(), 10, kYellow);
    expected.push_back(kBlue);
    Passengers().DynamicSort();
    EXPECT_EQ(Front(29), expected);
}

TEST(DynamicSort, ShownPassengersAreBalancedAgainstFreeSeats) {
    // There are two seats of 2 against one shown passenger, and a seat of 5 with none, so a 2 and
    // a 5 are added at the end.
    EXPECT_THAT(PakstowAlgorithm::ObligatedColors({1, 2, 1, 3, 1, 4}, {1, 2, 2, 3, 5}),
                ElementsAre(1, 2, 1, 3, 4, 2, 5));
}

TEST(PassengerDifficulty, KnobsFollowLevelRetriesStreakAndRating) {
    // Fields left out of a row keep their defaults. Two rows expect a shift above r, so the two
    // values cannot stand in for each other.
    const struct {
        PassengerDifficulty player;
        float r, shift;
    } cases[] = {
        {{.level = 27, .eValue = 4, .progress = 0.3f}, 0.206f, 0.206f},
        {{.level = 7, .eValue = 9}, 0.205f, 0.205f},
        {{.level = 25, .countTryagain = 3, .streak = 4, .eValue = 9}, 0.216f, 0.216f},
        {{.level = 430, .streak = -2, .eValue = 9, .progress = 1}, 0.406f, 0.406f},
        {{.level = 28, .eValue = 7, .progress = 0.6f}, 0.356f, 0.386f},
        {{.level = 21, .eValue = 8}, 0.2f, 0.228f},
        {{.level = 9000, .countTryagain = 5}, 0.15f, 0.15f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.player.DynamicDifficult().r, c.r, 1e-5) << "level " << c.player.level;
        EXPECT_NEAR(c.player.DynamicDifficult().shiftProbability, c.shift, 1e-5) << "level " << c.player.level;
    }
}

TEST(PassengerDifficulty, EveryFourthDynamicSortDigsDeeper) {
    const PassengerDifficulty player{.eValue = 3, .progress = 0.7f};
    EXPECT_THAT(player.DepthDistributions(3)[1].distribution, ElementsAre(3, 1));
    EXPECT_NEAR(player.DepthDistributions(3)[1].weight, 0.42, 1e-5);
    EXPECT_THAT(player.DepthDistributions(4)[2].distribution, ElementsAre(2, 2, 1));
}

}  // namespace
}  // namespace lanehop
