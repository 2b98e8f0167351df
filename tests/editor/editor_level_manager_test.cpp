/*
 * Runs the level editor in its scene: tests put level files in place, load them, act through
 * editor methods or posted input, and compare the editor's lists, the board and the files written
 * by a save. The same vehicle exists as a board object in DictionaryBus, as a record in
 * Editor().buses and as a line in a file, and the tests check where these agree and where they may
 * differ. A board id and a local id are different numbers: hidden vehicles are listed by local id,
 * locks are looked up by board id, and a save writes the board ids as the new local ids.
 */
#include "core/game/resource_game.h"
#include "editor/editor_test.h"
#include "editor/tools/editor_commands.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/ui/inspection.h"
#include "player/progress/wrapper_level.h"

namespace lanehop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the records, so ElementsAre on the result checks their order as well as their
// ids.
std::vector<int> LocalIds(const std::vector<Data_Bus>& buses) {
    std::vector<int> ids;
    for (const Data_Bus& bus : buses) ids.push_back(bus.localId);
    return ids;
}

/// Three cars, the second hidden and the third locked for 3 moves.
Data_Level ThreeCars() {
    // Cars get their local ids in the order they are added, so "[1]" hides the blue one and the
    // key 2 locks the green one.
    return TestLevel()
        .Car(kRed, -1, 0)
        .Car(kBlue, 0, 0)
        .Car(kGreen, 1, 0)
        .Line(Data_Level::HIDE_COLOR_BUS, "[1]")
        .Line(Data_Level::LOCK_BUS, R"({"2":3})");
}

TEST_F(EditorTest, ABuiltInLevelLoadsBeforeAnEditedOneWithItsHiddenAndLockedVehiclesAndItsPassengers) {
    PutBuiltIn("7", ThreeCars());
    // The conversion is spelled out because ToString belongs to Data_Level, and C++ does not
    // convert an object implicitly to call a member on it. This edited level has one car, so the
    // three found below prove that the built-in file won.
    PutEdited("7", TestLevel().Car(kRed, 0, 0).operator Data_Level().ToString());
    Load("7");

    EXPECT_EQ(Editor().EditorState, StateEditor::Normal);
    EXPECT_THAT(LocalIds(Editor().buses), ElementsAre(0, 1, 2));
    EXPECT_THAT(Editor().HidingBusLocalIDs(), ElementsAre(1));
    ASSERT_EQ(Editor().LockedBusLocalIDs().size(), 1u);
    // The key is the vehicle's board id and the value is the number of moves left on its lock.
    EXPECT_EQ(*Editor().LockedBusLocalIDs().Find(Vehicle(2).Data.id), 3);
    EXPECT_EQ(Editor().passengerColorQueue.size(), 12u);
    EXPECT_EQ(Editor().passengerColorQueue.front(), kRed);
    EXPECT_TRUE(Vehicle(1).isHideColor()) << "the mechanics come on the board after the vehicles";
    EXPECT_EQ(Player().CurrentLevelTest(), "7");
    EXPECT_EQ(GameContext::LevelCurrent(), 7);
    EXPECT_TRUE(Data_Level::Cache().has_value());
}

TEST_F(EditorTest, AMissingLevelLeavesAnEmptyBoardToBuildOn) {
    PutBuiltIn("7", ThreeCars());
    // Level 7 goes first so that there are hidden, locked and passenger entries which the empty
    // level has to clear.
    Load("7");
    Load("8");
    EXPECT_EQ(Message(), "Tạo một level rỗng do không tồn tại level này");
    EXPECT_TRUE(Level().DictionaryBus.empty());
    EXPECT_THAT(Editor().buses, IsEmpty());
    // Nothing of level 7 goes into the file of 8.
    EXPECT_THAT(Editor().HidingBusLocalIDs(), IsEmpty());
    EXPECT_TRUE(Editor().LockedBusLocalIDs().empty());
    EXPECT_THAT(Editor().passengerColorQueue, IsEmpty());
    EXPECT_THAT(Editor().conveyorBelts, IsEmpty());
}

