/*
 * Checks where nodes end up after anchors, layouts and text fitting have done their work.
 * Positions are compared with sums done by hand, measured from the canvas centre with y upwards.
 * Changes take effect when a frame runs or when layouts are updated by hand, so one of the two
 * comes before positions that depend on them are read.
 */
#include "engine/render/screen.h"
#include "support/ui_test.h"

namespace lanehop {
namespace {

using Layouts = UiTest;

TEST_F(Layouts, AnchoredNodesFollowTheShapeOfTheScreen) {
    ui::Node& corner = ui::AddNode(canvas).Dock(ui::TopRight).At(-20, -30);
    ui::Node& bar = ui::AddNode(canvas).Dock(ui::Bottom).Size(0, 200).StretchX(10, 30);
    ui::Node& badge = ui::AddNode(bar).Anchor(ui::TopLeft);

    // The canvas keeps the screen's shape and is at least 1080 by 1920. A screen of 768 by 1024 is
    // scaled by 1920 / 1024 = 1.875, which makes it 1440 wide.
    const struct {
        Vec2 pixels, canvas;
    } cases[] = {{{540, 960}, {1080, 1920}}, {{540, 1260}, {1080, 2520}}, {{768, 1024}, {1440, 1920}}};
    for (const auto& c : cases) {
        Screen::SetSize(c.pixels.x, c.pixels.y);
        RunFrames(1);
        EXPECT_TRUE(Near(corner.WorldRect().max, c.canvas / 2.f - Vec2(20, 30)));
        EXPECT_TRUE(Near(bar.GetSize(), {c.canvas.x - 40, 200}));
        EXPECT_TRUE(Near(badge.Position(), -c.canvas / 2.f + Vec2(10, 200)));
    }
}

TEST_F(Layouts, ReparentingKeepsEitherThePlaceOnScreenOrTheAnchors) {
    ui::Node& panel = ui::AddNode(canvas).Size(400, 200).At(100, 100);
    ui::Node& node = ui::AddNode(panel).Stretch(10);

    node.SetParent(canvas, Keep::WorldPose);
    EXPECT_TRUE(Near(node.Position(), {100, 100}));
    EXPECT_TRUE(Near(node.GetSize(), {380, 180}));

    node.SetParent(panel, Keep::WorldPose);
    // Keeping the local pose keeps the margins of 10 on each side, so the node now fills the
    // canvas less 20 each way.
    node.SetParent(canvas, Keep::LocalPose);
    EXPECT_TRUE(Near(node.GetSize(), canvas.GetSize() - 20.f));
}

TEST_F(Layouts, NestedLayoutsSettleAfterEachChangeAndOtherwiseLeaveChildrenAlone) {
    ui::Node& column = ui::AddColumn(canvas, 10).Padding(5);
    ui::Node& row = ui::AddRow(column, 20);
    ui::Node &a = ui::AddNode(row), &b = ui::AddNode(row), &c = ui::AddNode(row);
    ui::Node& footer = ui::AddNode(column).Size(0, 50).StretchX();
    ui::AddImage(column, kBlack).OutsideLayout();
    RunFrames(1);
    // The row is 3 * 100 + 2 * 20 = 340 wide, and the padding makes 350. Heights add up to 100 +
    // 10 + 50 + 2 * 5 = 170; the image outside the layout adds nothing.
    EXPECT_TRUE(Near(column.GetSize(), {350, 170}));
    EXPECT_TRUE(Near(a.Position(), {-120, 30}));
    EXPECT_TRUE(Near(footer.Position(), {0, -55}));

    b.SetActive(false);
    c.SetAsFirstSibling();
    RunFrames(1);
    EXPECT_TRUE(Near(a.Position(), {60, 30}));
    EXPECT_EQ(footer.Width(), 230);

    // Moving a child is no change to the layout, so it stays where it was put until a sibling is
    // destroyed.
    a.SetPosition({500, 500, 0});
    RunFrames(2);
    EXPECT_TRUE(Near(a.Position(), {500, 500}));

    c.Destroy();
    RunFrames(2);
    EXPECT_TRUE(Near(a.Position(), {0, 30}));
}

TEST_F(Layouts, AGridFillsRowByRow) {
    ui::Node& grid = ui::AddGrid(canvas, 3, {10, 20}).CellSize({50, 40}).CenterLastRow();
    for (int i = 0; i < 5; ++i) ui::AddNode(grid);
    ui::UpdateLayouts();
    // The full row is 3 * 50 + 2 * 10 = 170 wide, so its first centre is -85 + 25 = -60. The last
    // row holds two cells, 110 wide, and is centred by itself.
    const Vec2 expected[] = {{-60, 30}, {0, 30}, {60, 30}, {-30, -30}, {30, -30}};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near(grid.Child(i).Position(), expected[i])) << i;
}

TEST_F(Layouts, TextShrinksUntilItFits) {
    for (const char* words :
         {"Go", "Type at least four characters\nand try again", "Unbreakablewordthatgoesonandon ok"}) {
        ui::Text& line = ui::AddText(canvas, words, 60).Size(300, 200).Outline(kBlack, 6);
        ui::Text& wrapped = ui::AddText(canvas, words, 60).Size(300, 200).Outline(kBlack, 6).Wrap();
        for (ui::Text* text : {&line, &wrapped}) {
            EXPECT_LE(text->DrawnRect().Size().x, 300.01f) << words;
            EXPECT_LE(text->DrawnRect().Size().y, 200.01f) << words;
        }
        // Wrapping can only give the text more room, so it must never force a smaller font than
        // the unwrapped line gets.
        EXPECT_GE(wrapped.DrawnFontSize(), line.DrawnFontSize()) << words;
    }
    ui::Text& fitted = ui::AddText(canvas, "A few words that need more lines", 60).Size(300, 10).Wrap().FitHeight();
    ui::UpdateLayouts();
    EXPECT_GT(fitted.GetNode().Height(), 180);
    EXPECT_NEAR(fitted.DrawnFontSize(), 60, 0.1);
}

TEST_F(Layouts, OnlyWellFormedTagsAreHidden) {
    const struct {
        const char *markup, *plain;
    } cases[] = {
        {"<color=#f00>Go</color> <size=150%>on</size>", "Go on"},
        {"1 < 2 <color=#12345>x <size=big>", "1 < 2 <color=#12345>x <size=big>"},
        {"</color></size><<br><", "<\n<"},
    };
    // Five colour digits or a size that is no number leave a tag as plain text. Closing tags with
    // nothing open still vanish, and a break becomes a new line.
    for (const auto& c : cases) {
        ui::Text& text = ui::AddText(canvas, c.markup);
        EXPECT_EQ(text.PlainText(), c.plain);
        EXPECT_EQ(text.Literal().PlainText(), c.markup);
    }
}

}  // namespace
}  // namespace lanehop
