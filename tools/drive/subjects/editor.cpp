// The level editor: its keys, and what it holds.
#include <map>

#include "core/board/behavior_gara.h"
#include "core/level/bus_group_tree.h"
#include "core/level/load_level_extensions.h"
#include "core/vehicle/behavior_bus.h"
#include "drive/subjects/subjects.h"
#include "editor/editor_files.h"
#include "editor/editor_level_manager.h"
#include "editor/groups/bus_group_editor.h"
#include "editor/objects/editor_listener.h"
#include "editor/objects/object_editor.h"
#include "editor/tools/editor_commands.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/ui/line_chart.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"

namespace lanehop::drive {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};
// The names a script may use, matched exactly and with case. "Escape" stands for Key::Back, the
// same key the back command presses.
constexpr NamedKey kKeys[] = {
    {"S", Key::S},           {"D", Key::D},
    {"I", Key::I},           {"G", Key::G},
    {"U", Key::U},           {"Escape", Key::Back},
    {"Enter", Key::Enter},   {"Left", Key::Left},
    {"Right", Key::Right},   {"Up", Key::Up},
    {"Down", Key::Down},     {"Space", Key::Space},
    {"Delete", Key::Delete}, {"Backspace", Key::Backspace},
};

// Indexed by the number of the panel's edit mode, so the names must keep that enum's order, and a
// new mode needs its name here or the lookup runs past the end.
constexpr std::string_view kModes[] = {"None",    "GeneratingBus",      "DeletingBus",        "EnumerateBusGroup",
                                       "Disable", "CopyFromEyeDropper", "PasteFromEyeDropper"};

// Indexed by the number of the editor's state, under the same rule as the modes above.
constexpr std::string_view kStates[] = {"Normal",         "OnEnumerateBus",  "OnDragAdd",
                                        "OnChosenRemove", "OnChoseDrawLine", "OnDisable"};

void PressKey(Driver& driver, const Words& arguments) {
    const auto named = std::ranges::find(kKeys, arguments[0], &NamedKey::name);
    if (named == std::end(kKeys)) Fail("there is no key \"{}\"", arguments[0]);
    // The cast cuts fractions off: 2.9 holds the key for 2 frames, while 0.5 becomes 0 and is
    // refused below.
    const int frames = arguments.size() > 1 ? static_cast<int>(ToNumber(arguments[1])) : 1;
    if (frames < 1) Fail("a key is held for a frame at least");
    // The press is posted once and the key counts as held until the second event releases it. The
    // last frame lets the game take in that release before the script's next command, so holding
    // for 3 frames runs 4.
    Input::Post(Input::KeyEvent{named->key});
    driver.RunFrames(frames);
    Input::Post(Input::KeyEvent{named->key, true});
    driver.RunFrames(1);
}

// Keeps the vector's order, which matters for the scripted queue as much as for the placed
// vehicles.
Json Records(const std::vector<Data_Bus>& buses) {
    Json list = Json::Array();
    for (const Data_Bus& bus : buses)
        list.Add(Json::Object({{"id", bus.id},
                               {"localId", bus.localId},
                               {"color", bus.color},
                               {"weight", bus.weight},
                               {"x", bus.x},
                               {"y", bus.y},
                               {"rotate", bus.rotate}}));
    return list;
}

// Works for any record with a ToString. Garages and belts are listed as what that returns, not
// split into members as the vehicles are.
template <class Source>
Json Sources(const std::vector<Source>& sources) {
    Json list = Json::Array();
    for (const Source& source : sources) list.Add(source.ToString());
    return list;
}

Json Ints(const auto& numbers) {
    Json list = Json::Array();
    for (int number : numbers) list.Add(number);
    return list;
}

/// The seats of each colour, by colour index: of the recorded vehicles and the cars queued in garages and on belts.
Json SeatsByColor(const EditorLevelManager& editor) {
    // A vehicle of colour 2 with weight 4 and a queued car of colour 2 with w 6 give "2": 10. A
    // colour that no vehicle or car has is left out, not listed as 0.
    std::map<int, int> seats;
    for (const Data_Bus& bus : editor.buses) seats[bus.color] += bus.weight;
    for (const auto& gara : editor.garas)
        for (const Data_Short_Bus& car : gara.buses) seats[car.color] += car.w;
    for (const auto& belt : editor.conveyorBelts)
        for (const Data_Short_Bus& car : belt.buses) seats[car.color] += car.w;
    Json counted = Json::Object();
    for (const auto& [color, count] : seats) counted[std::to_string(color)] = count;
    return counted;
}

// Counts the queue in the same form as the seats, so the two members can be set side by side: a
// queue of 1, 1, 3 gives "1": 2 and "3": 1.
Json PassengersByColor(const std::vector<int>& queue) {
    std::map<int, int> passengers;
    for (int color : queue) ++passengers[color];
    Json counted = Json::Object();
    for (const auto& [color, count] : passengers) counted[std::to_string(color)] = count;
    return counted;
}