TEST_F(EditorTest, ASaveRenumbersTheEditorsHiddenListAndTheTreeOfTheVehiclesAsLoaded) {
    // Local ids 4, 8 and 6 become the ids 0, 1 and 2 of the board; the file's tree names them by local id only.
    PutBuiltIn("7", TestLevel()
                        .Line(Data_Level::BUS, "7_-1000_0_90_4_4")
                        .Line(Data_Level::BUS, "1_0_0_90_4_8")
                        .Line(Data_Level::BUS, "3_1000_0_90_4_6")
                        .Line(Data_Level::HIDE_COLOR_BUS, "[8,6]"));
    // Each element carries id 0, so matching by id would tie them all to the same vehicle; only
    // localId tells them apart. The doubled braces are how fmt prints a single one.
    const auto element = [](int color, int localId) {
        return fmt::format(R"({{"$type":"Data_Bus, LaneHop","color":{},"weight":4,"localId":{},"id":0}})", color,
                           localId);
    };
    // A garage's car has no local id, and the id it was saved with is the first vehicle's on this board.
    const std::string garageCar = R"({"$type":"Data_Bus, LaneHop","color":5,"weight":6,"id":0})";
    // The tree lists 6 before 8 while the level has 8 before 6, so a match by position would fail
    // as well.
    ASSERT_TRUE(EditorFiles::WriteReplacing(
        EditorFiles::GroupPath("Original", "7"),
        fmt::format(R"({{"Children":[{},{},{}]}})", element(3, 6), element(1, 8), garageCar)));
    Load("7");
    ASSERT_TRUE(Editor().busGroupTree && Editor().busGroupTree->Tree);
    const auto& loaded = Editor().busGroupTree->Tree->Children;
    // Loading replaces the stored id 0 by the board id of the vehicle with the same local id. The
    // garage's car gets a negative id, so that a later lookup by id cannot take it for the first
    // vehicle.
    EXPECT_EQ(std::get<Data_Bus>(loaded[0]).id, Vehicle(6).Data.id);
    EXPECT_EQ(std::get<Data_Bus>(loaded[1]).id, Vehicle(8).Data.id);
    EXPECT_LT(std::get<Data_Bus>(loaded[2]).id, 0) << "no board record's";

    // The board's question marks come and go with its mechanics; the file holds the editor's list.
    Vehicle(8).ShowColor();
    Vehicle(4).HideColor();
    Save("7");
    const Data_Level saved = *Data_Level::Parse(*Files::Read(EditorFiles::EditedLevelPath("7")), "saved");
    EXPECT_THAT(LocalIds(saved.Records<Data_Bus>(Data_Level::BUS)), ElementsAre(0, 1, 2));
    // The list [8,6] becomes [1,2], as 8 is now 1 and 6 is now 2. Had the save read the marks on
    // the board, where 4 is hidden and 8 shown, it would hold 0 and 2.
    EXPECT_THAT(saved.IntList(Data_Level::HIDE_COLOR_BUS), ElementsAre(1, 2));
    EXPECT_THAT(Editor().HidingBusLocalIDs(), ElementsAre(1, 2));
    Data_BusGroupTree tree;
    ASSERT_TRUE(tree.Read(*Files::Read(EditorFiles::GroupPath("Original", "7"))));
    ASSERT_EQ(tree.Tree->Children.size(), 3u);
    // The tree keeps its own order, so its first child, once local id 6, is now 2, and its second,
    // once 8, is now 1.
    EXPECT_EQ(std::get<Data_Bus>(tree.Tree->Children[0]).localId, 2);
    EXPECT_EQ(std::get<Data_Bus>(tree.Tree->Children[1]).localId, 1);
    const auto& car = std::get<Data_Bus>(tree.Tree->Children[2]);
    EXPECT_EQ(std::tie(car.color, car.weight, car.localId), std::tuple(5, 6, -1)) << "not overwritten by a vehicle";
}

TEST_F(EditorTest, AVehicleAddedAfterADeletionTakesALocalIdThatNoOtherHas) {
    PutBuiltIn("7", ThreeCars());
    Load("7");
    // Two vehicles remain, with local ids 1 and 2. Numbering the new one by the count would give 2
    // again; it has to get 3.
    Editor().Remove(Vehicle(0));
    // Spawn puts the vehicle on the board only; Add is what enters it in the editor's records. The
    // coordinates are thousandths of a unit, so this spot is clear of the three cars.
    Behavior_Bus& added = Level().Spawn(Data_Bus(kPink, 3000, 3000, 0, 4));
    RunFrames(1);
    Editor().Add(added);
    ASSERT_EQ(Editor().buses.size(), 3u);
    EXPECT_THAT(LocalIds(Editor().buses), ElementsAre(1, 2, 3));
}

