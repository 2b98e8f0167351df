/*
 * Works the editor's object panel as a user would. A typical test writes a small built-in level,
 * loads it, posts mouse and key events, and compares the vehicles on the board with the lists the
 * editor keeps, which must agree. World points become camera pixels first, so presses go through
 * the normal picking. The panel's changes apply to the current selection, so a press on the object
 * comes before them. Tool keys set a mode that decides what the next press does, and a recorded
 * order feeds the group panel and, through it, the passenger queue.
 */
#include "editor/objects/object_editor.h"

#include "core/board/behavior_gara.h"
#include "editor/editor_test.h"
#include "editor/groups/bus_group_editor.h"
#include "editor/objects/editor_listener.h"
#include "editor/popups/popup_text_box_action.h"
#include "engine/io/files.h"
#include "engine/window/cursor.h"

namespace lanehop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = ObjectEditor::EditorMode;

class ObjectEditorTest : public EditorTest {
protected:
    static ObjectEditor& Panel() { return *Editor().ObjectPanel; }
    // The member and the type share a name, so the type is written with its namespace. The cast to
    // a reference throws if the editor holds some other kind of group panel, which fails the test
    // at once.
    static lanehop::BusGroupEditor& Groups() {
        return dynamic_cast<lanehop::BusGroupEditor&>(*Editor().BusGroupEditor);
    }
    static Vec2 PixelOf(Vec3 point) { return GameManager::Camera().WorldToScreen(point); }
    static void Mouse(Input::PointerEvent::Phase phase, Vec2 pixel, int frames = 1) {
        Input::Post(Input::PointerEvent{phase, pixel, Input::kMouse});
        RunFrames(frames);
    }
    /// Presses on `from`, moves to `to` over a few frames and lets go there.
    static void Drag(Vec3 from, Vec3 to) {
        // The pointer arrives before the button goes down, so the press already lands on the
        // object under it.
        Mouse(Input::PointerEvent::Phase::Move, PixelOf(from));
        Mouse(Input::PointerEvent::Phase::Down, PixelOf(from));
        // Four moves with a frame after each let the editor follow the drag step by step instead
        // of seeing one jump.
        for (float step : {0.25f, 0.5f, 0.75f, 1.f})
            Mouse(Input::PointerEvent::Phase::Move, PixelOf(glm::mix(from, to, step)));
        Mouse(Input::PointerEvent::Phase::Up, PixelOf(to), 2);
    }
    // The method hides the enum of the same name inside this class, so the parameter needs the
    // namespace. The second event, with true, is the release.
    static void Key(lanehop::Key key) {
        Input::Post(Input::KeyEvent{key});
        RunFrames(1);
        Input::Post(Input::KeyEvent{key, true});
        RunFrames(1);
    }
    // Aims at the centre of the box that takes the clicks, which need not be the node's own
    // position.
    static Vec3 On(const Behavior_Bus& bus) { return bus.boxToClick->WorldCenter(); }
    // The id must be in the editor's list. The reference points into that list, so call this again
    // after vehicles are added or removed.
    static const Data_Bus& Recorded(int id) { return *std::ranges::find(Editor().buses, id, &Data_Bus::id); }
};

TEST_F(ObjectEditorTest, AClickSelectsAVehicleAndADragMovesItUnlessItWouldLandOnAnother) {
    PutBuiltIn("7", TestLevel().Car(kRed, 0, 0).Car(kBlue, 3, 0));
    Load("7");
    PressAt(On(Vehicle(0)));
    EXPECT_EQ(Panel().CurrentBusListener(), Vehicle(0).GetNode().Get<BusEditorListener>());
    EXPECT_TRUE(Panel().CurrentBusListener()->IsHighlighted());
    PressAt(On(Vehicle(0)));
    EXPECT_FALSE(Panel().CurrentListener) << "a second click lets it go";

    const int id = Vehicle(0).Data.id;
    Drag(On(Vehicle(0)), On(Vehicle(0)) + Vec3(-1.5f, 0, 0));
    // The record counts in thousandths of a world unit: a drag of -1.5 from x = 0 gives -1500, and
    // 80 allows for 0.08 of a unit.
    EXPECT_NEAR(Recorded(id).x, -1500, 80);
    // Taken after the first drag, so the refused drop must return to the moved place and not to
    // where the level file put the vehicle.
    const Vec3 before = Vehicle(0).GetNode().Position();
    Drag(On(Vehicle(0)), On(Vehicle(1)));
    EXPECT_NEAR(glm::distance(Vehicle(0).GetNode().Position(), before), 0, 1e-3f) << "back where it was pressed";
    EXPECT_NEAR(Recorded(id).x, -1500, 80);
}

