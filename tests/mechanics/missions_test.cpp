/*
 * Tests the timed emergency vehicles, the VIP vehicle and the surprise mission, both together and
 * across losses, revives and retries. Banners replaces the mission display and keeps the last
 * countdown, the open targets and the number of rewards for the tests to read. The surprise
 * mission takes its rows from a static sheet, which a test fills before it opens a level, because
 * the data is loaded when the level is built. The last tests call the target choosing functions
 * directly, without a level.
 */
#include "core/board_test.h"
#include "engine/base/random.h"
#include "mechanics/missions/manager_bus_time_mission.h"
#include "mechanics/missions/manager_bus_vip.h"
#include "mechanics/missions/manager_surprise_mission.h"
#include "mechanics/missions/mission_presenter.h"

namespace lanehop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Banners : MissionPresenter {
    void SetCountdown(int seconds) override { countdown = seconds; }
    void HideCountdown() override { countdown.reset(); }
    void ShowMission(const MissionTargets& targets, int) override { mission = targets; }
    void SetMissionTargets(const MissionTargets& targets) override { mission = targets; }
    void HideMission() override { mission.clear(); }
    // The comma counts the reward and then returns an empty routine, so there is nothing to wait
    // for.
    Routine FloatMissionReward(std::shared_ptr<IReward>) override { return ++rewards, Routine(); }

    std::optional<int> countdown;
    MissionTargets mission;
    int rewards = 0;
};

class Missions : public BoardTest {
protected:
    Missions() {
        GameManager::InitDictMetaOnStart<Manager_BusTimeMission, Manager_BusVIP>();
        // Runs for every level built, so each Open() picks up the sheet as it is at that moment.
        LevelHooks::Instance().onLevelBuilt.Add([] { GameManager::Get<Manager_SurpriseMission>()->LoadData(); });
    }
    // The sheet is static and would otherwise carry its rows into later tests.
    ~Missions() override { SupriseMissionSheet::SetDictionary({}); }

    Handle<LevelPresenter> Furnish(Node& root, GameManager& game) override {
        banners = &game.GetNode().Add<Banners>();
        game.GetNode().Add<Manager_SurpriseMission>();
        return BoardTest::Furnish(root, game);
    }

    static TestLevel WithAmbulance() {
        return TestLevel().Van(kRed, -1, 0).Line(Data_Level::TIME_MISSION_BUS, "[0,0,1,2,3,4,5]");
    }
    static void Seconds(int seconds) { RunFrames(seconds * 60); }
    static int Gold() { return GameContext::WrapperLevel().Data().gold; }
    static int Waiting(int color) {
        return std::ranges::count(Passengers().Queues.at(0).List, color, &Data_Passenger::color);
    }

    Banners* banners = nullptr;
};

TEST_F(Missions, EmergencyAndVipVehiclesShareALevelAndTheVipPays) {
    // Each line names a vehicle and then one queue position per seat, counted in the order the
    // vehicles were added: the van has 0 to 5, the car 6 to 9 and the bus 10 to 19.
    Open(WithAmbulance()
             .Car(kRed, 0, 0)
             .Bus(kBlue, 1, 0)
             .Line(Data_Level::VIP_BUS, "[1,6,7,8,9]")
             .Line(Data_Level::TIME_MISSION_BUS, "[2,10,11,12,13,14,15,16,17,18,19]"));
    EXPECT_THAT((std::array{Vehicle(0).Data.color, Vehicle(1).Data.color, Vehicle(2).Data.color}),
                ElementsAre(kAmbulanceColor, kVipColor, kFireTruckColor));
    EXPECT_TRUE(banners->countdown);

    std::vector<int> paid;
    // The gold is captured before play starts, so the entry is what had been earned by the moment
    // the VIP vehicle filled up. A second call for it would add a second entry and fail the test.
    Moves().CallbackGetCarFull.Add(owner.Bind([&, gold = Gold()](Behavior_Bus& bus) {
        if (bus.Data.color == kVipColor) paid.push_back(Gold() - gold);
    }));
    Play({0, 1, 2});
    EXPECT_THAT(paid, ElementsAre(20));
    EXPECT_FALSE(banners->countdown);
    EXPECT_EQ(State(), GameState::Win);
}

TEST_F(Missions, PreparedAgainAsTheEditorDoesTheyStillPickEachVehiclesModelOnce) {
    Open(WithAmbulance().Car(kBlue, 0, 0));
    const auto model = [](int localId, int seats) {
        Data_Bus record;
        record.localId = localId;
        record.weight = seats;
        return Level().BusPrefab(record).Name();
    };
    const std::string ambulance = model(0, 6), car = model(1, 4);
    // Repeats the preparation on a level that is already open; the model names must come out as
    // before.
    Level().LoadPrepareMeta();
    Level().LoadPrepareMetaAfter();
    EXPECT_EQ(model(0, 6), ambulance);
    EXPECT_EQ(model(1, 4), car) << "outside the groups, the board's own pick";
    EXPECT_NE(ambulance, car);
}