TEST_F(EditorTest, ANameThatCannotBeALevelOrALevelThatCannotBeReadChangesNothing) {
    PutBuiltIn("7", ThreeCars());
    // Level 9 has a file, so loading it gets as far as the bad vehicle line instead of starting an
    // empty board as for a missing level.
    PutEdited("9", "{\"lsEntity\":{\"bus\":[\"not a vehicle\"]}}");
    Load("7");
    for (const std::string name : {"abc", "../7", "9"}) {
        Load(name);
        EXPECT_FALSE(Message().empty()) << name;
        // Closed in each round, so that the next check cannot pass on the message of the name
        // before.
        CloseMessage();
        EXPECT_EQ(Level().DictionaryBus.size(), 3u) << name;
        EXPECT_EQ(Editor().buses.size(), 3u) << name;
        EXPECT_EQ(GameContext::LevelCurrent(), 7) << name;
    }
}

TEST_F(EditorTest, ASavedLevelHoldsItsVehiclesByTheirIdsAndDropsThoseOffTheBoard) {
    PutBuiltIn("7", ThreeCars());
    Load("7");
    // Moves the first vehicle off the left side of the board without telling the editor; the save
    // itself has to notice.
    Vehicle(0).GetNode().SetLocalPosition({-5.2f, 0, 0});
    Editor().AddLockedBus(Vehicle(0).Data.id, 2);  // dropped with its vehicle
    Save("7");
    EXPECT_EQ(Message(), "Đã lưu level");

    const Data_Level saved = *Data_Level::Parse(*Files::Read(EditorFiles::EditedLevelPath("7")), "saved");
    EXPECT_THAT(saved.lsEntity.Keys(), ElementsAre("bus", "passenger0", "hide_color_bus", "lock_bus"));
    const std::vector<Data_Bus> buses = saved.Records<Data_Bus>(Data_Level::BUS);
    ASSERT_EQ(buses.size(), 2u);
    EXPECT_EQ(buses[0].localId, Vehicle(1).Data.id);
    EXPECT_EQ(buses[1].localId, Vehicle(2).Data.id);
    EXPECT_THAT(saved.IntList(Data_Level::HIDE_COLOR_BUS), ElementsAre(Vehicle(1).Data.id));
    // The lock of 2 moves added above is gone with its vehicle, and the loaded lock keeps its 3
    // moves under the remaining vehicle's id.
    EXPECT_EQ(saved.Lines(Data_Level::LOCK_BUS)[0], fmt::format(R"({{"{}":3}})", Vehicle(2).Data.id));
    EXPECT_THAT(LocalIds(Editor().buses), ElementsAre(Vehicle(1).Data.id, Vehicle(2).Data.id));
}

TEST_F(EditorTest, TheGroupTreeIsWrittenInTheStoredFormOfItsLevelAndComesBackWithIt) {
    for (const std::string name : {"130", "131"}) {
        PutBuiltIn(name, TestLevel().Car(kRed, 0, 0));
        Load(name);
        Save(name);
        CloseMessage();
        const std::string stored = *Files::Read(EditorFiles::GroupPath("Original", name));
        // Compares two truths: the stored text is plain JSON exactly when the level is 130. Level
        // 131 is stored in another form, which Decompress turns back into the same tree; for 130
        // it returns the text as it is.
        EXPECT_EQ(stored == R"({"Children":[]})", name == "130") << stored;
        EXPECT_EQ(LoadLevelExtensions::Decompress(name, stored), R"({"Children":[]})");
    }

    const Json tree = Json::Parse(R"({"Children":[{"$type":"Data_Bus, LaneHop","color":3,"weight":4,"id":0}]})");
    ASSERT_TRUE(EditorFiles::WriteReplacing(EditorFiles::GroupPath("Original", "130"), tree.Dump()));
    Load("130");
    ASSERT_TRUE(Editor().busGroupTree && Editor().busGroupTree->Tree);
    EXPECT_EQ(Editor().busGroupTree->Tree->Children.size(), 1u);

    // A tree that is none loads the level without one.
    for (const std::string text : {R"({"Children":[{"$type":"Data_Gara, LaneHop"}]})", "[", R"({"Children":7})"}) {
        // The three texts fail in different ways: a garage element without its data, broken JSON,
        // and Children that is no list.
        ASSERT_TRUE(EditorFiles::WriteReplacing(EditorFiles::GroupPath("Original", "130"), text));
        Load("130");
        EXPECT_FALSE(Editor().busGroupTree) << text;
        EXPECT_EQ(Editor().buses.size(), 1u) << text;
        // With no tree loaded from a file that could not be read, the save must not write an empty
        // one over it.
        Save("130");
        CloseMessage();
        EXPECT_EQ(Files::Read(EditorFiles::GroupPath("Original", "130")), text) << "kept for the designer to mend";
    }
}