TEST_F(ObjectEditorTest, TheSelectedVehicleTakesNewSeatsRotationAndColourUnderItsOwnId) {
    PutBuiltIn("7", TestLevel().Car(kRed, 0, 0));
    Load("7");
    const int id = Vehicle(0).Data.id;
    PressAt(On(Vehicle(0)));
    Panel().GenerateBus(kBusSeats);
    RunFrames(2);
    // A vehicle with other seats replaces the old one; had it been added beside it, the board
    // would hold two.
    ASSERT_EQ(Level().DictionaryBus.size(), 1u);
    EXPECT_EQ(Level().FindBus(id)->Data.weight, kBusSeats);
    EXPECT_EQ(Recorded(id).weight, kBusSeats);
    // The selection must follow to the vehicle now on the board, because the turn and the colour
    // change below act on it.
    EXPECT_EQ(Panel().CurrentBusListener(), Level().FindBus(id)->GetNode().Get<BusEditorListener>());
    Panel().RotateBus(180);
    Panel().ChangeBusColor(kGreen);
    EXPECT_EQ(Recorded(id).rotate, 180);
    EXPECT_EQ(Recorded(id).color, kGreen);
    EXPECT_EQ(Level().FindBus(id)->Data.color, kGreen);
}

TEST_F(ObjectEditorTest, HidingAndLockingGoThroughTheTogglesAndALockAsksForItsTurnsOnlyOnce) {
    PutBuiltIn("7", TestLevel().Car(kRed, 0, 0));
    Load("7");
    PressAt(On(Vehicle(0)));
    Panel().ChangeBusToHideColor();
    EXPECT_TRUE(Panel().IsBusHideColor());
    Panel().RotateBus(0);
    EXPECT_TRUE(Vehicle(0).isHideColor()) << "a turned vehicle stays hidden";

    Panel().ChangeBusToLock();
    auto& popup = PopupTextBoxAction::Get();
    ASSERT_TRUE(popup.IsShowing());
    // While the question is open, the editor's interface takes no clicks; the check after the
    // popup closes makes sure that it gets them back, even when the answer was refused.
    EXPECT_FALSE(Editor().EditorGraphicRaycaster->IsInteractable());
    popup.FirstInputField().SetText("three");
    popup.OnActionConfirm();
    RunFrames(20);
    EXPECT_FALSE(Panel().IsBusLocked()) << "not a number";
    EXPECT_TRUE(Editor().EditorGraphicRaycaster->IsInteractable());
    Panel().ChangeBusToLock();
    PopupTextBoxAction::Get().FirstInputField().SetText("3");
    PopupTextBoxAction::Get().OnActionConfirm();
    RunFrames(20);
    EXPECT_TRUE(Panel().IsBusLocked());
    // The same call works as a toggle: on a locked vehicle it removes the lock and has no number
    // to ask for.
    Panel().ChangeBusToLock();
    EXPECT_FALSE(Panel().IsBusLocked()) << "at once, without asking";
    EXPECT_FALSE(PopupTextBoxAction::Get().IsShowing());
}

