// The level editor: its keys, and what it holds.
#include "core/board/behavior_gara.h"
#include "core/level/bus_group_tree.h"
#include "core/vehicle/behavior_bus.h"
#include "drive/subjects/subjects.h"
#include "editor/editor_level_manager.h"
#include "editor/groups/bus_group_editor.h"
#include "editor/objects/editor_listener.h"
#include "editor/objects/object_editor.h"
#include "editor/tools/editor_commands.h"
#include "engine/input/input.h"
#include "engine/io/json.h"
#include "engine/ui/line_chart.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"

namespace lanehop::drive {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};
constexpr NamedKey kKeys[] = {
    {"S", Key::S},           {"D", Key::D},
    {"I", Key::I},           {"G", Key::G},
    {"U", Key::U},           {"Escape", Key::Back},
    {"Enter", Key::Enter},   {"Left", Key::Left},
    {"Right", Key::Right},   {"Up", Key::Up},
    {"Down", Key::Down},     {"Space", Key::Space},
    {"Delete", Key::Delete}, {"Backspace", Key::Backspace},
};

constexpr std::string_view kModes[] = {"None",    "GeneratingBus",      "DeletingBus",        "EnumerateBusGroup",
                                       "Disable", "CopyFromEyeDropper", "PasteFromEyeDropper"};

constexpr std::string_view kStates[] = {"Normal",         "OnEnumerateBus",  "OnDragAdd",
                                        "OnChosenRemove", "OnChoseDrawLine", "OnDisable"};

void PressKey(Driver& driver, const Words& arguments) {
    const auto named = std::ranges::find(kKeys, arguments[0], &NamedKey::name);
    if (named == std::end(kKeys)) Fail("there is no key \"{}\"", arguments[0]);
    const int frames = arguments.size() > 1 ? static_cast<int>(ToNumber(arguments[1])) : 1;
    if (frames < 1) Fail("a key is held for a frame at least");
    Input::Post(Input::KeyEvent{named->key});
    driver.RunFrames(frames);
    Input::Post(Input::KeyEvent{named->key, true});
    driver.RunFrames(1);
}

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

Json Editor() {
    const EditorLevelManager* editor = EditorLevelManager::TryInstance();
    if (!editor) return nullptr;
    Json locks = Json::Object();
    for (const auto& [id, turns] : editor->LockedBusLocalIDs()) locks[std::to_string(id)] = turns;
    Json versions = Json::Array();
    for (const std::string& version : editor->VersionDropdown->Options()) versions.Add(version);
    const std::string tree = editor->busGroupTree ? editor->busGroupTree->ToString() : "";
    const ObjectEditor* panel = editor->ObjectPanel.Get();
    Json chart = Json::Array();
    if (const auto* groups = dynamic_cast<const BusGroupEditor*>(editor->BusGroupEditor.Get())) {
        const ui::LineChart& line = groups->GroupDifficultyLevelChart();
        for (std::size_t point = 0; point < line.XAxisLabels().size(); ++point)
            chart.Add(Json::Object({{"label", line.XAxisLabels()[point]},
                                    {"value", point < line.Values(0).size() ? line.Values(0)[point] : -1}}));
    }
    Json selected;
    if (const EditorListener* listener = panel ? panel->CurrentListener.Get() : nullptr) {
        if (const auto* bus = dynamic_cast<const BusEditorListener*>(listener)) {
            selected = Json::Object({{"kind", "bus"}, {"id", bus->Bus().Data.id}});
        } else if (const auto* gara = dynamic_cast<const GaraEditorListener*>(listener)) {
            selected = Json::Object({{"kind", "gara"}, {"id", gara->Gara().Data.id}});
        } else if (const auto* belt = dynamic_cast<const ConveyorBeltEditorListener*>(listener)) {
            selected = Json::Object({{"kind", "belt"}, {"id", belt->Belt().Data.id}});
        }
    }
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
    });
}

/// The designers' art check, on the board that is open.
void ArtCheck(Driver&, const Words& arguments) {
    const bool scale = arguments.size() > 1 && arguments[1] == "scale";
    if (arguments.size() > 1 && !scale) Fail("art-check takes a colour and, if wanted, the word scale");
    if (!EditorCommands::ArtCheck(arguments[0], scale))
        Fail("no board is open, or no colour is named {}", arguments[0]);
}

}  // namespace

Subject EditorSubject() {
    return {.commands =
                {{"key NAME [FRAMES]",
                  "holds a key down for a frame or more: S D I G U, Escape, Enter, Space, the arrows", PressKey},
                 {"art-check COLOUR [scale]",
                  "paints every vehicle of the open board in one colour, with its kind's plain model scale if asked",
                  ArtCheck}},
            .state = {{"editor", Editor}}};
}

}  // namespace lanehop::drive
