// The editor interface: the level and version bar along the top, the tools and statistics along the bottom. The
// board shows between them.
#include "core/board/dimensions.h"
#include "editor/editor_level_manager.h"
#include "editor/groups/bus_group_editor.h"
#include "editor/objects/object_editor.h"
#include "editor/rules/color_rule_panel.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kBarWidth = 1040;
constexpr float kButtonHeight = 104;
constexpr float kBandHeight = 128;
constexpr float kGap = 14;
// Ten swatches of 92 with nine gaps of 10 take 1010 of the 1040 the plate is wide, so another row
// would need narrower swatches.
constexpr int kColorRows = 10;

// Returns the input, not the well around it. The size is the well's, so a caller that wants to
// dock or move the field has to go through the input's parent.
ui::TextInput& Field(ui::Node& parent, std::string name, std::string placeholder, Vec2 size) {
    ui::Image& well = ui::AddImage(parent, Sprite("kit/well")).Named(name + " Field").Size(size);
    ui::TextInput& input = ui::AddTextInput(well, std::move(name), std::move(placeholder)).Limit(24);
    input.Stretch({22, 8, 22, 8});
    input.Label().FontSize(46).Tint(kit::kInk);
    input.Placeholder().FontSize(40).Tint(Lerp(kit::kInk, kit::kCream, 0.45f));
    return input;
}

/// A rounded navy band that holds a row of controls.
ui::Layout& Band(ui::Node& parent, std::string name, float height) {
    ui::Image& band = kit::Plate(parent, {kBarWidth, height}).Named(std::move(name));
    // The caller gets the row inside the plate, which is 16 in from either side: 1040 less 32
    // leaves 1008 for the controls and the gaps between them.
    return ui::AddRow(band, kGap).FitContent(false, false).Stretch({16, 0, 16, 0});
}

}  // namespace

