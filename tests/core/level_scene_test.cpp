/*
 * Opens whole levels in the game scene and follows them from loading to the result. The first
 * tests cover the order in which a level's mechanics start, the editor's board and a scene without
 * a level. The next project places on the board through the camera at several screen shapes. The
 * last ones play levels to a win or a loss and compare the popups recorded in shown, where the
 * order of entries matters as much as their presence.
 */
#include "core/art/scenery.h"
#include "core/board/manager_size_field.h"
#include "core/board_test.h"
#include "core/game/manager_cache_resource.h"
#include "core/level/load_level_extensions.h"
#include "engine/render/screen.h"

namespace lanehop {
namespace {

using LevelScene = BoardTest;
using testing::ElementsAre;

// Shared by the instances of Mechanic, which the scene creates itself, so that their calls land in
// one sequence.
std::string steps;

// The letter makes each mechanic a type of its own, since GameManager looks components up by type;
// it is also the key that a level uses to name it.
template <char kName>
struct Mechanic : Component, IManagerMeta {
    std::string_view Key() const override { return key; }
    void PrepareOnAwake() override { Note("prepare"); }
    void PrepareOnAwakeAfter() override { Note("after"); }
    void Load() override { Note("load"); }
    Routine AfterLoadLevel() override { co_return Note("loaded"); }

