/*
 * Records vehicles into the bus group editor, nests them into groups and back, and compares the
 * rows with the tree of records behind them. Vehicles come in either one at a time, as pushes to
 * the root row, or as a whole tree through UpdateData. Whole trees are compared as text, single
 * levels by the localId of their vehicles. After a change to the rows a frame is run before
 * elements are looked up on the canvas.
 */
#include "editor/groups/bus_group_editor.h"

#include "engine/render/screen.h"
#include "engine/ui/line_chart.h"
#include "support/picture.h"
#include "support/ui_test.h"
#include "toolkit/context/messenger.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

using Tag = GroupBusElement::BusTag;

// The tests tell vehicles apart by localId, which the constructor does not take, so it is set by
// hand.
Data_Bus Record(int localId, int color, int seats) {
    Data_Bus record(color, 0, 0, 0, seats);
    record.localId = localId;
    return record;
}

BusGroupEditorData Group(std::vector<IEnumerableTreeNode> children) { return {std::move(children)}; }

std::string TextOf(const BusGroupEditorData& tree) { return Data_BusGroupTree(tree).ToString(); }

class BusGroups : public UiTest {
protected:
    BusGroups() {
        ui::AddImage(canvas, Rgb(0xC9D1E3));
        // Selecting an element sends out its vehicle's record; `flashed` keeps the ids in the
        // order heard.
        Messenger::Subscribe<Data_Bus>(
            owner.Bind([this](const Data_Bus& record) { flashed.push_back(record.localId); }));
    }

    /// Records vehicles 0 to n-1 as the scripted order does.
    void Record(std::vector<std::pair<int, int>> colorsAndSeats) {
        // The qualified name is the free function; a plain Record would find this member.
        for (auto [color, seats] : colorsAndSeats)
            editor.PushNewBusToGroupFromObject(lanehop::Record(next_++, color, seats), Tag::NormalBus);
        RunFrames(1);
    }
    GroupBusElement& Element(int localId) {
        // Searched anew on each call, and inactive elements with the same id are passed over. A
        // missing one throws, which fails the test.
        for (GroupBusElement* element : canvas.GetAllInChildren<GroupBusElement>())
            if (element->BusData.localId == localId && element->GetNode().IsActiveInScene()) return *element;
        throw std::out_of_range("no such element");
    }
    void Select(std::initializer_list<int> localIds) {
        for (int id : localIds) Element(id).OnToggle();
    }
    // Direct children only: vehicles inside nested groups are left out, so a test can tell at
    // which level one stands.
    std::vector<int> LocalIdsOf(const BusGroupEditorData& node) {
        std::vector<int> ids;
        for (const IEnumerableTreeNode& child : node.Children)
            if (const auto* bus = std::get_if<Data_Bus>(&child)) ids.push_back(bus->localId);
        return ids;
    }

    BusGroupEditor& editor = AddBusGroupEditor(canvas);
    std::vector<int> flashed;

private:
    // Runs on across calls of Record, so the vehicles it pushes in one test have different ids.
    int next_ = 0;
};

// Every push brings all elements back into the root row, whose list so counts 1 + 2 + ... + k.
TEST_F(BusGroups, RecordedVehiclesJoinTheRootRowInOrder) {
    Record({{1, 4}, {2, 6}});
    editor.PushNewBusToGroupFromObject(lanehop::Record(2, 3, 4), Tag::BusFromGara);
    RunFrames(1);
    // Three pushes count 1 + 2 + 3 = 6, while the records and the tree hold each vehicle once.
    EXPECT_EQ(editor.RootBusGroup().BusElementCount(), 6);
    std::vector<int> ids;
    for (const Data_Bus& record : editor.BusDatas()) ids.push_back(record.localId);
    EXPECT_EQ(ids, (std::vector{0, 1, 2}));
    EXPECT_EQ(LocalIdsOf(editor.CreateTree()), (std::vector{0, 1, 2}));
    EXPECT_NE(std::ranges::count(ui::VisibleTexts(), std::string("G")), 0) << "the garage's car is marked";

    // A tap on an element selects it, and the board hears which vehicle it is.
    TapAt(Element(1).GetNode().Position());
    EXPECT_TRUE(Element(1).IsSelecting());
    EXPECT_EQ(flashed, (std::vector{1}));
    TapAt(Element(1).GetNode().Position());
    EXPECT_TRUE(editor.SelectingBusElements().empty());

    Data_Bus recoloured = editor.BusDatas()[1];
    recoloured.color = 9;
    editor.UpdateData(recoloured.id, recoloured);
    // An id that matches no record must change nothing.
    editor.UpdateData(-5, recoloured);
    EXPECT_EQ(editor.BusDatas()[1].color, 9);
    EXPECT_EQ(editor.BusDatas()[0].color, 1);
}

