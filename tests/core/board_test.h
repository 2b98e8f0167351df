// The fixture for all that is played on a board: describe a level, open it, tap, and run until all stands still.
//
//     Open(TestLevel().Car(kRed, 0, 0).Van(kBlue, 0, -1.2f));  // the van stands behind the car
//     Play({0, 1});
//     EXPECT_EQ(State(), GameState::Win);
#pragma once

#include <gmock/gmock.h>

#include "core/board/behavior_gara.h"
#include "core/board/behavior_parking_lot.h"
#include "core/board/board_scene.h"
#include "core/board/dimensions.h"
#include "core/board/manager_level.h"
#include "core/game/level_hooks.h"
#include "core/game/manager_win_lose.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "player/player_test.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {

// Colour indexes.
inline constexpr int kBlue = 1, kBrown = 2, kGreen = 3, kPink = 5, kPurple = 6, kRed = 7, kOrange = 8, kYellow = 9;

/// Positions are in units; a heading of 90 faces the lots. Vehicles get their `localId`s from 0, as they are added.
/// Unless told otherwise, the passengers come in the order of the vehicles.
class TestLevel {
public:
    struct Group {
        int color, count;
    };

    TestLevel& Car(int color, float x, float y, int heading = 90) { return Vehicle({color, kCarSeats}, x, y, heading); }
    TestLevel& Van(int color, float x, float y, int heading = 90) { return Vehicle({color, kVanSeats}, x, y, heading); }
    TestLevel& Bus(int color, float x, float y, int heading = 90) { return Vehicle({color, kBusSeats}, x, y, heading); }

    /// Cars side by side, all with a free way.
    TestLevel& CarsInARow(const std::vector<int>& colors, float y = 0) {
        float x = -0.35f * colors.size();
        for (int color : colors) Car(color, std::exchange(x, x + 0.7f), y);
        return *this;
    }

    /// Each vehicle is a colour and a seat count. With Data_Level::CONVEYOR for a key it makes a belt.
    TestLevel& Garage(float x, float y, int heading, const std::vector<Group>& vehicles,
                      const char* key = Data_Level::GARA) {
        VehicleSource source(InFile(x), InFile(y), heading);
        for (Group vehicle : vehicles) {
            source.buses.emplace_back(vehicle.color, vehicle.count);
            seats_.push_back(vehicle);
        }
        return Line(key, source.ToString());
    }

    TestLevel& Passengers(std::vector<Group> groups) {
        passengers_ = std::move(groups);
        return *this;
    }

    TestLevel& Line(const std::string& key, std::string text) {
        level_.lsEntity[key].push_back(std::move(text));
        return *this;
    }

    operator Data_Level() const {
        Data_Level level = level_;
        auto& line = level.lsEntity[Data_Level::Indexed(Data_Level::PASSENGER)];
        for (Group group : passengers_.value_or(seats_))
            line.insert(line.end(), group.count, std::to_string(group.color));
        return level;
    }

private:
    static int InFile(float units) { return RoundToInt(units * Board::kFileUnitsPerUnit); }

    TestLevel& Vehicle(Group vehicle, float x, float y, int heading) {
        Data_Bus bus(vehicle.color, InFile(x), InFile(y), heading, vehicle.count);
        bus.localId = static_cast<int>(level_.Lines(Data_Level::BUS).size());
        seats_.push_back(vehicle);
        return Line(Data_Level::BUS, bus.ToString());
    }

    Data_Level level_;
    std::vector<Group> seats_;
    std::optional<std::vector<Group>> passengers_;
};

/// Notes what the board asks to be shown. A banner takes a second.
class RecordingPresenter : public LevelPresenter {
public:
    explicit RecordingPresenter(std::vector<std::string>& shown) : shown_(shown) {}

    void ShowAddSlotPopup() override { shown_.push_back("add slot"); }
    void ShowWinPopup(bool) override { shown_.push_back("win popup"); }
    void ShowLosePopup() override { shown_.push_back("lose popup"); }
    void ShowReviewPrompt(Action onLeave, std::string, bool lastChance) override {
        shown_.push_back(lastChance ? "last review prompt" : "review prompt");
        onLeave();
    }
    Routine ShowOutOfSpaceBanner(std::string text) override {
        shown_.push_back(text);
        co_await WaitSeconds(1);
    }

private:
    std::vector<std::string>& shown_;
};