    void Note(const char* step) {
        // The number of vehicles on the board shows whether a step ran before or after they were
        // placed.
        steps += fmt::format("{}:{}:{} ", key, step, GameManager::Get<Manager_Level>()->DictionaryBus.size());
    }
    std::string key{kName};
};

TEST_F(LevelScene, TheMechanicsThatALevelNamesRunInTheOrderOfTheTable) {
    steps.clear();  // of an earlier run in this process
    GameManager::InitDictMetaOnStart<Mechanic<'a'>, Mechanic<'b'>, Mechanic<'c'>>();
    // The level names c before a, and b not at all, so an order taken from the level would differ
    // from that of the table.
    Open(TestLevel().Line("c", "").Line("a", "").Car(kRed, 0, 0));
    // Each phase finishes for both mechanics before the next begins. Only prepare sees 0 vehicles;
    // the later steps find the car in place.
    EXPECT_EQ(steps, "a:prepare:0 c:prepare:0 a:after:1 c:after:1 a:load:1 c:load:1 a:loaded:1 c:loaded:1 ");
    EXPECT_FALSE(GameManager::Get<Mechanic<'b'>>());
}

TEST_F(LevelScene, TheEditorGetsABoardThatNeverStarts) {
    // Must be set before the level is built, because it decides whether the board starts.
    LevelHooks::Instance().isEditorEnabled = [] { return true; };
    Build(TestLevel().Garage(0, 0, 90, {{kRed, 4}}));
    // Even an explicit load adds no vehicle to the board's dictionary.
    Level().LoadBlockEverything();
    RunSeconds(2);
    EXPECT_EQ(State(), GameState::Editor);
    EXPECT_FALSE(Level().IsOpen());
    EXPECT_TRUE(Level().DictionaryBus.empty());
}

TEST_F(LevelScene, WithoutALevelTheBoardStaysEmpty) {
    Scenes::Load(SceneNames::kGame);
    RunSeconds(3);
    EXPECT_TRUE(Logged("without a level"));
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(LevelScene, TheRoadsAndTheCameraMakeRoomForTheLevel) {
    for (const glm::ivec2 screen : {glm::ivec2(768, 1024), glm::ivec2(540, 1170)}) {
        Screen::SetSize(screen.x, screen.y);
        Open(TestLevel().Car(kRed, -4.6f, 2, 0).Car(kRed, 1, -7));
        EXPECT_NEAR(Level().Right->Position().x, 5.4f, 0.02f);
        EXPECT_NEAR(Level().Bottom->Position().z, -8.6f, 0.02f);

        const auto& field = *GameManager::Get<Manager_SizeField>();
        // The tutorial camera looks at a copy of the scene set back by this distance, so a place
        // moved by it must appear at the same spot as in the main camera, within 1e-4 of the view.
        const Vec3 lift = -kForward * PakstowConstants::TUTORIAL_DISTANCE;
        for (const Node* node : {&Vehicle(0).GetNode(), &Vehicle(1).GetNode(), Level().ParkArea, Level().Bottom}) {
            const Vec2 seen = field.Camera.WorldToViewport(node->Position());
            // The outer parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            EXPECT_TRUE((Rect{{0, 0}, {1, 1}}.Contains(seen))) << node->Name();
            EXPECT_LT(glm::distance(seen, Vec2(field.Camera_Tut.WorldToViewport(node->Position() + lift))), 1e-4f);
        }
    }
}

TEST_F(LevelScene, TheStationTheQueueTheLotsAndTheBoardAreInViewAtEveryShape) {
    const glm::ivec2 screens[] = {{540, 1170}, {1080, 2520}, {768, 1024}, {1200, 800}, {1920, 1080}};
    for (const glm::ivec2 screen : screens) {
        Screen::SetSize(screen.x, screen.y);
        // Vehicles out at the corners of the field, so that the walls go as far out as they can.
        Open(TestLevel().Car(kRed, -4.6f, 2.1f, 0).Bus(kBlue, 4.4f, -6.9f, 90).Car(kGreen, 0, 0));
        const Camera& camera = GameManager::Get<Manager_SizeField>()->Camera;
        const Node& queue = *Level().PassengerStart;
        const std::vector<Vec3>& path = Passengers().Queues.at(0).LsPosition;

        // The path is local to the queue's node, hence ToWorld. It runs from the head of the queue
        // at its front to the door at its back.
        std::vector<std::pair<std::string, Vec3>> marks{
            {"the terminal's roof", StationTop()},
            {"the door", queue.ToWorld(path.back())},
            {"the head of the queue", queue.ToWorld(path.front())},
            {"the bottom road's kerb", Level().Bottom->Position() - kForward * RoadModel::kOuterReach}};
        for (int i = 0; i < 3; ++i) marks.emplace_back(fmt::format("vehicle {}", i), Vehicle(i).GetNode().Position());
        // The VIP lot is not reached through ParkArea's children and is added by hand. Each lot is
        // then tested at both ends, half a unit either way from its middle, as a visible centre
        // could still have a cut edge.
        std::vector<const Node*> lots{&Level().VipParkingLot->GetNode()};
        for (int i = 0; i < Level().ParkArea->ChildCount(); ++i) lots.push_back(&Level().ParkArea->Child(i));
        for (const Node* lot : lots)
            for (const float end : {-1.f, 1.f})
                marks.emplace_back(fmt::format("the lot at x {}", lot->Position().x),
                                   lot->Position() + kForward * (end * 0.5f));

        const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
        for (const auto& [name, place] : marks)
            EXPECT_TRUE((Rect{{0, 0}, {1, 1}}.Contains(Vec2(camera.WorldToViewport(place)))))
                << name << " at " << shape;
        // The scenery fills the view, however wide.
        EXPECT_GT(camera.ViewportToGround({0, 0}).x, -kSceneryReach) << shape;
        // Opposite corners of the view are traced to the ground, and their x must fall within the
        // reach of the scenery on the left and on the right.
        EXPECT_LT(camera.ViewportToGround({1, 1}).x, kSceneryReach) << shape;
    }
}

TEST_F(LevelScene, TheTutorialLevelIsWonInItsTapOrderWithNothingBlocked) {
    // GetTextLevel is called without a number below and reads the current level, so this comes
    // first.
    SetLevel(1);
    Open(Data_Level::Parse(LoadLevelExtensions::GetTextLevel().value(), "level 1").value());
    // The first four are tapped in the tutorial's order. Vehicles with higher ids follow in the
    // order the board lists them, which is possible because none is blocked.
    std::vector<int> order{2, 1, 0, 3};
    for (const Behavior_Bus* bus : Level().DictionaryBus.Values()) {
        EXPECT_FALSE(bus->BlockedBy);
        if (bus->Data.localId > 3) order.push_back(bus->Data.localId);
    }
    Play(order);
    EXPECT_EQ(State(), GameState::Win);
}

// ---- Winning and losing ----

TEST_F(LevelScene, AWinIsRecordedOnceWhenTheLastVehicleHasGone) {
    LevelHooks::Instance().isX2GoldDay = [] { return true; };
    // Read before the win, which moves the current level on.
    const int gold = Player().CurrentGoldWinGame();
    Open(TestLevel().CarsInARow({kRed, kBlue}));
    // The second car is sent off first and the other follows at once. With both under way the win
    // popup must still appear exactly once.
    Tap(1);
    Play({0});
    EXPECT_THAT(shown, ElementsAre("win popup"));
    EXPECT_EQ(GameContext::LevelCurrent(), 3);
    EXPECT_EQ(GameManager::Get<Manager_CacheResource>()->GoldCollectCache, 2 * gold);
}

TEST_F(LevelScene, SomeWinsAskForAReviewFirst) {
    const struct {
        int nextLevel, answer, answeredAt;
        std::string first;
    } cases[] = {{5, 0, 1, "review prompt"}, {6, 0, 1, "win popup"},           {23, 0, 1, "last review prompt"},
                 {9, 2, 1, "win popup"},     {35, 1, 9, "last review prompt"}, {39, 1, 13, "win popup"}};
    Open(TestLevel().Car(kRed, 0, 0));
    // The cases share one board and call the check directly, so the level, the earlier answer and
    // the recorded popups are set anew each time.
    for (const auto& c : cases) {
        SetLevel(c.nextLevel);
        GameContext::SetRateApp(c.answer);
        GameContext::SetLevelNotGood(c.answeredAt);
        shown.clear();
        Result().CheckRateApp();
        EXPECT_EQ(shown.at(0), c.first) << c.nextLevel;
        // The win popup comes last in every case; without a prompt it is also the first entry.
        EXPECT_EQ(shown.back(), "win popup");
    }
}

// The four blue passengers stand in front of 16 red ones, so the four red cars take the lots and
// cannot fill until the queue is sorted. The blue car is left without a lot.
TestLevel FourWrongCarsAndARightOne() {
    return TestLevel().CarsInARow({kRed, kRed, kRed, kRed, kBlue}).Passengers({{kBlue, 4}, {kRed, 16}});
}

TEST_F(LevelScene, TheLastLotBlinksThenSpaceRunsOutAndAReviveGoesOn) {
    Open(FourWrongCarsAndARightOne());
    Play({0, 1});
    const SpriteRenderer& warning = *Level().DictionaryParking.rbegin()->second->Model().warning;
    EXPECT_EQ(warning.color.a, 0);
    Tap(2);
    // Two cars leave the warning dark; the third, which leaves one lot, makes it blink.
    EXPECT_TRUE(RunUntil([&] { return warning.color.a > 0.9f; }, 3));

    Tap(3);
    // Asked while the fourth car is on its way, the queue must not declare a loss yet. That comes
    // once the car has parked and nobody can board.
    Passengers().Dequeue();
    EXPECT_EQ(State(), GameState::Playing) << "a vehicle is still driving in";
    RunSeconds(4);
    EXPECT_EQ(State(), GameState::Lose);
    EXPECT_THAT(shown, ElementsAre("Out of space", "lose popup"));
    EXPECT_EQ(warning.color.a, 0);

    Result().ForceChangeGameState(GameState::Playing);
    // Sorting brings forward passengers for the parked red cars. They fill and leave, and only
    // then does the blue car have a lot to drive to.
    Passengers().SortQueueForAllBusOnParking();
    RunUntilStill();
    Play({4});
    EXPECT_EQ(State(), GameState::Win);
}

TEST_F(LevelScene, AnOfferTakesThePlaceOfTheLosePopup) {
    // The hook returns an action, and it is this second function that stands in for the lose
    // popup. The game stays in Playing while the offer is made.
    LevelHooks::Instance().outOfSpaceFlow =
        owner.Bind([this]() -> Action { return owner.Bind([this] { shown.push_back("offer"); }); });
    Open(FourWrongCarsAndARightOne());
    Result().ShowNotifyTimeOut();
    RunSeconds(3);
    EXPECT_THAT(shown, ElementsAre("Out of Time", "offer"));
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(GameManager::Instance()->OutOfSpaceCount, 1);
}

TEST_F(LevelScene, ATimeOutAddsNoPopupToALevelThatEndedMeanwhile) {
    Open(TestLevel().Car(kRed, 0, 0));
    // Reports the time-out at the moment the last car fills, so that it overlaps with the win.
    Moves().CallbackAfterGetCarFull.Add([] { Result().ShowNotifyTimeOut(); });
    Play({0});
    RunSeconds(3);
    // Other entries may be present, such as the time-out notice, so only the win popup and the
    // absence of the lose popup are checked.
    EXPECT_THAT(shown, testing::AllOf(testing::Contains("win popup"), testing::Not(testing::Contains("lose popup"))));
}

}  // namespace
}  // namespace lanehop