TEST_F(BusGroups, GroupingAndUngroupingNestTheRows) {
    Record({{1, 4}, {2, 6}, {3, 10}, {1, 4}});

    Select({2, 1});  // the group stands where the first selected stood, and its elements keep their row order
    editor.OnGroupKey();
    RunFrames(1);
    EXPECT_EQ(editor.GroupDifficultyLevelChart().Values(0), (std::vector<float>{0.125f}));
    // Vehicle 0, the new group and vehicle 3, so the group is the middle child.
    ASSERT_EQ(editor.BusGroupData.Children.size(), 3u);
    EXPECT_EQ(LocalIdsOf(std::get<BusGroupEditorData>(editor.BusGroupData.Children[1])), (std::vector{1, 2}));
    EXPECT_TRUE(editor.SelectingBusElements().empty());

    const struct {
        std::vector<int> selection;
        bool ungroup;
        const char* warning;
    } refusals[] = {
        {{}, false, "Validating failed. Selecting Bus Elements is empty."},
        {{0, 1}, false, "Validating failed. Selecting Bus Elements are not in the same group"},
        {{1, 2}, false, "Validating failed. Selecting Bus Elements are all in the same group"},
        {{1}, true, "Validating failed. You must ungroup all."},
        // The root's list counts every push, so it is never whole here.
        {{0, 3}, true, "Validating failed. You must ungroup all."},
    };
    // A refusal must leave the rows alone: the tree made from them is compared with this text
    // after each one.
    const std::string before = TextOf(editor.BusGroupData);
    for (const auto& refusal : refusals) {
        // OnToggle only selects here because the refusal before it cleared the selection; an
        // element still selected would be deselected.
        for (int id : refusal.selection) Element(id).OnToggle();
        if (refusal.ungroup) {
            editor.UngroupToLargerGroup();
        } else {
            editor.CreateNewBusGroupListFromSelectingElements();
        }
        EXPECT_TRUE(Logged(refusal.warning)) << refusal.warning;
        EXPECT_TRUE(editor.SelectingBusElements().empty()) << refusal.warning;
        for (int id : refusal.selection) EXPECT_FALSE(Element(id).IsSelecting()) << refusal.warning;
        EXPECT_EQ(TextOf(editor.CreateTree()), before) << refusal.warning;
    }

    // Ungrouping a whole group puts its elements back where it stood, and leaves no empty group behind.
    Select({1, 2});
    editor.OnUngroupKey();
    EXPECT_TRUE(editor.GroupDifficultyLevelChart().XAxisLabels().empty());
    EXPECT_EQ(LocalIdsOf(editor.BusGroupData), (std::vector{0, 1, 2, 3}));
    // LocalIdsOf passes over groups, so it is this count that shows none is left beside the four
    // vehicles.
    EXPECT_EQ(editor.BusGroupData.Children.size(), 4u);
    RunFrames(1);
    // The one left is the root's row.
    EXPECT_EQ(canvas.GetAllInChildren<BusGroup>().size(), 1u);
}

TEST_F(BusGroups, ATreeIsShownAsItWasSavedAndChartedByItsTopLevelGroups) {
    const BusGroupEditorData tree = Group({
        lanehop::Record(0, 5, 4),
        Group({lanehop::Record(1, 1, 4), lanehop::Record(2, 2, 6)}),
        Group({lanehop::Record(3, 1, 4), Group({lanehop::Record(4, 2, 6), lanehop::Record(5, 1, 10)}),
               lanehop::Record(6, 2, 4), lanehop::Record(7, 1, 4), lanehop::Record(8, 2, 6)}),
    });
    Record({{7, 4}});  // what the rows showed before goes
    editor.UpdateData(tree);
    editor.UpdateDifficultyChart();
    RunFrames(1);
    EXPECT_EQ(TextOf(editor.CreateTree()), TextOf(tree));
    // Nine and not ten: the vehicle recorded first is gone.
    EXPECT_EQ(editor.BusDatas().size(), 9u);
    // Each element of a tree is attached once, so the root's own can be whole, and go no higher.
    EXPECT_EQ(editor.RootBusGroup().BusElementCount(), 1);
    Select({0});
    editor.UngroupToLargerGroup();
    EXPECT_TRUE(Logged("Validating failed. Selecting Bus Elements are already in the largest group"));

    const ui::LineChart& chart = editor.GroupDifficultyLevelChart();
    // Vehicle 0 stands in no group and the inner group is part of g1, so there are two points. g1
    // counts vehicles 3 to 8, six in all, of colours 1 and 2.
    EXPECT_EQ(chart.XAxisLabels(), (std::vector<std::string>{"g0", "g1"}));
    EXPECT_EQ(chart.Values(0), (std::vector<float>{0.125f, -1}));  // 2 colours of 2, and 2 colours of 6

    const std::vector<int> line = editor.PassengerQueue();
    // A passenger for each seat, 48 in all. Colour 5 belongs to vehicle 0 alone, so four 5s at the
    // front show that its passengers come first.
    EXPECT_EQ(line.size(), 4u + 4 + 6 + 4 + 6 + 10 + 4 + 4 + 6);
    EXPECT_EQ(std::vector(line.begin(), line.begin() + 4), (std::vector{5, 5, 5, 5})) << "the root's own vehicle";
}

// Also leaves build/shots/bus_group_editor.png.
TEST_F(BusGroups, LooksLikeATool) {
    auto& panel = kit::Panel(canvas, "Bus Groups", {.height = 980});
    editor.GetNode().SetParent(panel, Keep::LocalPose);
    editor.Size(800, 760).At(0, -50);
    editor.UpdateData(Group({
        lanehop::Record(0, 1, 4),
        Group({lanehop::Record(1, 7, 4), lanehop::Record(2, 9, 6)}),
        Group({lanehop::Record(3, 3, 10), Group({lanehop::Record(4, 5, 4), lanehop::Record(5, 8, 6)})}),
    }));
    editor.UpdateDifficultyChart();
    // Selected so that the picture shows that state too.
    Element(2).OnToggle();
    RunSeconds(0.5);
    SaveShot("bus_group_editor");
    Screen::SetSize(768, 1024);
    RunFrames(2);
    SaveShot("bus_group_editor_768x1024");
    // The size is static and would carry over to the next test.
    Screen::SetSize(540, 1170);
}

}  // namespace
}  // namespace lanehop
