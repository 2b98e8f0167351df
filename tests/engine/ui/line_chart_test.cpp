/*
 * Checks how a line chart turns values into a scale, points and labels, and how a cursor picture
 * keeps its hot spot. The chart tests add a label and a value per column, run a frame and then
 * read the scale and the points back. The cursor test needs no canvas and uses the plain engine
 * fixture.
 */
#include "engine/ui/line_chart.h"

#include "engine/ui/inspection.h"
#include "engine/window/cursor.h"
#include "support/ui_test.h"

namespace lanehop {
namespace {

using LineChart = UiTest;

TEST_F(LineChart, PointsStandOverTheirLabelsAtTheirValues) {
    ui::LineChart& chart = ui::AddLineChart(canvas).Size(900, 400);
    for (float value : {0.125f, 0.5f, -1.f, 1.25f})
        chart.AddXAxisLabel(fmt::format("g{}", chart.XAxisLabels().size())).AddValue(0, value);
    RunFrames(1);

    const ui::LineChart::Scale scale = chart.ValueScale();
    // The ends are whole steps around the values: -1 is one already, and 1.25 is rounded up to
    // 1.5.
    EXPECT_EQ(std::tuple(scale.low, scale.high, scale.step), std::tuple(-1.f, 1.5f, 0.5f));
    // Left to right in label order, evenly; higher values higher; inside the node.
    const Rect rect = chart.GetNode().LocalRect();
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(chart.PointAt(i, 0).x - chart.PointAt(i - 1, 0).x, chart.PointAt(1, 0).x - chart.PointAt(0, 0).x,
                    1e-3f);
    EXPECT_LT(chart.PointAt(0, -1).y, chart.PointAt(0, 0.125f).y);
    for (float value : {scale.low, scale.high})
        for (int i : {0, 3}) EXPECT_TRUE(rect.Contains(chart.PointAt(i, value))) << i << " " << value;

    // The labels are texts below their points, and the value axis has one for each step.
    const std::vector<std::string> texts = ui::VisibleTexts();
    for (std::string_view label : {"g0", "g3", "-1", "0", "1.5"})
        EXPECT_NE(std::ranges::find(texts, label), texts.end()) << label;

    chart.Clear();
    RunFrames(1);
    EXPECT_TRUE(chart.XAxisLabels().empty());
    EXPECT_TRUE(chart.Values(0).empty());
    EXPECT_EQ(std::ranges::count(ui::VisibleTexts(), std::string("g0")), 0);
    // Without values there is nothing to measure, so the scale falls back to 0 to 1.
    const ui::LineChart::Scale empty = chart.ValueScale();
    EXPECT_EQ(std::tuple(empty.low, empty.high), std::tuple(0.f, 1.f));
}

TEST_F(LineChart, AShortChartTakesWiderStepsSoThatItsValueLabelsStandApart) {
    for (float height : {400.f, 200.f, 160.f}) {
        ui::LineChart& chart = ui::AddLineChart(canvas).Size(900, height).FontSize(30);
        for (float value : {0.125f, 0.5f, -1.f, 1.25f}) chart.AddXAxisLabel("g").AddValue(0, value);
        RunFrames(1);
        const ui::LineChart::Scale scale = chart.ValueScale();
        EXPECT_LE(scale.low, -1.f) << height;
        EXPECT_GE(scale.high, 1.25f) << height;
        // One step must span at least 45 units at font size 30. Five steps of 0.5 would need 225,
        // more than the charts of 200 and 160 have, so those must take wider steps.
        EXPECT_GE(chart.PointAt(0, scale.step).y - chart.PointAt(0, 0).y, 30 * 1.5f) << height;
        chart.GetNode().SetActive(false);
    }
}

using CursorPicture = EngineTest;

TEST_F(CursorPicture, TheHotSpotStaysOnThePicture) {
    const Sprite picture("editor/pointers/remove");
    EXPECT_EQ(Cursor::Centre(picture), glm::ivec2(24, 24));
    // Lies outside the picture on both axes and is pulled to the nearest pixel: 60 becomes 47, the
    // last column, and -3 becomes 0.
    Cursor::Set(picture, {60, -3});
    EXPECT_EQ(Cursor::Current(), picture);
    EXPECT_EQ(Cursor::HotSpot(), glm::ivec2(47, 0));
    Cursor::SetDefault();
    EXPECT_FALSE(Cursor::Current());
}

}  // namespace
}  // namespace lanehop
