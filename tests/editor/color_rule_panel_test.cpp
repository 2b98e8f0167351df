/*
 * Drives the colour rule panel on a test canvas: text goes into its inputs, presses reach its
 * buttons, and the results are read back from the row nodes and from the rules that the panel
 * holds. The panel paints records it gets from outside, so a test binds boardRecords to supply
 * them and onPainted to hear which were painted.
 */
#include "editor/rules/color_rule_panel.h"

#include "engine/render/screen.h"
#include "support/picture.h"
#include "support/ui_test.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

class ColorRulePanelTest : public UiTest {
protected:
    ColorRulePanelTest() {
        ui::AddImage(canvas, Rgb(0xC9D1E3));
        panel_ = &kit::Panel(canvas, "Colour Rules");
        rules = &AddColorRulePanel(*panel_);
    }

    /// The n-th input of that name, as a designer would type into it.
    void Type(std::string_view name, std::string_view text, int nth = 0) {
        // The countdown runs only on active inputs of the right name, because && stops earlier for
        // the others. So nth 1 of "ColorCount" is the field of the second visible rule.
        for (ui::TextInput* input : canvas.GetAllInChildren<ui::TextInput>())
            if (input->GetNode().Name() == name && input->GetNode().IsActiveInScene() && nth-- == 0)
                return input->SetText(text);
        FAIL() << "no input " << name;
    }
    // Rows are named from 1 while rule counts from 0. A missing row gives -1, which keeps a
    // removed rule apart from one without colour buttons.
    int Buttons(int rule) {
        const Node* row = rules->GetNode().Find(fmt::format("Rules/Rule {}", rule + 1));
        if (!row) return -1;
        int count = 0;
        for (const ui::Button* button : row->GetAllInChildren<ui::Button>())
            count += button->GetNode().IsActiveInScene() && button->GetNode().Name().starts_with("Color ");
        return count;
    }

    kit::PanelView* panel_ = nullptr;
    ColorRulePanel* rules = nullptr;
};

TEST_F(ColorRulePanelTest, TheInputsShapeTheRulesAndPaintRecolours) {
    Type("RuleCount", "2");
    Type("ColorCount", "3", 0);
    Type("ColorCount", "1", 1);
    Type("MinimumProgress", "50", 1);
    Type("ColorCount", "x", 1);  // no number: nothing changes
    RunFrames(1);
    EXPECT_EQ(std::tuple(Buttons(0), Buttons(1)), std::tuple(3, 1));
    EXPECT_EQ(rules->Rules().Rules()[1].minimumProgressPercent, 50);

    // Each press moves a button on to a colour that no button held when they were last collected, which the first
    // press is the first to do.
    rules->OnChangeColor(1, 0);
    // With 0 collected by now, rule 0 gets 1 and 2, and rule 1 then gets 3. The tap on "Color
    // 1.1", button 0 of rule 0, finds 1 to 3 held and lands on 4.
    rules->OnChangeColor(0, 1);
    rules->OnChangeColor(0, 2);
    rules->OnChangeColor(1, 0);
    ASSERT_TRUE(Tap("Color 1.1"));
    EXPECT_EQ(rules->Rules().Rules()[0].colors, (std::vector{4, 1, 2}));
    EXPECT_EQ(rules->Rules().Rules()[1].colors, (std::vector{3}));

    // The records start with colour 0, which is in neither pool below, so one left unpainted fails
    // the check.
    std::vector<Data_Bus> board(10, Data_Bus(0, 0, 0, 0, 4));
    std::vector<int> repainted;
    rules->boardRecords = owner.Bind([&] {
        std::vector<Data_Bus*> records;
        for (Data_Bus& record : board) records.push_back(&record);
        return records;
    });
    rules->onPainted = owner.Bind([&](const std::vector<Data_Bus*>& records) { repainted.push_back(records.size()); });
    ASSERT_TRUE(Tap("Paint"));
    EXPECT_EQ(repainted, (std::vector<int>{10}));
    for (int i = 0; i < 10; ++i) {
        const std::vector<int> pool = i <= 5 ? std::vector{4, 1, 2} : std::vector{4, 1, 2, 3};  // 3 from 60 % on
        EXPECT_NE(std::ranges::find(pool, board[i].color), pool.end()) << i << ": " << board[i].color;
    }

    // Rows go from the last.
    Type("RuleCount", "1");
    RunFrames(1);
    EXPECT_EQ(std::tuple(Buttons(0), Buttons(1)), std::tuple(3, -1));
}

// Also leaves build/shots/color_rules.png.
TEST_F(ColorRulePanelTest, LooksLikeATool) {
    rules->Load({{{{1, 3, 7}, 0}, {{5, 8}, 30}, {{0, 2, 4, 6, 9}, 70}}});
    RunSeconds(0.5);
    SaveShot("color_rules");
    Screen::SetSize(768, 1024);
    RunFrames(2);
    SaveShot("color_rules_768x1024");
    Screen::SetSize(540, 1170);
    EXPECT_EQ(std::tuple(Buttons(0), Buttons(1), Buttons(2)), std::tuple(3, 2, 5));
}

}  // namespace
}  // namespace lanehop
