// The files that the level editor reads: a tree of vehicle groups, a list of colour rules, the text of a passenger
// line and a data-sheet cell. The first byte picks the kind; the rest is the text. A tree that reads becomes a
// passenger line, which must hold exactly the seats of its vehicles, and a rule list that reads paints a board with
// its own colours.
#include <cstdlib>
#include <numeric>

#include "core/level/bus_group_tree.h"
#include "editor/groups/group_difficulty.h"
#include "editor/groups/passenger_line.h"
#include "editor/rules/color_rules.h"
#include "editor/tools/config_tools.h"
#include "harness.h"

namespace lanehop::fuzz {
namespace {

/// The seats that the line gives for the tree, as the line promises them: per colour.
void CountSeats(const BusGroupEditorData& group, std::map<int, int>& seats, int depth) {
    for (const IEnumerableTreeNode& child : group.Children) {
        if (const auto* bus = std::get_if<Data_Bus>(&child)) {
            if (bus->weight >= 1 && bus->weight <= PassengerLine::kMostSeats) seats[bus->color] += bus->weight;
        } else if (depth < 64) {
            CountSeats(std::get<BusGroupEditorData>(child), seats, depth + 1);
        }
    }
}

void Tree(std::string_view text) {
    Data_BusGroupTree tree;
    if (!tree.Read(text) || !tree.Tree) return;
    Rng random(text.size());
    std::map<int, int> expected, given;
    CountSeats(*tree.Tree, expected, 0);
    std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
    for (int color : PassengerLine::GeneratePassengerQueue(*tree.Tree, random)) ++given[color];
    if (given != expected) std::abort();
    for (const GroupDifficulty::GroupStatistics& group : GroupDifficulty::TopLevelGroups(*tree.Tree))
        if (group.colours > group.vehicles) std::abort();
}

void Rules(std::string_view text) {
    const std::optional<ColorRulesData> rules = ReadColorRules(text, "a fuzzed file");
    if (!rules) return;
    const std::optional<ColorRulesData> again = ReadColorRules(WriteColorRules(*rules), "its own text");
    if (!again || WriteColorRules(*again) != WriteColorRules(*rules)) std::abort();
    ColorRuleEditor editor;
    editor.Load(*rules);
    std::vector<Data_Bus> board(23, Data_Bus(-1, 0, 0, 0, 4));
    std::vector<Data_Bus*> records;
    for (Data_Bus& record : board) records.push_back(&record);
    Rng random(text.size());
    editor.Paint(records, random);
    for (const Data_Bus& record : board)
        if (record.color != -1 && !editor.IsColorExist(record.color)) std::abort();
}

void Line(std::string_view text) {
    Rng random(text.size());
    PassengerLine::ParseStringToListInt(PassengerLine::Shuffle(text, random));
}

void Cell(std::string_view text) {
    const std::size_t line = text.find('\n');
    try {
        ConfigTools::SourceValue2Object(text.substr(0, line), line == text.npos ? "" : text.substr(line + 1));
    } catch (const ConfigTools::ConversionError&) {
        // A cell that does not read as its type is an error the converter gives back.
    }
}

constexpr void (*kKinds[])(std::string_view) = {Tree, Rules, Line, Cell};

}  // namespace
}  // namespace lanehop::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lanehop::fuzz;
    if (size == 0) return 0;
    kKinds[data[0] % std::size(kKinds)](Text(data + 1, size - 1));
    return 0;
}