/// How the level's group tree file is stored: "plain", "base64 of gzip", or "none".
std::string TreeFileForm(const std::string& version, const std::string& levelName) {
    // Both names come from the editor's controls, so they are checked before a path is built from
    // them. A name that does not pass counts as having no file.
    if (!EditorFiles::IsFolderName(version) || !EditorFiles::IsLevelName(levelName)) return "none";
    const std::optional<std::string> text = Files::Read(EditorFiles::GroupPath(version, levelName));
    if (!text) return "none";
    // Only the first character is looked at, not the whole JSON. Text that does not open with a
    // brace is unpacked and tested the same way, and if that fails too the answer is "unreadable".
    if (text->starts_with('{')) return "plain";
    return LoadLevelExtensions::Decompress(levelName, *text).starts_with('{') ? "base64 of gzip" : "unreadable";
}

Json Editor() {
    const EditorLevelManager* editor = EditorLevelManager::TryInstance();
    // Without an editor the member is null, so the state can still be printed and tested while the
    // game itself is running.
    if (!editor) return nullptr;
    // Local id to number of turns, with the id as text because JSON keys are strings.
    Json locks = Json::Object();
    for (const auto& [id, turns] : editor->LockedBusLocalIDs()) locks[std::to_string(id)] = turns;
    Json versions = Json::Array();
    for (const std::string& version : editor->VersionDropdown->Options()) versions.Add(version);
    // A level without a group tree leaves this empty, and the text is then not parsed below, since
    // an empty text is not JSON.
    const std::string tree = editor->busGroupTree ? editor->busGroupTree->ToString() : "";
    // May be null. The mode then reads "None" and nothing is selected.
    const ObjectEditor* panel = editor->ObjectPanel.Get();
    Json chart = Json::Array();
    // The chart stays an empty list unless the editor holds a group editor of this very class.
    if (const auto* groups = dynamic_cast<const BusGroupEditor*>(editor->BusGroupEditor.Get())) {
        const ui::LineChart& line = groups->GroupDifficultyLevelChart();
        // The labels set the number of points. With 3 labels and 2 values, the third point gets -1
        // instead of a read past the values.
        for (std::size_t point = 0; point < line.XAxisLabels().size(); ++point)
            chart.Add(Json::Object({{"label", line.XAxisLabels()[point]},
                                    {"value", point < line.Values(0).size() ? line.Values(0)[point] : -1}}));
    }
    Json selected;
    // The listener's class tells what kind of object is selected, and the id is read from that
    // object's own data. With no panel, no listener or a listener of another class, the value
    // stays as it was constructed.
    if (const EditorListener* listener = panel ? panel->CurrentListener.Get() : nullptr) {
        if (const auto* bus = dynamic_cast<const BusEditorListener*>(listener)) {
            selected = Json::Object({{"kind", "bus"}, {"id", bus->Bus().Data.id}});
        } else if (const auto* gara = dynamic_cast<const GaraEditorListener*>(listener)) {
            selected = Json::Object({{"kind", "gara"}, {"id", gara->Gara().Data.id}});
        } else if (const auto* belt = dynamic_cast<const ConveyorBeltEditorListener*>(listener)) {
            selected = Json::Object({{"kind", "belt"}, {"id", belt->Belt().Data.id}});
        }
    }
    // Built anew at each call, so a script sees the editor as it is now. The group tree goes in as
    // parsed JSON, which lets a reader reach its members directly.
    return Json::Object({
        {"state", kStates[static_cast<int>(editor->EditorState)]},
        {"pointer", editor->Pointer == EditorPointer::Remove ? "Remove" : "Default"},
        {"mode", panel ? kModes[static_cast<int>(panel->EditMode())] : "None"},
        {"selected", std::move(selected)},
        {"chart", std::move(chart)},
        {"levelName", editor->levelName->GetText()},
        {"version", editor->CurrentDataVersion()},
        {"versions", std::move(versions)},
        {"buses", Records(editor->buses)},
        {"garas", Sources(editor->garas)},
        {"conveyorBelts", Sources(editor->conveyorBelts)},
        {"hidden", Ints(editor->HidingBusLocalIDs())},
        {"locked", std::move(locks)},
        {"scripted", Records(editor->scriptedBusQueue)},
        {"tree", tree.empty() ? Json() : Json::Parse(tree)},
        {"queue", Ints(editor->passengerColorQueue)},
        {"seats", SeatsByColor(*editor)},
        {"passengers", PassengersByColor(editor->passengerColorQueue)},
        {"treeFile", TreeFileForm(editor->CurrentDataVersion(), editor->levelName->GetText())},
    });
}

/// The designers' art check, on the board that is open.
void ArtCheck(Driver&, const Words& arguments) {
    // The second word may be left out, but any word other than scale is an error, so a misspelling
    // does not pass as a plain check.
    const bool scale = arguments.size() > 1 && arguments[1] == "scale";
    if (arguments.size() > 1 && !scale) Fail("art-check takes a colour and, if wanted, the word scale");
    if (!EditorCommands::ArtCheck(arguments[0], scale))
        Fail("no board is open, or no colour is named {}", arguments[0]);
}