void EditorLevelManager::BuildInterface(ui::Node& root) {
    EditorGraphicRaycaster = &static_cast<lanehop::Node&>(root).Add<ui::Group>();
    // Wraps a method so that the tap sound plays before it runs. The inner lambda copies the
    // method pointer, because it is called long after this parameter has gone.
    const auto tapped = [this](void (EditorLevelManager::*method)()) {
        return Bind([this, method] {
            SoundManager::Play(SoundKey::TapButton);
            (this->*method)();
        });
    };
    const auto button = [&](ui::Node& row, std::string text, kit::Tone tone, void (EditorLevelManager::*method)(),
                            float width) -> kit::PushButton& {
        return kit::Button(row, std::move(text), tone, tapped(method)).Size(width, kButtonHeight).FontSize(44);
    };

    // ---- Along the bottom: statistics, then the tools ----
    ui::Layout& bottom = ui::AddColumn(root, kGap);
    bottom.Named("Tools").Dock(ui::Bottom).At(0, 18);

    // The height is used up exactly: 6 above the totals, 70 for them, 100 for the swatches and 14
    // below make 190. A change to one of these has to be balanced in another.
    ui::Image& figures = kit::Plate(bottom, {kBarWidth, 190}).Named("Statistics");
    ui::Layout& totals = ui::AddRow(figures, 16).FitContent(false, false);
    totals.Dock(ui::Top).Size(kBarWidth, 70).At(0, -6);
    const auto figure = [&](float width) -> ui::Text* { return &kit::Label(totals, "", 36).Size(width, 60); };
    totalCarText = figure(260);
    totalWeight4CarText = figure(230);
    totalWeight6CarText = figure(230);
    totalWeight10CarText = figure(250);
    ui::Layout& swatches = ui::AddRow(figures, 10).FitContent(false, false);
    swatches.Dock(ui::Bottom).Size(kBarWidth, 100).At(0, 14);
    for (int index = 0; index < kColorRows; ++index) {
        ui::Node& row = ui::AddNode(swatches, fmt::format("Color Row {}", index)).Size(92, 92);
        ui::AddImage(row, Sprite("kit/rounded")).Named("Color").Size(84, 84);
        kit::Label(row, "0", 40).Named("ID Count").Size(84, 60);
        // Pushed in index order, because a row's place in this list is its colour index.
        colorStatistics.push_back(&row);
    }

    ui::Layout& place = Band(bottom, "Place", kBandHeight);
    button(place, "Garage", kit::Blue, &EditorLevelManager::GenerateGara, 250);
    button(place, "Belt", kit::Blue, &EditorLevelManager::GenerateConveyorBelt, 220);
    ui::Node& angle = ui::AddNode(place, "Angle").Size(200, kButtonHeight);
    kit::Label(angle, "Angle", 30).Size(200, 36).Dock(ui::Top).At(0, 8);
    rotateGara = &Field(angle, "Rotation", "deg", {180, 68});
    // Starts at 0, so that the field holds a number before anything is typed.
    rotateGara->Accepting(ui::TextInput::Accept::Integer).SetTextSilently("0");
    // Field() returned the input, so the parent here is its well, and it is the well that goes to
    // the bottom of the angle box, under the label.
    static_cast<ui::Node&>(*rotateGara->GetNode().Parent()).Dock(ui::Bottom);
    button(place, "Remove", kit::Red, &EditorLevelManager::OnClickRemove, 250);

    ui::Layout& order = Band(bottom, "Queue", kBandHeight);
    enumerateCarButton = &button(order, "Create new Queue", kit::Orange, &EditorLevelManager::OnEnumerateCar, 360);
    button(order, "Passengers", kit::Orange, &EditorLevelManager::OnGeneratePassengerQueue, 250);
    button(order, "Groups", kit::Purple, &EditorLevelManager::ToggleGroupPanel, 180);
    button(order, "Colours", kit::Purple, &EditorLevelManager::ToggleColorPanel, 180);

    // ---- Over the board: the group rows with their chart, shown at will, and the object panel ----
    ui::Image& groups = kit::Plate(root, {kBarWidth, 470}).Named("Group Panel");
    // The top column ends at 288: 18 of margin, two bands of 128 and a gap of 14. Starting at 310
    // leaves 22 between it and the panel, and the colour and object panels use the same offset.
    groups.Dock(ui::Top).At(0, -310);
    lanehop::BusGroupEditor& groupEditor = AddBusGroupEditor(groups);
    // 20 off each side leaves 1000 by 430. The rows take 230 of that height and a gap 20, so the
    // chart gets 180.
    groupEditor.Stretch({20, 20, 20, 20});
    BusGroupEditor = &groupEditor;
    groupPanel = &groups.GetNode();
    groupPanel->SetActive(false);

    // The height of 0 is only a start: the column layout below fits the plate to its content in
    // height, so the panel grows with the rules it holds.
    ui::Image& paint = kit::Plate(root, {kBarWidth, 0}).Named("Colour Panel");
    paint.Dock(ui::Top).At(0, -310);
    paint.GetNode().Add<ui::Layout>(ui::Layout::Kind::Column).Padding(ui::Margins(20, 24)).FitContent(false, true);
    ColorRulePanel& rules = AddColorRulePanel(paint);
    // The rule panel reaches the board only through these two hooks: it asks for the records to
    // paint, and reports the painted ones so that vehicles and group rows can take them again.
    rules.boardRecords = Bind(&EditorLevelManager::BoardRecords);
    rules.onPainted = Bind(&EditorLevelManager::OnPainted);
    colorPanel = &paint.GetNode();
    colorPanel->SetActive(false);

    ObjectEditor& objects = AddObjectEditor(root, *this);
    objects.Dock(ui::TopLeft).At(20, -310);
    ObjectPanel = &objects;

    // ---- Along the top: the level, then the version. Last, so that the open version list covers the rest ----
    ui::Layout& top = ui::AddColumn(root, kGap);
    top.Named("Level").Dock(ui::Top).At(0, -18);

    ui::Layout& file = Band(top, "File", kBandHeight);
    levelName = &Field(file, "Level Name", "Level", {300, kButtonHeight});
    button(file, "Load", kit::Blue, &EditorLevelManager::LoadLevel, 200);
    button(file, "Save", kit::Green, &EditorLevelManager::SaveLevel, 200);
    button(file, "Play", kit::Orange, &EditorLevelManager::OnPlayTest, 230).WithIcon(Icon::Play);

    ui::Layout& versions = Band(top, "Versions", kBandHeight);
    button(versions, "New", kit::Green, &EditorLevelManager::AddNewVersion, 150);
    button(versions, "Rename", kit::Blue, &EditorLevelManager::RenameCurrentVersion, 190);
    button(versions, "Delete", kit::Red, &EditorLevelManager::DeleteCurrentVersion, 170);
    button(versions, "Files", kit::Purple, &EditorLevelManager::OpenEditedLevelStorage, 160);
    VersionDropdown = &kit::Dropdown(versions, "VersionDropdown", {300, kButtonHeight});
    // Added last but moved to the front of its row, so the version's name stands left of the
    // buttons that act on it.
    VersionDropdown->GetNode().SetSiblingIndex(0);
    VersionDropdown->OnChanged.Add(Bind(&EditorLevelManager::UpdateVersionOption));
}

}  // namespace lanehop