TEST_F(Missions, TheCountdownStandsDuringALossResumesAfterAReviveAndRunsOut) {
    // Six red passengers lead the queue, and only the blue cars are tapped. They fill the four
    // lots with nobody to board them, and the ambulance still stands on the field with its
    // countdown open.
    Open(WithAmbulance().CarsInARow({kBlue, kBlue, kBlue, kBlue}, 1.5f).Passengers({{kRed, 6}, {kBlue, 16}}));
    const auto stopped = [&] { return State() == GameState::Lose; };
    for (Behavior_Bus* bus : Level().DictionaryBus.Values())
        if (bus->Data.color == kBlue) Tap(*bus);
    ASSERT_TRUE(RunUntil(stopped));
    const int left = banners->countdown.value();
    Seconds(40);
    EXPECT_EQ(banners->countdown, left);

    // Forgets what the loss displayed, so that the list holds only what comes up after the revive.
    shown.clear();
    Result().ForceChangeGameState(GameState::Playing);
    Seconds(left);
    EXPECT_THAT(shown, IsEmpty());
    Seconds(4);
    EXPECT_THAT(shown, ElementsAre("Out of Time", "lose popup"));
}

TEST_F(Missions, ASortNeitherMakesNorUnmakesVipPassengers) {
    // Four buses of ten seats take queue positions 0 to 39, so 40 to 43 belong to car 4, the VIP.
    // Car 5 is plain red, and sorting for it must bring up its own four passengers and leave the
    // VIP ones as they are.
    TestLevel level = TestLevel().Bus(kBlue, -2, 0).Bus(kBlue, -1, 0).Bus(kBlue, 0, 0).Bus(kBlue, 2, 0);
    Open(level.Car(kRed, 1, 0).Car(kRed, 1, 1.5f).Line(Data_Level::VIP_BUS, "[4,40,41,42,43]"));
    Passengers().SortQueue({&Vehicle(5)});
    Seconds(2);
    EXPECT_EQ(Passengers().Queues.at(0).Front()->Data.color, kRed);
    EXPECT_EQ(Waiting(kVipColor), 4);
    EXPECT_EQ(Waiting(kRed), 4);
}

TEST_F(Missions, ARetryHasNoExtrasAndItsWinBringsThemBack) {
    const SupriseMissionSheet row{.cooldown = 30, .requireAmount = 3};
    SupriseMissionSheet::SetDictionary({{2, row}, {3, row}});
    // The first round is left unfinished, which makes the second a retry without VIP colour or
    // mission. Winning that one lets the third have both again.
    for (const bool retry : {false, true, false}) {
        Open(TestLevel().Car(kRed, 0, 0).Line(Data_Level::VIP_BUS, "[0,0,1,2,3]"));
        Seconds(15);
        EXPECT_EQ(Vehicle(0).Data.color, retry ? kRed : kVipColor);
        EXPECT_EQ(banners->mission.empty(), retry);
        if (retry) Play({0});
    }
}

TEST_F(Missions, ASurpriseMissionCountsOnlyWhileItShowsAndPaysOnce) {
    for (const bool inTime : {true, false}) {
        // Set anew in each round, since the row is keyed by the level that is current at that
        // time.
        SupriseMissionSheet::SetDictionary(
            {{GameContext::LevelCurrent(),
              {.cooldown = 30, .vehicleTypeAmount = 1, .colorAmount = 1, .requireAmount = 2}}});
        Open(TestLevel().CarsInARow({kRed, kBlue, kRed, kRed, kRed}));
        Play({0});
        ASSERT_TRUE(RunUntil([&] { return !banners->mission.empty(); }, 20));
        Play({1, 2});
        // Two red cars were asked for. Car 0 left before the mission showed and the blue car 1
        // does not match, so only car 2 has counted and one is left.
        EXPECT_EQ(banners->mission, (MissionTargets{{{kCarSeats, kRed}, 1}}));
        // One second longer than the 30 of the row, so the mission has ended before the last red
        // cars leave.
        if (!inTime) Seconds(31);
        Play({3, 4});
        EXPECT_EQ(banners->rewards, inTime ? 1 : 0);
        EXPECT_TRUE(banners->mission.empty());
    }
}

TEST(MissionTargets, EveryShareIsAtLeastOneAndWithinItsCount) {
    // The third target has only two vehicles, so a share must respect both that cap and the total
    // of 6; one each for the four targets leaves two to hand out.
    const MissionTargets counts{{{.color = 1}, 10}, {{.color = 2}, 10}, {{.color = 3}, 2}, {{.color = 4}, 10}};
    for (int seed = 0; seed < 50; ++seed) {
        SeedRandom(seed);
        const MissionTargets shares = GenerateRandomRequire(counts, 6);
        EXPECT_LE(SumOf(shares), 6);
        for (const auto& [target, count] : counts) {
            EXPECT_GE(shares.at(target), 1);
            EXPECT_LE(shares.at(target), count);
        }
    }
}

TEST(MissionTargets, ARowThatAsksForMoreThanTheBoardHoldsGetsWhatThereIs) {
    std::vector<Data_Bus> board;
    for (const int color : {kBlue, kRed, kRed, kVipColor, kVipColor, kVipColor})
        board.emplace_back(color, 0, 0, 0, kCarSeats);
    board.emplace_back(kGreen, 0, 0, 0, kBusSeats);
    // Three types are asked for but the board has only cars and one bus. Among the cars, red with
    // two beats blue with one, and the three VIP cars are passed over. The targets add up to 3,
    // not 9.
    EXPECT_EQ(ChooseVehicleTargets({.vehicleTypeAmount = 3, .colorAmount = 1, .requireAmount = 9}, board),
              (MissionTargets{{{kBusSeats, kGreen}, 1}, {{kCarSeats, kRed}, 2}}));
}

}  // namespace
}  // namespace lanehop
