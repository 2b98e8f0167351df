/*
 * Plays touches, mouse moves, wheel turns, keys and typed text into a canvas and checks who
 * receives them. Buttons made by the fixture append their name to one string when clicked, so that
 * string shows which taps arrived and in what order; an empty one proves that a press ended
 * without a click. Posted events are read back after a frame has run. The cases cover layering,
 * masks, locks, colliders, scrolling, text fields and a dropdown.
 */
#include "engine/input/input_lock.h"
#include "engine/input/picking.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "support/ui_test.h"

namespace lanehop {
namespace {

class Taps : public UiTest {
protected:
    ui::Button& AddButton(Node& parent, std::string name) {
        return ui::AddButton(parent, name, owner.Bind([this, name] { clicks += name; })).Size(200);
    }

    std::string clicks;
};

TEST_F(Taps, ReachTheTopmostThingThatTakesThem) {
    ui::Button& below = AddButton(canvas, "a");
    ui::AddText(below, "Play");
    ui::Group& popup = ui::AddGroup(canvas.AddChild("Plain")).Size(600);
    ui::Image& dimming = ui::AddImage(popup, kBlack);
    EXPECT_TRUE(Tap("Play"));

    dimming.BlockTaps();
    AddButton(popup, "b");
    EXPECT_FALSE(Tap("a"));
    TapAt({0, 0});

    // A group that is not interactable still blocks: the tap reaches neither b nor the button
    // beneath. Lifting a above the popup lets one tap through, lowering it stops the next, and a
    // popup that no longer blocks lets the last one pass. With the first two clicks that makes
    // "abaa".
    popup.SetInteractable(false);
    TapAt({0, 0});
    ui::Lift(below, LayerOrder::kOverlayCanvas);
    TapAt({0, 0});
    ui::Lower(below);
    TapAt({0, 0});
    popup.SetBlocksTaps(false);
    TapAt({0, 0});
    EXPECT_EQ(clicks, "abaa");
}

TEST_F(Taps, MissWhatIsMaskedOrScaledAwayAndFindWhatIsHalfCovered) {
    ui::Node& window = ui::AddWidget<ui::Mask>(canvas, "Window").Size(300);
    ui::AddText(AddButton(window, "masked").At(0, 400), "Hidden");
    AddButton(canvas, "tiny").At(0, -400).Scaled(0);
    AddButton(window, "half");
    // Covers the middle 120 of a button 200 wide, leaving a strip of 40 on each side. Tap must
    // find a point there, since the centre is blocked.
    ui::AddImage(canvas, Sprite()).Size(120, 300).BlockTaps();

    TapAt({0, 400});
    TapAt({0, -400});
    EXPECT_EQ(ui::TapTargets().size(), 1u);
    EXPECT_TRUE(ui::VisibleTexts().empty());
    EXPECT_TRUE(Tap("half"));
    EXPECT_EQ(clicks, "half");
}

TEST_F(Taps, APressThatIsInterruptedEndsWithoutAClick) {
    ui::Button& button = AddButton(canvas, "a");
    int held = 0;
    // Counts presses minus releases, so a press that ends without its release leaves the count
    // above zero.
    button.OnPressed.Add(owner.Bind([&](bool pressed) { held += pressed ? 1 : -1; }));

    Drag({0, 0}, {400, 0});
    Touch(Phase::Down, {0, 0});
    Touch(Phase::Cancel, {0, 0});
    Touch(Phase::Down, {0, 0});
    // Exactly 1 means that both the drag off the button and the cancelled touch were let go.
    EXPECT_EQ(held, 1);
    {
        const InputLock lock;
        RunFrames(1);
    }
    EXPECT_EQ(held, 0);
    Touch(Phase::Up, {0, 0});
    Touch(Phase::Down, {0, 0});
    button.GetNode().Destroy();
    RunFrames(1);
    Touch(Phase::Up, {0, 0});
    EXPECT_EQ(clicks, "");
}

TEST_F(Taps, ALockEndsWithItsRoutineOrWithASceneLoad) {
    AddButton(canvas, "a");
    Node& host = Root().AddChild();
    // The lock lives in the routine's frame, so it ends when the routine is destroyed, here by
    // switching its host off long before the 100 seconds are over.
    host.StartRoutine([]() -> Routine {
        const InputLock lock;
        co_await WaitSeconds(100);
    });
    TapAt({0, 0});
    host.SetActive(false);
    TapAt({0, 0});
    EXPECT_EQ(clicks, "a");

    // The optional allows this lock to be ended at a chosen moment. The scene load has already
    // released it, so its late end must not undo the lock that fresh took afterwards.
    std::optional<InputLock> stale(std::in_place);
    Scenes::Register("Next", [](Node&) {});
    Scenes::LoadAdditive("Next");
    RunFrames(1);
    EXPECT_FALSE(InputLock::IsLocked());
    const InputLock fresh;
    stale.reset();
    EXPECT_TRUE(InputLock::IsLocked());
}

TEST_F(Taps, ATapOnAClosingPopupStillCountsAsOverTheInterfaceTwoFramesLater) {
    ui::Button& close = AddButton(canvas, "a");
    close.OnClick.Add(owner.Bind([&] { close.Shown(false); }));
    TapAt({0, 0});
    RunFrames(2);
    EXPECT_TRUE(Input::IsPointerOverUi());
    // The button is gone by now, so this second tap lands on nothing and clears the answer the
    // first one left.
    TapAt({0, 0});
    EXPECT_FALSE(Input::IsPointerOverUi());

    close.Shown(true);
    Touch(Phase::Move, {0, 0}, Input::kMouse);
    RunFrames(10);
    EXPECT_TRUE(Input::IsPointerOverUi());
}

TEST_F(Taps, APressReachesEveryReceiverOnTheNearestCollider) {
    struct Receiver : Component, IPressReceiver {
        void OnPress() override {
            ++presses;
            // Switches the node off in the middle of delivery; the second receiver on the same
            // node must still hear the press.
            GetNode().SetActive(false);
        }
        int presses = 0;
    };
    Root().AddChild().Add<Camera>();
    Node &near = Root().AddChild(), &far = Root().AddChild();
    near.SetPosition({2, 3, 1});
    far.SetPosition({2, 3, 5});
    near.Add<BoxCollider>();
    far.Add<BoxCollider>();
    const Receiver &first = near.Add<Receiver>(), &second = near.Add<Receiver>(), &behind = far.Add<Receiver>();
    ui::AddImage(canvas, kBlack).BlockTaps();

    TapAt(ui::BoardToCanvas(near.Position()));
    EXPECT_EQ(std::tuple(first.presses, second.presses, behind.presses), std::tuple(1, 1, 0));
}

TEST_F(Taps, ADragGoesToTheScrollViewOfItsDirectionAndCancelsTheClick) {
    ui::ScrollView& pages = ui::AddScrollView(canvas, ui::ScrollView::Direction::Horizontal).Stretch().Paged();
    ui::ScrollView& list = ui::AddScrollList(pages.Content());
    ui::AddNode(pages.Content());
    for (int i = 0; i < 40; ++i) AddButton(list.Content(), "row").StretchX();
    RunFrames(1);

    // Mostly vertical, so the inner list takes it although the pages around it scroll sideways.
    // The normalized position is 1 at the top and falls towards 0 at the bottom.
    Drag({0, 0}, {30, 300});
    const float atRelease = list.NormalizedPosition().y;
    RunSeconds(3);
    EXPECT_LT(atRelease, 1);
    EXPECT_LT(list.NormalizedPosition().y, atRelease - 0.05f) << "it coasts";

    list.ScrollToTop();
    Drag({0, 0}, {0, -600});
    EXPECT_GT(list.NormalizedPosition().y, 1) << "it gives at the end";
    RunSeconds(1);
    EXPECT_NEAR(list.NormalizedPosition().y, 1, 1e-4);

    // Each swipe starts on the page the last one left. A slow 200 springs back, while the same
    // distance in 5 frames turns the page. Another quick swipe stays on 1, the last of two pages,
    // and a slow one of 700 goes back by distance alone.
    const struct {
        float distance;
        int frames, page;
    } swipes[] = {{-200, 60, 0}, {-200, 5, 1}, {-300, 5, 1}, {700, 120, 0}};
    for (const auto& swipe : swipes) {
        Drag({0, 0}, {swipe.distance, 10}, swipe.frames);
        RunSeconds(1);
        EXPECT_NEAR(pages.PagePosition(), swipe.page, 1e-4) << swipe.distance;
    }
    EXPECT_EQ(clicks, "");

    Input::Post(Input::WheelEvent{ui::CanvasToScreen({0, 0}), -1000});
    RunFrames(1);
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-4);
}

TEST_F(Taps, TypingEditsWholeCharactersUpToTheLimit) {
    ui::TextInput& input = ui::AddTextInput(canvas, "Name").Size(600, 120).Limit(4);
    Input::Post(Input::TextEvent{"ignored"});
    ASSERT_TRUE(Tap("Name"));
    // The line break and the byte FF, which UTF-8 never uses, are dropped, and the limit cuts the
    // rest to "Việt". Left and Backspace then remove the ệ as one character, leaving "Vit" with
    // room for just one of the two ê.
    Input::Post(Input::TextEvent{"Vi\n\xFFệt Nam"});
    Input::Post(Input::KeyEvent{Key::Left});
    Input::Post(Input::KeyEvent{Key::Backspace});
    Input::Post(Input::TextEvent{"êê"});
    RunFrames(1);
    EXPECT_EQ(input.GetText(), "Viêt");

    TapAt({0, 500});
    EXPECT_FALSE(Input::WantsText());
    // A limit of 0 means none: the result has five characters, more than the earlier four. Decimal
    // keeps a leading minus and the first point, and drops the x, the second point and the later
    // minus.
    input.Limit(0).Accepting(ui::TextInput::Accept::Decimal).SetText("-1x.5.-2");
    EXPECT_EQ(input.GetText(), "-1.52");
}

TEST_F(Taps, AKeyIsHeldUntilLetGoAndALetterTypedIntoAFieldIsNoKey) {
    Input::Post(Input::KeyEvent{Key::Left});
    RunFrames(1);
    EXPECT_TRUE(Input::KeyPressed(Key::Left));
    RunFrames(2);
    EXPECT_FALSE(Input::KeyPressed(Key::Left));
    EXPECT_TRUE(Input::KeyHeld(Key::Left));
    // The second value marks the event as the key being let go.
    Input::Post(Input::KeyEvent{Key::Left, true});
    RunFrames(1);
    EXPECT_FALSE(Input::KeyHeld(Key::Left));

    ui::TextInput& input = ui::AddTextInput(canvas, "Name").Size(600, 120);
    ASSERT_TRUE(Tap("Name"));
    Input::Post(Input::KeyEvent{Key::S});
    Input::Post(Input::TextEvent{"s"});
    RunFrames(1);
    EXPECT_FALSE(Input::KeyPressed(Key::S));
    EXPECT_TRUE(Input::IsUiSelected());
    EXPECT_EQ(input.GetText(), "s");

    TapAt({0, 500});
    EXPECT_FALSE(Input::IsUiSelected());
    Input::Post(Input::KeyEvent{Key::S});
    RunFrames(1);
    EXPECT_TRUE(Input::KeyPressed(Key::S));
}

TEST_F(Taps, ADropdownOpensOnATapAndAPickClosesIt) {
    auto& dropdown = ui::AddWidget<ui::Dropdown>(canvas, "Version").Size(400, 110);
    ui::Node& list = ui::AddNode(dropdown, "List").Size(400, 400).Dock(ui::Top).Anchor(ui::Bottom);
    ui::Text& caption = ui::AddText(dropdown, "");
    dropdown.Parts(list, caption, [](Node& parent, const std::string& text) -> Node& {
        // The new option is already counted when its place is worked out, so in an empty parent
        // the first stands at -100 and the next at -200.
        return ui::AddNode(parent, "Option " + text).Size(400, 100).At(0, -100.f * parent.ChildCount());
    });
    std::vector<int> changes;
    dropdown.OnChanged.Add(owner.Bind([&changes](int index) { changes.push_back(index); }));
    dropdown.SetOptions({"Original", "Spring", "Hard"});
    EXPECT_EQ(caption.GetText(), "Original");
    EXPECT_FALSE(list.IsActive());

    ASSERT_TRUE(Tap("Version"));
    EXPECT_TRUE(list.IsActive());
    ASSERT_TRUE(Tap("Option Hard"));
    EXPECT_FALSE(list.IsActive());
    EXPECT_EQ(dropdown.SelectedText(), "Hard");
    EXPECT_EQ(caption.GetText(), "Hard");
    EXPECT_EQ(changes, std::vector{2});

    // New options keep the choice where they still hold it.
    dropdown.SetOptions({"Hard", "Original"});
    EXPECT_EQ(dropdown.Value(), 0);
    // The chosen "Hard" is no longer offered, so the choice falls to the first option; with no
    // options at all the index is -1.
    dropdown.SetOptions({"Original"});
    EXPECT_EQ(dropdown.SelectedText(), "Original");
    dropdown.SetOptions({});
    EXPECT_EQ(dropdown.Value(), -1);
    EXPECT_EQ(changes, std::vector{2}) << "new options raise nothing";
}

}  // namespace
}  // namespace lanehop
