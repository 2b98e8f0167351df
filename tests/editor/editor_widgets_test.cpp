/*
 * Checks the numbers behind the difficulty chart and the aim points of the editor's pointer
 * pictures, and draws both into one picture for the eye. A hand-made tree goes through
 * TopLevelGroups, and DifficultyEfficient turns each group's statistics into a chart value. The
 * pointers are then shown one after another and compared with the current cursor, before the
 * default is put back.
 */
#include "editor/groups/group_difficulty.h"
#include "editor/tools/editor_pointers.h"
#include "engine/window/cursor.h"
#include "support/picture.h"
#include "support/ui_test.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

using EditorWidgets = UiTest;

BusGroupEditorData Group(std::vector<IEnumerableTreeNode> children) { return {std::move(children)}; }
// Seats and place are the same for all; the groups below differ only in their colours and their
// number of vehicles.
Data_Bus Bus(int color) { return {color, 0, 0, 0, 4}; }

// Also leaves build/shots/editor_widgets.png: the difficulty chart of a tree, and the pointer pictures with their hot
// spots marked.
TEST_F(EditorWidgets, TheChartShowsEachTopLevelGroupAndThePointersAimWhereTheyShould) {
    const BusGroupEditorData tree = Group({
        Group({Bus(1), Bus(1)}),
        Group({Bus(1), Bus(2)}),
        Group({Bus(1), Bus(2), Bus(3), Bus(3)}),
        Group({Bus(1), Bus(2), Bus(3), Bus(4)}),
        Group({Bus(1), Bus(2), Bus(1), Bus(2), Bus(1)}),
        Group({Bus(1), Bus(2), Bus(3), Bus(4), Bus(5)}),
    });

    ui::AddImage(canvas, Rgb(0xC9D1E3));
    auto& panel = kit::Panel(canvas, "Bus Groups").At(0, 80);
    ui::LineChart& chart = ui::AddLineChart(panel).Size(860, 420);
    const std::vector<GroupDifficulty::GroupStatistics> groups = GroupDifficulty::TopLevelGroups(tree);
    for (std::size_t k = 0; k < groups.size(); ++k)
        chart.AddXAxisLabel(fmt::format("g{}", k)).AddValue(0, GroupDifficulty::DifficultyEfficient(groups[k]));
    // The values follow from the distinct colours and the vehicles in a group: g1 has 2 colours in
    // 2 vehicles and gives 0.125, g4 has 2 colours in 5 vehicles and gives -1. All six values are
    // exact in binary, so comparing floats with == is fine.
    EXPECT_EQ(chart.Values(0), (std::vector<float>{0, 0.125f, 0.375f, 0.5f, -1, 1.25f}));

    auto& pointers = ui::AddRow(panel, 14);
    using enum EditorPointers::Pointer;
    for (EditorPointers::Pointer pointer : {Remove, GeneratingBus, DeletingBus, Disable, Eyedropper, Paste}) {
        // A little under three times their size, so that one can see them; the red dot is the hot spot.
        const Sprite picture = EditorPointers::Picture(pointer);
        ui::Image& image = ui::AddImage(pointers, picture).NativeSize(2.6f);
        const glm::ivec2 hotSpot = EditorPointers::HotSpot(pointer);
        // The hot spot counts pixels right and down from the picture's top left, while the
        // interface's y grows upwards, hence the minus. Scaled like the picture, (24, 24) puts the
        // dot's centre at (62.4, -62.4).
        ui::AddImage(image, Rgb(0xD91933))
            .Size(10, 10)
            .Anchor(ui::TopLeft)
            .Pivot(ui::Center)
            .At(hotSpot.x * 2.6f, -hotSpot.y * 2.6f);
        EditorPointers::Show(pointer);
        EXPECT_EQ(Cursor::Current(), picture);
    }
    EXPECT_EQ(EditorPointers::HotSpot(Remove), glm::ivec2(24, 24));
    EXPECT_EQ(EditorPointers::HotSpot(Eyedropper), glm::ivec2(0, 24));
    EditorPointers::ShowDefault();
    // The default pointer is the absence of a picture, so Current() must be empty here.
    EXPECT_FALSE(Cursor::Current());

    RunSeconds(0.5);
    SaveShot("editor_widgets");
}

}  // namespace
}  // namespace lanehop