TEST_F(EditorTest, AnEditedLevelLoadsAsItWasSaved) {
    PutBuiltIn("140", ThreeCars());
    Load("140");
    Save("140");
    CloseMessage();
    // A built-in level is loaded before an edited one, so the built-in file has to go for the load
    // to reach the saved copy.
    std::filesystem::remove(LoadLevelExtensions::LocalLevelPath("Original", "140"));
    Load("140");
    EXPECT_THAT(LocalIds(Editor().buses), ElementsAre(0, 1, 2));
    EXPECT_EQ(Editor().HidingBusLocalIDs().size(), 1u);
    EXPECT_EQ(Editor().LockedBusLocalIDs().size(), 1u);
}

TEST_F(EditorTest, EachPressInTheRemoveModeRemovesOneMoreObjectUntilTheModeIsLeft) {
    PutBuiltIn("7", ThreeCars());
    Load("7");
    // This button switches the mode on and, pressed again further down, off. A press on a vehicle
    // in between leaves the mode on.
    Editor().OnClickRemove();
    EXPECT_EQ(Editor().Pointer, EditorPointer::Remove);
    PressAt(Vehicle(0).boxToClick->WorldCenter());
    PressAt(Vehicle(2).boxToClick->WorldCenter());
    EXPECT_EQ(Editor().EditorState, StateEditor::OnChosenRemove);
    EXPECT_THAT(LocalIds(Editor().buses), ElementsAre(1));
    Editor().OnClickRemove();
    // The mode is off by now, so this press leaves the last vehicle on the board.
    PressAt(Vehicle(1).boxToClick->WorldCenter());
    EXPECT_EQ(Editor().EditorState, StateEditor::Normal);
    EXPECT_EQ(Editor().Pointer, EditorPointer::Default);
    EXPECT_EQ(Level().DictionaryBus.size(), 1u);
}

TEST_F(EditorTest, ANewGarageFollowsThePointerUntilAPressPutsItDown) {
    // The angle comes from this text field, for garages and, further down, for conveyor belts too.
    Editor().rotateGara->SetText("90");
    Editor().GenerateGara();
    EXPECT_EQ(Editor().EditorState, StateEditor::OnDragAdd);
    // Pressed again, the garage goes back, and the next press only ends the placing.
    Editor().GenerateGara();
    // behaviorTemp is the object that follows the pointer. It is gone here while the state is
    // still OnDragAdd, which is why one more press is needed to get back to Normal and why that
    // press places nothing.
    EXPECT_FALSE(Editor().behaviorTemp);
    EXPECT_EQ(Editor().EditorState, StateEditor::OnDragAdd);
    PressAt({0, 0, 0});
    EXPECT_EQ(Editor().EditorState, StateEditor::Normal);
    EXPECT_THAT(Editor().garas, IsEmpty());

    Editor().GenerateGara();
    const Vec3 spot = Level().BusArea->Position() + Vec3(1, 0, -2);
    PressAt(spot);
    EXPECT_EQ(Editor().EditorState, StateEditor::Normal);
    ASSERT_EQ(Editor().garas.size(), 1u);
    EXPECT_EQ(Editor().garas[0].r, 90);
    // The spot lies one unit to the right of the bus area, which is 1000 in the record; the
    // pointer may miss that by up to 60.
    EXPECT_NEAR(Editor().garas[0].x, 1000, 60);

    // Escape sends a new belt back, and the board is as it was.
    Editor().GenerateConveyorBelt();
    ASSERT_EQ(Editor().EditorState, StateEditor::OnDragAdd);
    Input::Post(Input::KeyEvent{Key::Back});
    RunFrames(2);
    Input::Post(Input::KeyEvent{Key::Back, true});
    RunFrames(2);
    EXPECT_EQ(Editor().EditorState, StateEditor::Normal);
    EXPECT_FALSE(Editor().behaviorTemp);
    EXPECT_THAT(Editor().conveyorBelts, IsEmpty());
    // Only the belt was dropped; the garage placed before it stays.
    EXPECT_EQ(Editor().garas.size(), 1u);

    Editor().rotateGara->SetText("");
    Editor().GenerateConveyorBelt();
    EXPECT_EQ(Editor().EditorState, StateEditor::Normal) << "no belt without a whole number for its angle";
}

