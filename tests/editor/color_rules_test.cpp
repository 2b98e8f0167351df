/*
 * Checks the colour rules without a panel: how a vehicle's place in the order selects a pool of
 * colours, how painting draws from that pool, and how edits and files are bounded. Rules come in
 * through Load or grow through the OnChanged methods, which take the text of an input and return
 * whether they accepted it. The editor also keeps a collected list of colours in use, separate
 * from the rules, and the colour buttons depend on it.
 */
#include "editor/rules/color_rules.h"

#include <gtest/gtest.h>

namespace lanehop {
namespace {

ColorRuleEditor Editor(std::vector<ColorRuleData> rules) {
    ColorRuleEditor editor;
    editor.Load({std::move(rules)});
    return editor;
}

// Sorting has to come first, since std::unique drops only neighbouring duplicates.
std::vector<int> Sorted(std::vector<int> values) {
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Rules A (colours 1, 2 from 0 %) and B (colour 3 from 50 %) over ten vehicles.
TEST(ColorRules, LaterRulesColourOnlyTheLaterVehicles) {
    const ColorRuleEditor editor = Editor({{{1, 2}, 0}, {{3}, 50}});
    // Progress is the position as a percentage of the count, and the minimum must lie strictly
    // below it. Vehicle 5 of 10 stands at 50 and misses the second rule; vehicle 6 stands at 60
    // and gets colour 3 as well.
    for (int i = 0; i < 10; ++i) {
        const std::vector<int> expected = i <= 5 ? std::vector{1, 2} : std::vector{1, 2, 3};
        EXPECT_EQ(editor.Pool(i, 10), expected) << "vehicle " << i;
    }

    std::vector<Data_Bus> buses(10, Data_Bus(0, 0, 0, 0, 4));
    std::vector<Data_Bus*> records;
    for (Data_Bus& bus : buses) records.push_back(&bus);
    std::vector<int> early, late;
    // One painting shows only one draw per vehicle. Twenty rounds give 120 early and 80 late
    // colours, enough for each colour of a pool to turn up.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Rng random(seed);
        EXPECT_EQ(editor.Paint(records, random), 10);
        for (int i = 0; i < 10; ++i) (i <= 5 ? early : late).push_back(buses[i].color);
    }
    EXPECT_EQ(Sorted(early), (std::vector{1, 2}));
    EXPECT_EQ(Sorted(late), (std::vector{1, 2, 3}));
}

// The last rule in list order whose least progress lies below decides, even past a rule that does not qualify.
TEST(ColorRules, TheLastQualifyingRuleInTheListDecides) {
    // The pool joins the colours of the rules from the first up to the deciding one and keeps
    // duplicates, so {4, 4} contributes 4 twice.
    const ColorRuleEditor editor = Editor({{{1}, 0}, {{2}, 80}, {{3}, 20}, {{4, 4}, -5}});
    const struct {
        int position;
        std::vector<int> pool;
    } cases[] = {
        {0, {1, 2, 3, 4, 4}},  // progress 0: only the negative minimum lies below, and it is last
        {3, {1, 2, 3, 4, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(editor.Pool(c.position, 10), c.pool) << c.position;

    const ColorRuleEditor ordered = Editor({{{1}, 0}, {{2}, 80}, {{3}, 20}});
    EXPECT_EQ(ordered.Pool(0, 10), (std::vector{1}));        // nothing below 0: the first rule alone
    EXPECT_EQ(ordered.Pool(3, 10), (std::vector{1, 2, 3}));  // rule 3 qualifies, rule 2 rides along
    // At 90 % the rule with 80 qualifies too, but the one with 20 stands later in the list and
    // still decides.
    EXPECT_EQ(ordered.Pool(9, 10), (std::vector{1, 2, 3}));

    // Without rules or colours a vehicle keeps its own.
    Data_Bus bus(7, 0, 0, 0, 4);
    Data_Bus* record = &bus;
    // The braces make a range of one pointer. The result counts painted vehicles, so an empty pool
    // gives 0.
    EXPECT_EQ(Editor({}).Paint({&record, 1}), 0);
    EXPECT_EQ(Editor({{{}, 0}}).Paint({&record, 1}), 0);
    EXPECT_EQ(bus.color, 7);
}

TEST(ColorRules, ResizingTakesOnlyWholeNumbersWithinTheBounds) {
    ColorRuleEditor editor;
    EXPECT_TRUE(editor.OnChangedRuleSize("3"));
    EXPECT_TRUE(editor.OnChangedColorSize(0, "2"));
    EXPECT_TRUE(editor.OnChangedColorSize(2, "1"));
    EXPECT_TRUE(editor.OnChangedMinimumProgressPercent(2, "40"));
    for (std::string_view refused : {"", "x", "2.5", "-1", "11", " 3", "99999999999"}) {
        EXPECT_FALSE(editor.OnChangedRuleSize(refused)) << refused;
        EXPECT_FALSE(editor.OnChangedColorSize(0, refused)) << refused;
    }
    EXPECT_FALSE(editor.OnChangedMinimumProgressPercent(2, "101"));
    EXPECT_FALSE(editor.OnChangedColorSize(3, "1"));  // no such rule
    ASSERT_EQ(editor.Rules().size(), 3u);
    // The refused texts left both colours in place, and colours added by a resize start at 0.
    EXPECT_EQ(editor.Rules()[0].colors, (std::vector{0, 0}));
    EXPECT_EQ(editor.Rules()[2].minimumProgressPercent, 40);

    // Rows go from the last; the collected colours still hold theirs until the next press.
    editor.OnChangeColor(2, 0);  // nothing was collected yet: it keeps 0, and collects
    // Two zeros come from rule 0 and one from rule 2; rule 1 was never given a colour count and
    // adds none.
    EXPECT_EQ(editor.Colors(), (std::vector{0, 0, 0}));
    editor.OnChangeColor(2, 0);
    EXPECT_EQ(editor.Colors(), (std::vector{0, 0, 1}));
    EXPECT_TRUE(editor.OnChangedRuleSize("1"));
    EXPECT_EQ(editor.Rules().size(), 1u);
    // Colour 1 went with rule 2, yet it counts as held because resizing does not collect again.
    EXPECT_TRUE(editor.IsColorExist(1));
}

TEST(ColorRules, AColourButtonMovesToTheNextFreeIndex) {
    ColorRuleEditor editor = Editor({{{0, 0, 0}, 0}});
    // Load has already collected the colours, so unlike after a resize the first press moves the
    // button at once, from 0 to 1.
    editor.OnChangeColor(0, 1);
    editor.OnChangeColor(0, 2);
    EXPECT_EQ(editor.Rules()[0].colors, (std::vector{0, 1, 2}));
    editor.OnChangeColor(0, 0);  // 0 is held, 1 and 2 too
    EXPECT_EQ(editor.Rules()[0].colors, (std::vector{3, 1, 2}));

    ColorRuleEditor full = Editor({{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0}});
    // All ten indices are held, so there is nothing to move to and the button keeps its 4.
    full.OnChangeColor(0, 4);
    EXPECT_EQ(full.Rules()[0].colors[4], 4);
}

TEST(ColorRules, AFileIsReadOnlyWhenItKeepsThePanelsBounds) {
    const ColorRulesData rules{{{{1, 2}, 0}, {{3}, -10}}};
    const std::optional<ColorRulesData> read = ReadColorRules(WriteColorRules(rules), "a test");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rules[1].colors, (std::vector{3}));
    EXPECT_EQ(read->rules[1].minimumProgressPercent, -10);

    // Eleven rules, a count that the size input refuses too.
    std::string manyRules = R"({"rules":[)";
    for (int i = 0; i < 11; ++i) manyRules += std::string(i ? "," : "") + R"({"colors":[1]})";
    manyRules += "]}";
    for (std::string_view refused : std::initializer_list<std::string_view>{
             R"(not json)",
             R"({"rules":[{"colors":[10]}]})",
             R"({"rules":[{"colors":[-1]}]})",
             R"({"rules":[{"colors":["1"]}]})",
             R"({"rules":[{"colors":[1],"minimumProgressPercent":101}]})",
             R"({"rules":[{"minimumProgressPercent":0}]})",
             R"({"rules":[{"colors":[0,1,2,3,4,5,6,7,8,9,0]}]})",
             R"({})",
             std::string_view(manyRules),
         })
        EXPECT_FALSE(ReadColorRules(refused, "a test")) << refused;
}

}  // namespace
}  // namespace lanehop