TEST_F(ObjectEditorTest, TheToolKeysCreateDeleteAndCopyVehiclesUnderThePointer) {
    PutBuiltIn("7", TestLevel().Car(kRed, 0, 0));
    Load("7");
    // Key is the fixture's method here, while Key::S still finds the enum, since a name before ::
    // is looked up among types and namespaces only.
    Key(Key::S);
    EXPECT_EQ(Panel().EditMode(), Mode::GeneratingBus);
    EXPECT_EQ(Cursor::Current().Name(), "editor/pointers/generate_vehicle");
    const Vec3 empty = Level().BusArea->Position() + Vec3(-2, 0, 2);
    PressAt(empty);
    // A press on empty ground makes a vehicle with the tool's defaults, colour 1 and a car's
    // seats, and adds it to the end of the editor's list.
    ASSERT_EQ(Editor().buses.size(), 2u);
    EXPECT_EQ(Editor().buses[1].color, 1);
    EXPECT_EQ(Editor().buses[1].weight, kCarSeats);

    Mouse(Input::PointerEvent::Phase::Move, PixelOf(On(Vehicle(0))));
    EXPECT_EQ(Panel().EditMode(), Mode::Disable) << "over an object nothing is made";
    // Disable is a pause, not an end: off the vehicle, the tool comes back without another key
    // press.
    Mouse(Input::PointerEvent::Phase::Move, PixelOf(empty + Vec3(-1, 0, 0)));
    EXPECT_EQ(Panel().EditMode(), Mode::GeneratingBus);
    Key(Key::Back);
    EXPECT_EQ(Panel().EditMode(), Mode::None);
    EXPECT_FALSE(Cursor::Current());

    // The copy takes two presses: the first picks the vehicle and switches the mode to pasting,
    // the second puts the copy on the ground.
    Key(Key::I);
    PressAt(On(Vehicle(0)));
    EXPECT_EQ(Panel().EditMode(), Mode::PasteFromEyeDropper);
    PressAt(Level().BusArea->Position() + Vec3(2, 0, 2));
    ASSERT_EQ(Editor().buses.size(), 3u);
    EXPECT_EQ(Editor().buses[2].color, kRed);

    // The delete tool takes over straight from pasting, with no Back between. Three vehicles
    // become two, in the editor's list and on the board alike.
    Key(Key::D);
    PressAt(On(Vehicle(0)));
    EXPECT_EQ(Editor().buses.size(), 2u);
    EXPECT_EQ(Level().DictionaryBus.size(), 2u);

    // Leaves the delete tool before the arrow key is tried.
    Key(Key::Back);
    const Vec3 place = Level().FindBus(Editor().buses[0].id)->GetNode().LocalPosition();
    Input::Post(Input::KeyEvent{Key::Left});
    // The release comes only after these frames, so the arrow key is held for a while; the check
    // below is on the whole shift, about 0.1 to the left.
    RunFrames(4);
    Input::Post(Input::KeyEvent{Key::Left, true});
    RunFrames(1);
    EXPECT_NEAR(Level().FindBus(Editor().buses[0].id)->GetNode().LocalPosition().x, place.x - 0.1f, 0.03f);
}