class BoardTest : public PlayerTest {
protected:
    explicit BoardTest(int level = 2) : PlayerTest(level) {
        Scenes::Register(SceneNames::kGame, owner.Bind([this](Node& root) {
            SceneUi::AddTo(root);
            GameManager& game = BuildBoardScene(root);
            game.StartUp(Furnish(root, game));
        }));
    }
    ~BoardTest() override {
        LevelHooks::Instance() = {};
        GameManager::DictionaryMeta().clear();
    }

    /// Override it to add managers or an interface to the scene. Gives the presenter.
    virtual Handle<LevelPresenter> Furnish(Node& root, GameManager&) { return root.Add<RecordingPresenter>(shown); }

    /// Builds the level's scene; no frame has run in it yet.
    static void Build(Data_Level level) {
        Data_Level::Cache() = std::move(level);
        Scenes::Load(SceneNames::kGame);
        Scenes::ApplyChanges();
    }
    /// The same, and runs until the passengers stand waiting.
    static void Open(Data_Level level) {
        Build(std::move(level));
        ASSERT_TRUE(RunUntil([] { return Level().IsOpen(); }));
        RunUntilStill();
    }

    static Manager_Level& Level() { return *GameManager::Get<Manager_Level>(); }
    static Manager_BusMove& Moves() { return *GameManager::Get<Manager_BusMove>(); }
    static Manager_Passenger& Passengers() { return *GameManager::Get<Manager_Passenger>(); }
    static Manager_WinLose& Result() { return *GameManager::Get<Manager_WinLose>(); }
    static GameState State() { return GameManager::Instance()->GameState; }

    /// On the board. Throws if it is not.
    static Behavior_Bus& Vehicle(int localId) { return *Handle(Level().FindByLocalId(localId)); }
    /// The `localId` of the vehicle in each lot of the lot set, or kFree.
    static std::vector<int> Lots() {
        std::vector<int> lots;
        for (const auto& [id, lot] : Level().DictionaryParking)
            lots.push_back(lot->bus ? lot->bus->Data.localId : kFree);
        return lots;
    }
    static constexpr int kFree = -2;

    /// A finger on that point of the world; runs the few frames that a tap takes to act.
    static void TapAt(Vec3 point) {
        Input::PostTap(GameManager::Camera().WorldToScreen(point));
        RunFrames(4);
    }
    static void Tap(const Behavior_Bus& bus) { TapAt(bus.boxToClick->WorldCenter()); }
    static void Tap(int localId) { Tap(Vehicle(localId)); }
    /// Taps each vehicle and lets all come to rest before the next.
    static void Play(const std::vector<int>& localIds) {
        for (int localId : localIds) {
            Tap(localId);
            RunUntilStill();
        }
    }

    /// Until no vehicle or passenger has moved for half a second.
    static void RunUntilStill() {
        int quietFrames = 0;
        ASSERT_TRUE(RunUntil([&] { return (quietFrames = IsAnythingMoving() ? 0 : quietFrames + 1) > 30; }, 120));
    }

    /// The banners and popups asked for so far.
    std::vector<std::string> shown;

private:
    static bool IsAnythingMoving() {
        const auto walks = [](const auto& passenger) {
            return passenger->PassengerState != PassengerState::OnStanding;
        };
        for (const auto& [door, queue] : Passengers().Queues)
            if (std::ranges::any_of(queue.QueueSpawned, walks)) return true;
        for (const auto& [id, lot] : Level().DictionaryParking)
            if (lot->bus && std::ranges::any_of(lot->bus->PassengerByIDs.Values(), walks)) return true;
        return Moves().IsBusy() || std::ranges::any_of(Level().DictionaryGara.Values(), &Behavior_Gara::IsReleasing);
    }
};

}  // namespace lanehop