/// The designers' two file tools, on the editor's folders.
void Compress(Driver&, const Words& arguments) {
    // For either tool, any result but 0 fails the script.
    if (arguments[0] == "trees") {
        if (EditorCommands::CompressTree(EditorFiles::GroupRoot()) != 0) Fail("a group tree failed");
    } else if (arguments[0] == "levels") {
        if (EditorCommands::CompressData(LoadLevelExtensions::LocalLevelRoot()) != 0) Fail("a level failed");
    } else {
        Fail("compress takes trees or levels");
    }
}

void SwitchTo(Driver& driver, const Words& arguments) {
    // Checked first because the call below takes only a yes or no: a misspelt word would otherwise
    // mean the game.
    if (arguments[0] != "editor" && arguments[0] != "game") Fail("switch-to takes editor or game");
    driver.SwitchTo(arguments[0] == "editor");
}

/// The player's folder, the editor's, or that of the level versions.
std::filesystem::path Folder(Driver& driver, const std::string& name) {
    const Run& run = driver.CurrentRun();
    // Checked first because the choice below takes any name it does not know for levels.
    if (name != "player" && name != "editor" && name != "levels") Fail("the folders are player, editor and levels");
    const std::string& folder = name == "player" ? run.dataDir : name == "editor" ? run.editorDir : run.levelsDir;
    // An empty path means this run has no such folder. Stopping here keeps the digests from
    // walking an empty path.
    if (folder.empty()) Fail("there is no {} folder without --editor", name);
    return folder;
}

/// Every file under the folder (not through links), by its path inside, to a digest of its bytes. The driver's own
/// clock, which it keeps beside the player's save, is none of the game's.
Json Digests(const std::filesystem::path& folder) {
    Json digests = Json::Object();
    std::vector<std::filesystem::path> files;
    // is_regular_file follows links, so linked files need the second test. Linked folders are not
    // entered, which is the iterator's default.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink() && entry.path().filename() != "driver-clock")
            files.push_back(entry.path());
    // The iterator gives files in no set order, so sorting makes the digests come out in the same
    // order each time.
    std::ranges::sort(files);
    // Keys are relative to the folder, so they do not depend on where it lies. The digest is kept
    // as text, which spares its digits any rounding as a number, and a file that cannot be read
    // counts as empty.
    for (const std::filesystem::path& file : files)
        digests[std::filesystem::relative(file, folder).string()] =
            std::to_string(std::hash<std::string>()(Files::Read(file).value_or("")));
    return digests;
}

void NoteFiles(Driver& driver, const Words& arguments) {
    Run& run = driver.CurrentRun();
    // The notes are kept in the run as JSON text, one member per folder name. Noting a folder
    // again replaces its own entry and leaves those of the other folders alone.
    Json noted = run.notedFiles.empty() ? Json::Object() : Json::Parse(run.notedFiles);
    noted[arguments[0]] = Digests(Folder(driver, arguments[0]));
    run.notedFiles = noted.Dump();
}

void ExpectFiles(Driver& driver, const Words& arguments) {
    const Run& run = driver.CurrentRun();
    const Json noted = run.notedFiles.empty() ? Json::Object() : Json::Parse(run.notedFiles);
    // A folder has to be noted earlier in the run. Comparing with nothing would report each file
    // as new.
    if (!noted.Contains(arguments[0])) Fail("the {} folder's files were not noted", arguments[0]);
    const Json& before = noted[arguments[0]];
    const Json now = Digests(Folder(driver, arguments[0]));
    // Two passes are needed: this one finds new and changed files, the next one those that are
    // gone. If a and b were noted and a and c are there now, c is reported as new and the script
    // stops before b is looked for.
    for (const Json::Member& file : now.Members()) {
        if (!before.Contains(file.key)) Fail("{} is new in the {} folder", file.key, arguments[0]);
        if (!(before[file.key] == file.value)) Fail("{} changed in the {} folder", file.key, arguments[0]);
    }
    for (const Json::Member& file : before.Members())
        if (!now.Contains(file.key)) Fail("{} went from the {} folder", file.key, arguments[0]);
}

}  // namespace

// Words in square brackets are optional, and the commands test for them by the number of
// arguments. The state function is registered under "editor", the key by which the checks reach
// it.
Subject EditorSubject() {
    return {.commands =
                {{"key NAME [FRAMES]",
                  "holds a key down for a frame or more: S D I G U, Escape, Enter, Space, the arrows", PressKey},
                 {"art-check COLOUR [scale]",
                  "paints every vehicle of the open board in one colour, with its kind's plain model scale if asked",
                  ArtCheck},
                 {"compress trees|levels",
                  "rewrites the group trees, or the versions' levels, in their stored form as the editor program does",
                  Compress},
                 {"switch-to editor|game",
                  "goes on in the editor, or in the game on the player's folder (with --editor among the options)",
                  SwitchTo},
                 {"note-files player|editor|levels", "notes every file of that folder and its bytes", NoteFiles},
                 {"expect-files player|editor|levels",
                  "fails if a file of that folder is new, changed or gone since it was noted", ExpectFiles}},
            .state = {{"editor", Editor}}};
}

}  // namespace lanehop::drive