TEST_F(ObjectEditorTest, AGaragesQueuedCarsAreCutOrFilledAndEachItemCanBeRepainted) {
    // Each pair is a queued car's colour and seats. The sizes differ so that the checks below can
    // tell which cars were kept.
    PutBuiltIn("7", TestLevel().Garage(2, -3, 90, {{kBlue, 4}, {kRed, 6}, {kGreen, 10}, {kBlue, 4}, {kRed, 4}}));
    Load("7");
    Behavior_Gara& gara = *Level().DictionaryGara.Values()[0];
    PressAt(gara.GetNode().Position());
    ASSERT_TRUE(Panel().CurrentCarContainableListener());
    EXPECT_EQ(Panel().GaraCars().size(), 5u);
    // Shortening cuts from the end, so the 4-seat blue and the 6-seat red car stay. The "x" after
    // it is no number and must leave the two as they are.
    Panel().OnChangedGaraSize("2");
    Panel().OnChangedGaraSize("x");
    ASSERT_EQ(Editor().garas[0].buses.size(), 2u);
    EXPECT_EQ(Editor().garas[0].buses[1].color, kRed);
    EXPECT_EQ(Editor().garas[0].buses[1].w, 6);
    // The two new places are filled with the default car, the same colour 1 and car seats that the
    // vehicle tool gives.
    Panel().OnChangedGaraSize("4");
    ASSERT_EQ(Editor().garas[0].buses.size(), 4u);
    EXPECT_EQ(Editor().garas[0].buses[3].color, 1);
    EXPECT_EQ(Editor().garas[0].buses[3].w, kCarSeats);

    // The click chooses which queued car the next calls mean; the new colour and seats are read
    // from the garage's data after the confirm call.
    Panel().GaraCars()[0]->OnClick();
    Panel().ChangeGaraBusColor(kYellow);
    Panel().ChangeGaraBusWeight(kBusSeats);
    Panel().ConfirmChangeGaraBusData();
    EXPECT_EQ(gara.Data.buses[0].color, kYellow);
    EXPECT_EQ(gara.Data.buses[0].w, kBusSeats);
    Panel().RotateGara(180);
    EXPECT_EQ(Editor().garas[0].r, 180);
}

TEST_F(ObjectEditorTest, ACopyPastedOntoAGarageBecomesOneQueuedCarAndLeavesTheBoard) {
    PutBuiltIn("7", TestLevel().Van(kPink, -2, 0).Garage(2, -3, 90, {{kBlue, 4}}));
    Load("7");
    Key(Key::I);
    PressAt(On(Vehicle(0)));
    Behavior_Gara& gara = *Level().DictionaryGara.Values()[0];
    PressAt(gara.GetNode().Position());
    // One queued car was there and the copied van is added behind it, with its colour and its
    // seats.
    ASSERT_EQ(gara.Data.buses.size(), 2u);
    EXPECT_EQ(gara.Data.buses[1].color, kPink);
    EXPECT_EQ(gara.Data.buses[1].w, kVanSeats);
    // The one vehicle left is the van that was copied; a copy still standing on the board would
    // make two.
    EXPECT_EQ(Level().DictionaryBus.size(), 1u);
    EXPECT_EQ(Editor().buses.size(), 1u);
    EXPECT_EQ(Editor().garas[0].buses.size(), 2u);
}

TEST_F(ObjectEditorTest, RecordingTheOrderTakesUnblockedVehiclesAndAGaragesCarsOnceEach) {
    PutBuiltIn("7", TestLevel().Car(kRed, 0, 0).Van(kBlue, 0, -1.2f).Garage(3, -3, 90, {{kGreen, 4}, {kRed, 6}}));
    Load("7");
    // From here on a press records a vehicle for the queue instead of selecting it.
    Editor().EnumerateNewBusQueue();
    PressAt(On(Vehicle(1)));
    EXPECT_THAT(Editor().scriptedBusQueue, IsEmpty()) << "the van is blocked by the car";
    // Once the car is in the queue it no longer counts as an obstacle, so the same press on the
    // van is now accepted.
    PressAt(On(Vehicle(0)));
    PressAt(On(Vehicle(1)));
    Behavior_Gara& gara = *Level().DictionaryGara.Values()[0];
    PressAt(gara.GetNode().Position());
    PressAt(gara.GetNode().Position());
    // The car, the van and the garage's two cars make 4. The garage's cars follow in their own
    // order, green and then the red one with 6 seats.
    ASSERT_EQ(Editor().scriptedBusQueue.size(), 4u) << "a garage clicked twice gives its cars once";
    EXPECT_EQ(Editor().scriptedBusQueue[2].color, kGreen);
    EXPECT_EQ(Editor().scriptedBusQueue[3].weight, 6);
    // The group panel must hold the same four vehicles as the recorded order.
    EXPECT_EQ(Groups().BusDatas().size(), 4u);
}

