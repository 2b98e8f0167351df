/*
 * Drives the toolkit's widgets on a live UI canvas and compares what they leave behind. The tests
 * that animate build their nodes in code, add the component under test, let frames pass with
 * RunFrames or RunSeconds so that tweens and layouts can act, and then read values, names or
 * positions. The layout of plain nodes and the colour tags are checked at once, with no frame run.
 */
#include "support/ui_test.h"
#include "toolkit/extensions/colored_text.h"
#include "toolkit/extensions/ui_tweens.h"
#include "toolkit/extensions/widgets/appear_effects.h"
#include "toolkit/extensions/widgets/horizontal_layout.h"
#include "toolkit/extensions/widgets/reorderable_list.h"
#include "toolkit/extensions/widgets/toggle_switch.h"

namespace lanehop {
namespace {

using Widgets = UiTest;

TEST_F(Widgets, AGroupKeepsOneSwitchOnUnlessAllMayBeOff) {
    ui::Node& row = ui::AddRow(canvas);
    ui::Slider& knob = ui::AddWidget<ui::Slider>(row, "a");
    auto& a = knob.GetNode().Add<UIToggleSwitch>();
    auto& b = ui::AddWidget<UIToggleSwitch>(row, "b");
    // `a` shares its node with a slider and `b` has none, so the message comes from `b`, which
    // still has to work as a switch.
    EXPECT_TRUE(Logged("No slider found!"));
    auto& group = row.Add<ToggleSwitchGroupManager>();
    int turnedOn = 0;
    a.onToggleOn.Add(owner.Bind([&] { ++turnedOn; }));

    RunSeconds(0.25);
    // Nothing has been tapped yet, so the knob is already on its way, about halfway after a
    // quarter of a second.
    EXPECT_NEAR(knob.Value(), 0.5, 0.1);
    Tap("a");
    RunSeconds(0.6);
    // The tap on the one switch that is on must not turn it off, and onToggleOn has been raised
    // once in all.
    EXPECT_EQ(std::tuple(a.CurrentValue, turnedOn, knob.Value()), std::tuple(true, 1, 1.f));

    Tap("b");
    EXPECT_EQ(std::pair(a.CurrentValue, b.CurrentValue), std::pair(false, true));
    group.allCanBeToggledOff = true;
    Tap("b");
    EXPECT_EQ(std::pair(a.CurrentValue, b.CurrentValue), std::pair(false, false));
}

TEST_F(Widgets, AppearEffectsStartAwayAndComeHome) {
    ui::Node& node = ui::AddNode(canvas).At(30, 40).Scaled(2);
    node.Add<UISlide>(UISlide::MoveUp | UISlide::MoveDown).delayTime = 0.2f;
    node.Add<UIScale>().delayTime = 0.2f;
    RunFrames(3);
    // Three frames fall within the delay, so the effects must have put the node away before their
    // delay starts to count.
    EXPECT_TRUE(Near(node.AnchoredPosition(), {30, canvas.Height()}));
    EXPECT_EQ(node.LocalScale().x, 0);
    RunSeconds(1);
    // Home is the place and scale the node had when the effects were added, hence a scale of 2 and
    // not 1.
    EXPECT_TRUE(Near(node.AnchoredPosition(), {30, 40}));
    EXPECT_EQ(node.LocalScale().x, 2);
}

TEST_F(Widgets, SnappingBringsARowAsNearTheMiddleAsTheListAllows) {
    ui::ScrollView& list = ui::AddScrollList(canvas).Size(300, 500);
    std::vector<ui::Node*> rows;
    for (int i = 0; i < 20; ++i) rows.push_back(&ui::AddNode(list.Content()));
    // Row 12 reaches the middle. The view's half height is 250 and a row's is 50, so the last row
    // stops at -250 + 50 = -200. At the other end row 0 stays at 200, which leaves row 1 at 100.
    for (const auto& [row, y] : {std::pair(12, 0), {19, -200}, {1, 100}}) {
        DoSnapTo(list, *rows[row], 0.2f);
        RunSeconds(0.3);
        EXPECT_TRUE(Near(rows[row]->Position(), {0, y})) << row;
    }
}

TEST_F(Widgets, AHorizontalLayoutCentresTheActiveChildren) {
    Node& fence = Root().AddChild();
    // Child 1 is inactive and takes no room: the other three stand 1 + 0.5 = 1.5 apart around 0.
    for (int i = 0; i < 4; ++i) fence.AddChild().SetActive(i != 1);
    fence.Add<HorizontalLayout>(fence, 1, 0.5f).UpdateLayout();
    for (const auto& [child, x] : {std::pair(0, -1.5f), {2, 0}, {3, 1.5f}})
        EXPECT_EQ(fence.Child(child).Position().x, x);
}

TEST_F(Widgets, OnlyValidCodesColourAText) {
    EXPECT_EQ(CustomColorText("Go", "f00"), "<color=#f00>Go</color>");
    EXPECT_EQ(CustomColorText("Go", "#A2DE4980"), "<color=#A2DE4980>Go</color>");
    // Five digits, no digits, a doubled # and letters outside a to f each leave the text without a
    // tag.
    for (const char* code : {"#12345", "", "##f00", "ggg"}) EXPECT_EQ(CustomColorText("Go", code), "Go") << code;
}

TEST_F(Widgets, ItemsAreDraggedIntoOrderOrIntoAGroup) {
    // Serves both for the outer list and as the template from which the list makes a group.
    const auto addList = [this](ui::Node& parent) {
        ui::Node& area = ui::AddNode(parent, "G").Size(1000, 100);
        return &area.Add<ReorderableList>(ui::AddRow(area), canvas);
    };
    const auto namesIn = [](const ReorderableList& list) {
        std::string names;
        for (const Node* item : list.Content().Children()) names += item->Name();
        return names;
    };
    ReorderableList& list = *addList(canvas);
    list.listTemplate = owner.Bind(addList);
    for (const char* name : {"a", "b", "c"}) ui::AddNode(list.Content(), name);
    RunFrames(1);

    // The three items are centred at -100, 0 and 100, so this picks up `a` and drops it past the
    // last one.
    Drag({-100, 0}, {300, 0});
    EXPECT_EQ(namesIn(list), "bca");
    Drag({-100, 0}, {0, 600});
    EXPECT_EQ(namesIn(list), "bca") << "dropped outside";

    // The order is now b, c, a: `b` is taken from -100 and dropped on `a` at 100, which puts both
    // into a new list "G" behind `c`.
    Drag({-100, 0}, {100, 0}, 1);
    RunFrames(4);
    // An assertion that stops the test, because the next line dereferences the second child.
    ASSERT_EQ(namesIn(list), "cG");
    const auto& group = *list.Content().Child(1).Get<ReorderableList>();
    EXPECT_EQ(namesIn(group), "ba");
    // The template's area is 1000 wide; the group's has shrunk to its two items of 100 each.
    EXPECT_TRUE(Near(group.Area().GetSize(), {200, 100}));
}

}  // namespace
}  // namespace lanehop