TEST_F(EditorTest, AVehicleDroppedOnAGarageQueuesInItAndOneDroppedOnAnotherIsNoPartOfTheLevel) {
    PutBuiltIn("7", TestLevel().Car(kRed, 0, 0).Garage(2, -3, 90, {{kBlue, 4}}));
    Load("7");
    // Stands exactly on the garage, whose 2 and -3 units are 2000 and -3000 here; the next one
    // stands on the red car.
    Behavior_Bus& onGarage = Level().Spawn(Data_Bus(kYellow, 2000, -3000, 90, 6));
    Behavior_Bus& onCar = Level().Spawn(Data_Bus(kPink, 0, 0, 90, 4));
    RunFrames(1);
    Editor().Add(onGarage);
    Editor().Add(onCar);
    RunFrames(1);

    ASSERT_EQ(Editor().garas.size(), 1u);
    // After position and angle come the queued cars as colour and weight: 1.4 is the blue car from
    // the file, and 9.6 the yellow one now queued behind it.
    EXPECT_EQ(Editor().garas[0].ToString(), "2000_-3000_90_1.4_9.6");
    EXPECT_FALSE(onGarage.GetNode().IsActiveInScene());
    // Only the red car is a record of the level. The pink one was refused but still stands on the
    // board, so the statistics below count both, and leave out those inside the garage.
    EXPECT_EQ(Editor().buses.size(), 1u);
    Editor().UpdateCarStatistics();
    EXPECT_EQ(Editor().totalCarText->GetText(), "Total Car: 2") << "the statistics count what stands on the board";
}

TEST_F(EditorTest, RecordsAreReplacedByIdAndTheHiddenListToggles) {
    PutBuiltIn("7", ThreeCars());
    Load("7");
    Data_Bus record = Editor().buses[1];
    record.color = kYellow;
    // The record is a changed copy, so the editor's list changes only through Replace. An id that
    // no record has, such as 999, is ignored and adds nothing.
    Editor().Replace(record.id, record);
    Editor().Replace(999, Data_Bus(kPink, 0, 0, 0, 4));
    EXPECT_EQ(Editor().buses[1].color, kYellow);
    EXPECT_EQ(Editor().buses.size(), 3u);

    // Toggle returns whether the id is in the list afterwards: 5 is added, and 1, hidden by the
    // level, is taken out. It does not ask whether a vehicle has that id.
    EXPECT_TRUE(Editor().Toggle(5));
    EXPECT_FALSE(Editor().Toggle(1));
    EXPECT_THAT(Editor().HidingBusLocalIDs(), ElementsAre(5));

    Editor().AddLockedBus(Vehicle(0).Data.id, 4);
    // A lock set in the editor must also reach the manager on the board, and removing it must
    // release the vehicle there.
    EXPECT_TRUE(GameManager::Get<Manager_BusNumberLock>()->IsLocked(Vehicle(0)));
    Editor().RemoveLockedBus(Vehicle(0).Data.id);
    EXPECT_FALSE(GameManager::Get<Manager_BusNumberLock>()->IsLocked(Vehicle(0)));
    // Unlike Replace, this accepts an id without a vehicle and keeps the entry.
    Editor().AddLockedBus(999, 2);
    EXPECT_EQ(*Editor().LockedBusLocalIDs().Find(999), 2);
}

TEST_F(EditorTest, TheScriptedOrderIsStartedAndStoppedThroughAWarning) {
    Editor().OnEnumerateCar();
    RunFrames(20);
    EXPECT_EQ(PopupConfirmToInvokeAction::Get().Title(), "Warning");
    // The mode starts when the warning is closed, even by its back button.
    PopupConfirmToInvokeAction::Get().OnClickBack();
    RunFrames(20);
    EXPECT_EQ(Editor().EditorState, StateEditor::OnEnumerateBus);
    EXPECT_EQ(Editor().enumerateCarButton->Label().GetText(), "Stop edit");

    Editor().OnClickRemove();
    EXPECT_EQ(Editor().EditorState, StateEditor::Normal);
    EXPECT_EQ(Editor().enumerateCarButton->Label().GetText(), "Stop edit");
}