TEST_F(ObjectEditorTest, GroupsMadeWithTheKeysAreSavedAndMakeTheQueueAndComeBackOnLoad) {
    PutBuiltIn("2000", TestLevel().Car(kRed, 0, 0).Van(kBlue, 2, 0).Car(kGreen, 4, 0));
    Load("2000");
    Editor().EnumerateNewBusQueue();
    // Records all three in level order, so the elements collected below stand for red, blue and
    // green.
    for (int index : {0, 1, 2}) PressAt(On(Vehicle(index)));
    Editor().StopEnumerateBus();
    lanehop::Node& row = Groups().RootBusGroup().Content();
    std::vector<GroupBusElement*> elements;
    // The row also has children that are not vehicles, so they are picked by their component and
    // not by index.
    for (lanehop::Node* child : row.Children())
        if (auto* element = child->Get<GroupBusElement>()) elements.push_back(element);
    ASSERT_EQ(elements.size(), 3u);
    // Marks the red and the blue vehicle; G then puts the marked ones into one group and leaves
    // green beside it.
    elements[0]->OnToggle();
    elements[1]->OnToggle();
    Key(Key::G);
    EXPECT_EQ(Groups().GroupStatistics().size(), 1u);
    Editor().GenerateNewPassengerQueue();
    // One passenger per seat: 4 for the car, 6 for the van and 4 for the second car.
    EXPECT_EQ(Editor().passengerColorQueue.size(), 4u + 6u + 4u);
    Save("2000");
    CloseMessage();

    Load("2000");
    // Read back from disk, the root holds the group and the green car, two children where three
    // vehicles were recorded.
    const BusGroupEditorData shown = Groups().CreateTree();
    ASSERT_EQ(shown.Children.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<BusGroupEditorData>(shown.Children[0]));
    EXPECT_EQ(Editor().passengerColorQueue.size(), 14u);
    const std::string tree = *Files::Read(EditorFiles::GroupPath("Original", "2000"));
    // Saving without a change must write the same text, so neither loading nor saving may reorder
    // or regroup the tree.
    Save("2000");
    CloseMessage();
    EXPECT_EQ(*Files::Read(EditorFiles::GroupPath("Original", "2000")), tree) << "the same tree again";
}

// Starts from outer{inner{red, blue}, green} and expects inner{red, blue} and green directly in
// the root: the outer group goes, the inner one moves up whole.
TEST_F(ObjectEditorTest, UngroupingAGroupLiftsTheGroupsNestedInItToo) {
    BusGroupEditorData inner;
    inner.Children = {Data_Bus(kRed, 0, 0, 90, 4), Data_Bus(kBlue, 0, 0, 90, 4)};
    BusGroupEditorData outer;
    outer.Children = {inner, Data_Bus(kGreen, 0, 0, 90, 4)};
    BusGroupEditorData root;
    root.Children = {outer};
    Groups().UpdateData(root);
    RunFrames(1);
    // The outer group is the second child of the root's row, not the first, so the index is 1.
    BusGroup& group = *Groups().RootBusGroup().Content().Child(1).Get<BusGroup>();
    // Looks at direct children only, so green is marked and the vehicles of the inner group are
    // not. The inner group must still come along when U takes the outer one apart.
    for (lanehop::Node* child : group.Content().Children())
        if (auto* element = child->Get<GroupBusElement>()) element->OnToggle();
    Key(Key::U);
    RunFrames(1);
    const BusGroupEditorData after = Groups().CreateTree();
    ASSERT_EQ(after.Children.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<BusGroupEditorData>(after.Children[0]));
    // The inner group still has both of its vehicles, so it was lifted and not dissolved.
    EXPECT_EQ(std::get<BusGroupEditorData>(after.Children[0]).Children.size(), 2u);
    EXPECT_EQ(std::get<Data_Bus>(after.Children[1]).color, kGreen);
}

}  // namespace
}  // namespace lanehop
