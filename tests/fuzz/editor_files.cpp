// The files that the level editor reads: a tree of vehicle groups, a list of colour rules, the text of a passenger
// line, a data-sheet cell, the list of level versions, a level it saved and a tree in its stored form. The first byte
// picks the kind; the rest is the text. A tree that reads becomes a passenger line, which must hold exactly the seats
// of its vehicles, and a rule list that reads paints a board with its own colours. The versions of a list are renamed
// and deleted in a folder of their own, and nothing outside the versions' folders may go with them.
#include "editor/editor_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "core/level/bus_group_tree.h"
#include "core/level/data_level.h"
#include "core/level/load_level_extensions.h"
#include "editor/editor_level_manager.h"
#include "editor/groups/group_difficulty.h"
#include "editor/groups/passenger_line.h"
#include "editor/level_versions.h"
#include "editor/rules/color_rules.h"
#include "editor/tools/config_tools.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "harness.h"

namespace lanehop::fuzz {
namespace {

namespace fs = std::filesystem;

/// Past level 130, so that a level's files are in the stored form: Base64 of gzip.
constexpr char kLevel[] = "140";

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

/// A folder of the editor's own: its data, and the folder of level versions inside it, with a level of the game's, its
/// tree and a file beside the versions, which no change to the versions may touch.
struct Sandbox {
    fs::path root, levels, builtIn, builtInTree, beside;

    Sandbox() {
        std::string folder = fs::temp_directory_path() / "lanehop-editor-fuzz-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        root = folder;
        levels = root / "levels";
        builtIn = levels / LoadLevelExtensions::kBuiltInVersion / "level 1.txt";
        builtInTree = levels / EditorFiles::kGroupFolder / LoadLevelExtensions::kBuiltInVersion / "level 1.txt";
        beside = root / "beside.txt";
        Paths::SetData(root / "data");
        LoadLevelExtensions::LocalLevelRoot() = levels;
        Log::SetEnabled(false);
        std::atexit([] { fs::remove_all(Instance().root); });
    }
    static Sandbox& Instance() {
        static Sandbox sandbox;
        return sandbox;
    }
    /// Empties the folder but for the two files that must stay.
    void Clear() const {
        fs::remove_all(levels);
        fs::remove_all(root / "data");
        if (!Files::Write(builtIn, "{}") || !Files::Write(builtInTree, "{}") || !Files::Write(beside, "kept"))
            std::abort();
    }
    bool Kept() const {
        return Files::Read(builtIn) == "{}" && Files::Read(builtInTree) == "{}" && Files::Read(beside) == "kept";
    }
};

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

/// Whatever the list names, the version's folders go and come only where the list's own versions lie.
void Versions(std::string_view text) {
    const Sandbox& sandbox = Sandbox::Instance();
    sandbox.Clear();
    if (!Files::Write(EditorFiles::VersionListPath(), text)) std::abort();
    const std::optional<std::vector<std::string>> listed = LevelVersions::Read();
    const std::vector<std::string> options = LevelVersions::Options();
    if (!listed) return;
    if (options.empty() || options.front() != LoadLevelExtensions::kBuiltInVersion) std::abort();
    for (const std::string& version : *listed) {
        if (EditorFiles::IsFolderName(version)) {
            if (!Files::Write(LoadLevelExtensions::LocalLevelFolderPath(version) / "level 2.txt", "{}")) std::abort();
            if (!Files::Write(EditorFiles::GroupPath(version, "2"), "{}")) std::abort();
        }
    }
    // What the list held reads back as the same.
    if (!LevelVersions::Write(*listed) || LevelVersions::Read() != listed) std::abort();
    for (const std::string& version : *listed) {
        LevelVersions::Rename(version, version + "-");
        Require(sandbox.Kept(), "A version's rename moved what is not its own");
        LevelVersions::Delete(version + "-");
        LevelVersions::Delete(version);
        Require(sandbox.Kept(), "A version's deletion took what is not its own");
    }
}

/// A level that the editor saved, read as it opens one: plain, or in the stored form. What reads writes again as the
/// same level.
void SavedLevel(std::string_view text) {
    Sandbox::Instance().Clear();
    const fs::path file = EditorFiles::EditedLevelPath(kLevel);
    if (!Files::Write(file, text)) std::abort();
    const std::optional<std::string> stored = EditorFiles::ReadCapped(file);
    if (!stored) return;
    const std::optional<Data_Level> level = EditorFiles::ReadEditedLevel(kLevel, *stored, file);
    if (!level) return;
    const std::optional<Data_Level> again = Data_Level::Parse(level->ToString(), "the level written again");
    if (!again || again->ToString() != level->ToString()) std::abort();
}

/// A version's tree of groups in its stored form, as the editor finds it beside a level it opens.
void StoredTree(std::string_view text) {
    Sandbox::Instance().Clear();
    if (!Files::Write(EditorFiles::GroupPath(LoadLevelExtensions::kBuiltInVersion, kLevel), text)) std::abort();
    const auto load = [] {
        std::optional<Data_BusGroupTree> tree;
        if (!EditorLevelManager::LoadLocalGroupData(LoadLevelExtensions::kBuiltInVersion, kLevel, tree)) std::abort();
        return tree;
    };
    const std::optional<Data_BusGroupTree> tree = load();
    if (!tree || !tree->Tree) return;
    Tree(tree->ToString());
    // Saved again as the editor saves it, it opens as the same tree.
    const std::optional<std::string> stored = LoadLevelExtensions::Compress(kLevel, tree->ToString());
    if (!stored) return;
    if (!Files::Write(EditorFiles::GroupPath(LoadLevelExtensions::kBuiltInVersion, kLevel), *stored)) std::abort();
    const std::optional<Data_BusGroupTree> again = load();
    if (!again || again->ToString() != tree->ToString()) std::abort();
}

constexpr void (*kKinds[])(std::string_view) = {Tree, Rules, Line, Cell, Versions, SavedLevel, StoredTree};

}  // namespace
}  // namespace lanehop::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lanehop::fuzz;
    if (size == 0) return 0;
    kKinds[data[0] % std::size(kKinds)](Text(data + 1, size - 1));
    return 0;
}