TEST_F(EditorTest, TestPlayTakesTheLevelAsLoadedReplaysItAndComesBackToTheEditor) {
    PutBuiltIn("7", ThreeCars());
    Load("7");
    Editor().OnPlayTest();
    // The scene changes over several frames, so the test waits both for it and for its GameManager
    // before it reads the game's state.
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded(SceneNames::kEditorPlay) && GameManager::Instance(); }));
    RunSeconds(2);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(Level().DictionaryBus.size(), 3u);
    EXPECT_FALSE(EditorLevelManager::TryInstance());

    // Again, the level under test, whatever the game's own lookup of a level's number finds by now (a won test moves
    // it on), with the gold of a test player.
    PutBuiltIn("7", TestLevel().Car(kRed, 0, 0));
    const auto replay = ui::FindTapTarget("Replay");
    ASSERT_TRUE(replay);
    Input::PostTap(replay->pixel);
    RunSeconds(2);
    ASSERT_TRUE(GameManager::Instance());
    // The file of level 7 holds a single car by now, so three vehicles show that the replay used
    // the level under test and did not read the file again.
    EXPECT_EQ(Level().DictionaryBus.size(), 3u);
    EXPECT_EQ(Player().Data().gold, EditorPlayScene::kTestGold);
    EXPECT_EQ(State(), GameState::Playing);

    const auto back = ui::FindTapTarget("Editor");
    ASSERT_TRUE(back);
    Input::PostTap(back->pixel);
    // The editor lives in the kGame scene, and its manager did not exist during the test play, so
    // both must be back before the state is read.
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded(SceneNames::kGame) && EditorLevelManager::TryInstance(); }));
    EXPECT_EQ(State(), GameState::Editor);

    // The test took the level, so another waits for a load.
    Editor().OnPlayTest();
    RunFrames(20);
    EXPECT_THAT(Message(), testing::HasSubstr("Load a level first"));
    EXPECT_TRUE(Scenes::IsLoaded(SceneNames::kGame));
}

TEST_F(EditorTest, TheArtCheckOfTheCommandLinePaintsEachLevelLoaded) {
    EditorCommands::ArtCheckEachLoad("Green", false);
    PutBuiltIn("7", ThreeCars());
    Load("7");
    // Switched off straight after the load and before the checks, because a failed ASSERT leaves
    // the test early and the setting would stay on.
    EditorCommands::ArtCheckEachLoad("", false);
    const Color green = ResourceGame::Instance().DictionaryMaterial.at(ColorEnum::Green).paint;
    // Without this the loop over an empty board would check nothing and pass.
    ASSERT_EQ(Level().DictionaryBus.size(), 3u);
    for (const Behavior_Bus* vehicle : Level().DictionaryBus.Values())
        for (const MeshRenderer* renderer : vehicle->Model.Painted) EXPECT_EQ(renderer->material.paint, green);
}

TEST_F(EditorTest, TheChosenVersionStaysChosenUnderItsNewNameAndGoesWhenDeleted) {
    Editor().CreateNewVersionOption("Spring");
    Editor().CreateNewVersionOption("Autumn");
    ASSERT_TRUE(Editor().VersionDropdown);
    // Index 1 is "Spring", the first version created here.
    Editor().VersionDropdown->SetValue(1);
    ASSERT_EQ(Editor().CurrentDataVersion(), "Spring");
    Editor().RenameExistVersionOption("Autumn", "Fall");
    EXPECT_EQ(Editor().CurrentDataVersion(), "Spring") << "another's rename";
    Editor().RenameExistVersionOption("Spring", "Summer");
    EXPECT_EQ(Editor().CurrentDataVersion(), "Summer");
    // Deleting the chosen version falls back to the built-in one, not to "Fall", which still
    // exists.
    Editor().DeleteExistVersionOption("Summer");
    EXPECT_EQ(Editor().CurrentDataVersion(), LoadLevelExtensions::kBuiltInVersion);
}

}  // namespace
}  // namespace lanehop
