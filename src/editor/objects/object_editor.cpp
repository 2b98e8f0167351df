/*
 * Builds the editor's side panel and carries out what it offers: placing, copying and deleting
 * vehicles, and editing the selected vehicle, garage or belt. The selection is CurrentListener,
 * whose type decides which plates show; it must be set before SetEditorState is called. A vehicle
 * edit copies the record, changes one field, redraws the vehicle and hands the record to the level
 * manager. A garage or belt edit changes the holder's own record, and Reinit then rebuilds the
 * holder and passes the record on. OnUpdate reads the keys and the pointer and acts by the current
 * mode.
 */
#include "editor/objects/object_editor.h"

#include <cfloat>

#include "core/board/behavior_gara.h"
#include "core/board/dimensions.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "editor/editor_level_manager.h"
#include "editor/editor_messages.h"
#include "editor/groups/bus_group_rows.h"
#include "editor/objects/editor_listener.h"
#include "editor/popups/popup_text_box_action.h"
#include "editor/tools/editor_pointers.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"
#include "player/config/remote_config.h"
#include "toolkit/context/messenger.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

constexpr float kPanelWidth = 440;
constexpr float kSwatch = 72;
constexpr float kSmallButton = 86;
constexpr int kColors = 10;
// Per frame, not per second: at 60 frames a held arrow moves the vehicles 60 * 0.025 = 1.5 units
// in a second.
constexpr float kArrowStep = 0.025f;

Sprite CarSprite(int weight) {
    if (weight == kBusSeats) return Sprite("editor/cars/bus");
    if (weight == kVanSeats) return Sprite("editor/cars/van");
    return Sprite("editor/cars/car");
}

kit::PushButton& Small(ui::Node& row, std::string text, kit::Tone tone, Action action, float width = kSmallButton) {
    return kit::Button(row, std::move(text), tone, std::move(action)).Size(width, kSmallButton).FontSize(34);
}

}  // namespace

// ---- Toggles ----

void MetaEditorToggle::OnEnabled() {
    Widget::OnEnabled();
    // Put off by a zero delay, because the panel sets IsEnabled and the icons after the widget has
    // been added.
    Tween::DelayedCall(0, Bind([this] { UpdateToggle(); }));
}

void MetaEditorToggle::OnToggle() {
    if (Toggle) Toggle();
    // Reads the state after Toggle has acted. A lock waits for its popup, so that path refreshes
    // the toggles again by itself.
    Tween::DelayedCall(0, Bind([this] { UpdateToggle(); }));
}

void MetaEditorToggle::UpdateToggle() {
    // Without a callback the toggle reads as off. Both icons are set, so one shows and the other
    // does not.
    const bool on = IsEnabled && IsEnabled();
    if (enableIcon_) enableIcon_->GetNode().SetActive(on);
    if (disableIcon_) disableIcon_->GetNode().SetActive(!on);
}

// ---- Queued-car items ----

void GaraCar::OnCreated() {
    Widget::OnCreated();
    GetNode().SetSize({120, 96});
    // The highlight goes in first and reaches 6 further out on each side, so it forms a rim round
    // the plate laid over it.
    selectingFeedback_ = &ui::AddImage(GetNode(), Sprite("kit/rounded")).Tint(Rgb(0xFFD23F)).Stretch(-6);
    ui::AddImage(GetNode(), Sprite("kit/rounded")).Tint(Rgb(0x1E2233, 0.7f)).Stretch();
    carImage_ = &ui::AddImage(GetNode(), CarSprite(kCarSeats)).Size(96, 64);
    ui::AddButton(GetNode(), "Pick", Bind([this] { OnClick(); })).Stretch();
    DeactiveHighlightFeedback();
}

void GaraCar::OnClick() {
    // The preview item has no Editor, so a click on it does nothing.
    if (!Editor) return;
    // All rims go out first; then SetCurrentEditingGara reports whether this item is now chosen. A
    // second click on the chosen item gives false, which leaves its rim off and closes the setting
    // plate.
    Editor->DeactiveAllGaraBusHighlight();
    bool selected = false;
    Editor->SetCurrentEditingGara(*this, selected);
    SetHighlight(selected);
    Editor->SetGaraCarSettingState(selected);
}

GaraCar& GaraCar::SetData(const Data_Short_Bus& record) {
    // Colour and weight are taken over from the record, its id is not.
    SetColor(record.color);
    return SetWeight(record.w);
}

GaraCar& GaraCar::SetColor(int color) {
    // Whichever setter comes first builds the record, and the flag keeps the second from building
    // it anew: SetColor(3) makes colour 3 with kCarSeats, and SetWeight then changes the weight
    // alone.
    if (!hasRecord_) {
        BusData = Data_Short_Bus(color, kCarSeats);
        hasRecord_ = true;
    }
    BusData.color = color;
    if (carImage_) carImage_->SetColor(DisplayColor(color));
    return *this;
}

GaraCar& GaraCar::SetWeight(int weight) {
    if (!hasRecord_) {
        BusData = Data_Short_Bus(0, weight);
        hasRecord_ = true;
    }
    BusData.w = weight;
    if (carImage_) carImage_->SetSprite(CarSprite(weight));
    return *this;
}

void GaraCar::DeactiveHighlightFeedback() { SetHighlight(false); }

void GaraCar::SetHighlight(bool state) {
    if (selectingFeedback_) selectingFeedback_->GetNode().SetActive(state);
}

// ---- The panel ----

void ObjectEditor::OnCreated() {
    Widget::OnCreated();
    ui::Node& node = GetNode();
    node.SetSize({kPanelWidth, 0});

    ui::Layout& column = ui::AddColumn(node, 14);
    column.Dock(ui::Top);
    hidingBusEditor_ = &kit::Plate(column, {kPanelWidth, 120}).Named("HidingBusEditor").GetNode();
    busEditorContent_ = &kit::Plate(column, {kPanelWidth, 560}).Named("BusEditor").GetNode();
    garaEditorContent_ = &kit::Plate(column, {kPanelWidth, 560}).Named("GaraEditor").GetNode();
    garaCarSetting_ = &kit::Plate(column, {kPanelWidth, 500}).Named("GaraCarSetting").GetNode();

    // The hidden and locked toggles.
    ui::Layout& toggles = ui::AddRow(*hidingBusEditor_, 16);
    const auto toggle = [&](std::string name, bool (ObjectEditor::*is)() const, void (ObjectEditor::*act)()) {
        auto& widget = ui::AddWidget<MetaEditorToggle>(toggles, name);
        widget.GetNode().SetSize({190, 96});
        widget.IsEnabled = Bind([this, is] { return (this->*is)(); });
        widget.Toggle = Bind([this, act] { (this->*act)(); });
        kit::Button(widget.GetNode(), name, kit::Purple, Bind([&widget] { widget.OnToggle(); }))
            .Size(190, 96)
            .FontSize(36);
        widget.enableIcon_ = &ui::AddImage(widget.GetNode(), Sprite("kit/circle")).Tint(Rgb(0x4CD964));
        widget.disableIcon_ = &ui::AddImage(widget.GetNode(), Sprite("kit/circle")).Tint(Rgb(0x8A90A8));
        for (ui::Image* icon : {widget.enableIcon_, widget.disableIcon_})
            icon->Dock(ui::TopRight).Size(30, 30).At(-8, -8);
        AddMetaToggle(widget);
    };
    toggle("Hide", &ObjectEditor::IsBusHideColor, &ObjectEditor::ChangeBusToHideColor);
    toggle("Lock", &ObjectEditor::IsBusLocked, &ObjectEditor::ChangeBusToLock);

    BuildBusPanel(*busEditorContent_);
    BuildGaraPanel(*garaEditorContent_);
}

ui::Layout& ObjectEditor::ColorButtons(ui::Node& parent, std::string prefix, void (ObjectEditor::*pick)(int)) {
    ui::Layout& grid = ui::AddGrid(parent, 5, Vec2(10));
    // The method to call also picks the list the swatches are kept in; any method but
    // ChangeBusColor means the garage's.
    std::vector<ui::Image*>& swatches = pick == &ObjectEditor::ChangeBusColor ? colorButtons_ : garaColorButtons_;
    // The index is the colour id itself, 0 to 9, laid out as two rows of five.
    for (int index = 0; index < kColors; ++index) {
        ui::Button& button = ui::AddButton(grid, fmt::format("{} {}", prefix, index),
                                           Bind([this, pick, index] { (this->*pick)(index); }));
        button.Size(kSwatch);
        ui::AddImage(button, Sprite("kit/circle")).Tint(Rgb(0x1E2233, 0.85f)).Stretch();
        // Inset by 6, so that the dark circle beneath stays visible as a ring.
        ui::Image& swatch = ui::AddImage(button, Sprite("kit/circle")).Stretch(6);
        swatch.SetColor(DisplayColor(index));
        swatches.push_back(&swatch);
    }
    return grid;
}

void ObjectEditor::BuildBusPanel(ui::Node& panel) {
    ui::Layout& column = ui::AddColumn(panel, 12);
    column.Dock(ui::Top).At(0, -18);
    kit::Label(column, "Seats", 34).Size(kPanelWidth, 40);
    ui::Layout& seats = ui::AddRow(column, 10);
    for (int weight : {kCarSeats, kVanSeats, kBusSeats})
        Small(seats, std::to_string(weight), kit::Blue, Bind([this, weight] { GenerateBus(weight); }), 120);
    kit::Label(column, "Rotation", 34).Size(kPanelWidth, 40);
    ui::Layout& turns = ui::AddRow(column, 10);
    for (int degrees : {0, 90, 180, 270})
        Small(turns, std::to_string(degrees), kit::Orange, Bind([this, degrees] { RotateBus(degrees); }), 92);
    kit::Label(column, "Colour", 34).Size(kPanelWidth, 40);
    ColorButtons(column, "Color", &ObjectEditor::ChangeBusColor);
}

void ObjectEditor::BuildGaraPanel(ui::Node& panel) {
    ui::Layout& column = ui::AddColumn(panel, 12);
    column.Dock(ui::Top).At(0, -18);
    kit::Label(column, "Rotation", 34).Size(kPanelWidth, 40);
    ui::Layout& turns = ui::AddRow(column, 10);
    for (int degrees : {0, 90, 180, 270})
        Small(turns, std::to_string(degrees), kit::Orange, Bind([this, degrees] { RotateGara(degrees); }), 92);
    ui::Layout& size = ui::AddRow(column, 12);
    kit::Label(size, "Cars", 34).Size(100, 40);
    ui::Image& well = ui::AddImage(size, Sprite("kit/well")).Named("GaraSize Field").Size(130, 80);
    // Two digits allow up to 99, and OnChangedGaraSize cuts that to its own limit.
    garaSizeInputField_ = &ui::AddTextInput(well, "GaraSize", "0").Accepting(ui::TextInput::Accept::Integer).Limit(2);
    garaSizeInputField_->Stretch({16, 6, 16, 6});
    garaSizeInputField_->Label().FontSize(40).Tint(kit::kInk);
    garaSizeInputField_->OnChanged.Add(Bind(&ObjectEditor::OnChangedGaraSize));
    garaCarContent_ = &ui::AddGrid(column, 3, Vec2(10)).GetNode();
    garaCarContent_->SetName("GaraCarContent");

    ui::Layout& setting = ui::AddColumn(*garaCarSetting_, 12);
    setting.Dock(ui::Top).At(0, -18);
    // Holds the colour and weight being tried out; the chosen item keeps its values until OK.
    preview_ = &ui::AddWidget<GaraCar>(setting, "GaraCarPreview");
    ui::Layout& weights = ui::AddRow(setting, 10);
    for (int weight : {kCarSeats, kVanSeats, kBusSeats})
        Small(weights, fmt::format("Seats {}", weight), kit::Blue,
              Bind([this, weight] { ChangeGaraBusWeight(weight); }), 130);
    ColorButtons(setting, "Car Color", &ObjectEditor::ChangeGaraBusColor);
    Small(setting, "OK", kit::Green, Bind([this] { ConfirmChangeGaraBusData(); }), 200);
}

void ObjectEditor::AddMetaToggle(MetaEditorToggle& toggle) { metaEditorToggles_.emplace_back(&toggle); }

void ObjectEditor::ForceUpdateAllMetaToggle() {
    for (const Handle<MetaEditorToggle>& toggle : metaEditorToggles_)
        if (toggle) toggle->UpdateToggle();
}

BusEditorListener* ObjectEditor::CurrentBusListener() const {
    // Null with no selection and also for a garage or belt, so callers use it as the test for a
    // vehicle.
    return dynamic_cast<BusEditorListener*>(CurrentListener.Get());
}

IBusContainable* ObjectEditor::CurrentCarContainableListener() const {
    // A cast across to a sibling base: garage and belt handlers derive from both EditorListener
    // and IBusContainable, a vehicle's handler does not and gives null.
    return dynamic_cast<IBusContainable*>(CurrentListener.Get());
}

void ObjectEditor::SetEditorState(bool state) {
    // Everything is hidden first, so a change from a vehicle to a garage leaves no plate of the
    // old selection open.
    busEditorContent_->SetActive(false);
    garaEditorContent_->SetActive(false);
    garaCarSetting_->SetActive(false);
    hidingBusEditor_->SetActive(state && CurrentBusListener());
    if (CurrentBusListener()) {
        SetBusEditorState(state);
        ForceUpdateAllMetaToggle();
    } else if (CurrentCarContainableListener()) {
        SetGaraEditorState(state);
    }
}

void ObjectEditor::SetBusEditorState(bool state) { busEditorContent_->SetActive(state); }

void ObjectEditor::SetGaraEditorState(bool state) {
    garaEditorContent_->SetActive(state);
    garaCarSetting_->SetActive(false);
    if (state) UpdateGaraDataFromListener();
}

void ObjectEditor::SetGaraCarSettingState(bool state) { garaCarSetting_->SetActive(state); }

void ObjectEditor::SetInvisibleEditor() {
    Messenger::Send(TurnOffHighlightMessage{});
    // Emptied before SetEditorState, which then finds neither kind of selection and stops after
    // hiding the plates.
    CurrentListener = nullptr;
    SetEditorState(false);
}

// ---- Modes and the pointer ----

void ObjectEditor::SetMode(EditorMode mode) {
    mode_ = mode;
    ShowPointer();
}

void ObjectEditor::ShowPointer() {
    using EditorPointers::Pointer;
    // -1 stands for the default pointer.
    int wanted = -1;
    switch (mode_) {
        case EditorMode::GeneratingBus: wanted = static_cast<int>(Pointer::GeneratingBus); break;
        case EditorMode::DeletingBus: wanted = static_cast<int>(Pointer::DeletingBus); break;
        case EditorMode::Disable: wanted = static_cast<int>(Pointer::Disable); break;
        case EditorMode::CopyFromEyeDropper: wanted = static_cast<int>(Pointer::Eyedropper); break;
        case EditorMode::PasteFromEyeDropper: wanted = static_cast<int>(Pointer::Paste); break;
        default:
            // The level manager's Remove pointer counts when no mode above claims the pointer.
            if (generateLevelManager && generateLevelManager->Pointer == EditorPointer::Remove)
                wanted = static_cast<int>(Pointer::Remove);
    }
    // Called every frame, so the pointer is set when it differs from the last one shown.
    if (wanted == shownPointer_) return;
    shownPointer_ = wanted;
    if (wanted < 0) return EditorPointers::ShowDefault();
    EditorPointers::Show(static_cast<Pointer>(wanted));
}

void ObjectEditor::ForceDisabledEdit() {
    if (mode_ == EditorMode::GeneratingBus) mode_ = EditorMode::Disable;
    // Shown outside ShowPointer, so the remembered value must be set too; otherwise the next
    // comparison would start from a stale one.
    shownPointer_ = static_cast<int>(EditorPointers::Pointer::Disable);
    EditorPointers::Show(EditorPointers::Pointer::Disable);
}

void ObjectEditor::ForceEditable() { SetMode(EditorMode::GeneratingBus); }

void ObjectEditor::CopyToEyeDropper(const Data_Bus& record) {
    // A copy: later edits to the source vehicle do not change what is pasted.
    eyeDropperBus_ = record;
    copiedOnFrame_ = Time::Frame();  // a tap's press and release can share a frame: that press made no copy
    SetMode(EditorMode::PasteFromEyeDropper);
}

void ObjectEditor::OnUpdate() {
    const bool takesKeys = generateLevelManager && generateLevelManager->EditorState != StateEditor::OnDisable;
    if (takesKeys && Input::KeyPressed(Key::S) && mode_ != EditorMode::Disable)
        SetMode(mode_ == EditorMode::GeneratingBus ? EditorMode::None : EditorMode::GeneratingBus);
    if (takesKeys && Input::KeyPressed(Key::D))
        SetMode(mode_ == EditorMode::DeletingBus ? EditorMode::None : EditorMode::DeletingBus);
    if (takesKeys && Input::KeyPressed(Key::I))
        SetMode(mode_ == EditorMode::CopyFromEyeDropper ? EditorMode::None : EditorMode::CopyFromEyeDropper);
    if (Input::KeyPressed(Key::Back)) SetMode(EditorMode::None);

    if (Input::PointerPressed() && generateLevelManager) {
        // The whole placing happens in one press: spawn, move under the pointer, record. The order
        // matters, since FinishGenerateBus reads the place from the node.
        if (mode_ == EditorMode::GeneratingBus) {
            GenerateBus4();
            DraggingGeneratingBus(Input::PointerPosition());
            FinishGenerateBus();
        } else if (mode_ == EditorMode::PasteFromEyeDropper && copiedOnFrame_ != Time::Frame()) {
            GenerateBus(eyeDropperBus_);
            DraggingGeneratingBus(Input::PointerPosition());
            FinishGenerateBus();
        } else if (mode_ == EditorMode::DeletingBus) {
            DeleteGeneratedBus();
        }
    }

    // Tested one by one, so Left and Up together move diagonally.
    if (Input::KeyHeld(Key::Left)) MoveAllBus({-kArrowStep, 0, 0});
    if (Input::KeyHeld(Key::Right)) MoveAllBus({kArrowStep, 0, 0});
    if (Input::KeyHeld(Key::Up)) MoveAllBus({0, kArrowStep, 0});
    if (Input::KeyHeld(Key::Down)) MoveAllBus({0, -kArrowStep, 0});
    // The level manager's Pointer can change without SetMode, so the pointer is looked at again in
    // every frame.
    ShowPointer();
}

// ---- New vehicles under the pointer ----

void ObjectEditor::GenerateBus4() {
    // The place 100, 100 is provisional; FinishGenerateBus overwrites it for a recorded vehicle.
    Data_Bus record(1, 100, 100, 0, kCarSeats);
    GenerateBus(record);
}

void ObjectEditor::GenerateBus(const Data_Bus& reference) {
    Manager_Level& level = *GameManager::Get<Manager_Level>();
    // Takes colour, rotation and weight from the reference, but not its id or place.
    Data_Bus record(reference.color, 100, 100, reference.rotate, reference.weight);
    Behavior_Bus& bus = level.Spawn(record);
    generatingBus_ = &bus;
    AttachListener(bus, *generateLevelManager, *this);
}

void ObjectEditor::DraggingGeneratingBus(Vec2 pointer) {
    if (!generatingBus_) return;
    const Ray ray = GameManager::Camera().ScreenToRay(pointer);
    // Solves origin.y + t * direction.y = 0: from height 10 with a slope of -0.5, t = 20. A ray
    // level with the ground has no such point, so its origin stands in and nothing is divided by
    // zero.
    const float along = glm::dot(ray.direction, kUp);
    const Vec3 point = std::abs(along) < FLT_EPSILON ? ray.origin : ray.At(-ray.origin.y / along);
    Node& node = generatingBus_->GetNode();
    node.SetPosition(point);
    // Flattened as in EditorListener::MoveTo, since records hold x and y in the board's plane.
    Vec3 local = node.LocalPosition();
    local.z = 0;
    node.SetLocalPosition(local);
}

void ObjectEditor::FinishGenerateBus() {
    Behavior_Bus* bus = generatingBus_.Get();
    if (!bus) return;
    bus->SetBox(false);
    // Read before Add, which may take the vehicle off the board; the id then tells whether it was
    // recorded.
    const int id = bus->Data.id;
    generateLevelManager->Add(*bus);
    const auto& recorded = generateLevelManager->buses;
    if (std::ranges::find(recorded, id, &Data_Bus::id) != recorded.end() && generatingBus_) {
        // Written after Add has accepted the vehicle, in whole file units cut toward zero.
        bus->Data.x = static_cast<int>(bus->GetNode().LocalPosition().x * Board::kFileUnitsPerUnit);
        bus->Data.y = static_cast<int>(bus->GetNode().LocalPosition().y * Board::kFileUnitsPerUnit);
        generateLevelManager->Replace(id, bus->Data);
    }
    if (bus->GetNode().IsActiveInScene()) bus->SetBox(true);  // unless it went into a garage, and off the board
    // Ends the placing: further calls to DraggingGeneratingBus and FinishGenerateBus return at
    // once.
    generatingBus_ = nullptr;
}

void ObjectEditor::DeleteGeneratedBus() {
    const Node* node = PickNode(Input::PointerPosition());
    // The pick may hit a part of the vehicle, so the search goes up to the node that carries the
    // behaviour.
    auto* bus = node ? node->GetInParents<Behavior_Bus>() : nullptr;
    if (!bus) return;
    // The panel lets go of the vehicle before it is removed, so it does not keep editing it.
    if (CurrentListener && &CurrentListener->GetNode() == &bus->GetNode()) SetInvisibleEditor();
    generateLevelManager->Remove(*bus);
    generateLevelManager->UpdateCarStatistics();
    generateLevelManager->UpdateColorStatistics();
}

// ---- The selected vehicle ----

void ObjectEditor::GenerateBus(int seatWeight) {
    BusEditorListener* listener = CurrentBusListener();
    if (!listener || !generateLevelManager) return;
    Behavior_Bus& old = listener->Bus();
    Data_Bus record = old.Data;
    record.weight = seatWeight;
    // Taken from the node, since the record's whole file units would shift it slightly.
    const Vec3 place = old.GetNode().LocalPosition();
    Behavior_Bus& bus = GameManager::Get<Manager_Level>()->Spawn(record);  // under the same id
    bus.GetNode().SetLocalPosition(place);
    generateLevelManager->Replace(record.id, record);
    EditorListener& fresh = AttachListener(bus, *generateLevelManager, *this);
    // Must come before the Despawn: a handler that is disabled while it is the current one calls
    // SetInvisibleEditor, which would drop the selection and close the panel.
    CurrentListener = &fresh;
    Pool::Despawn(old.GetNode());
    Messenger::Send(TurnOffHighlightMessage{});
    fresh.SetHighlightFeedbackState(true);
}

void ObjectEditor::RotateBus(int newRotation) {
    BusEditorListener* listener = CurrentBusListener();
    if (!listener) return;
    Behavior_Bus& bus = listener->Bus();
    Data_Bus record = bus.Data;
    record.rotate = newRotation;
    generateLevelManager->Redraw(bus, record);
    generateLevelManager->Replace(record.id, record);
    // Redraw may shed the frame, so it is asked for again; SetHighlightFeedbackState makes a new
    // one when needed.
    listener->SetHighlightFeedbackState(true);
}

void ObjectEditor::ChangeBusColor(int colorID) {
    BusEditorListener* listener = CurrentBusListener();
    if (!listener) return;
    Behavior_Bus& bus = listener->Bus();
    Data_Bus record = bus.Data;
    record.color = colorID;
    generateLevelManager->Redraw(bus, record);
    generateLevelManager->Replace(record.id, record);
    listener->SetHighlightFeedbackState(true);
}

void ObjectEditor::ChangeBusToHideColor() {
    BusEditorListener* listener = CurrentBusListener();
    if (!listener) return;
    Behavior_Bus& bus = listener->Bus();
    // Toggle's result decides the direction: true hides the colour, false shows it again.
    if (generateLevelManager->Toggle(bus.Data.localId)) {
        bus.HideColor();
    } else {
        bus.ShowColorFromHide(0.5f);
    }
}

void ObjectEditor::ChangeBusToLock() {
    BusEditorListener* listener = CurrentBusListener();
    if (!listener) return;
    const int id = listener->Bus().Data.id;
    // A locked vehicle is unlocked at once, without the popup.
    if (generateLevelManager->LockedBusLocalIDs().Find(id)) return generateLevelManager->RemoveLockedBus(id);
    // Both ways out of the popup, cancel and confirm, must switch the hits on again.
    generateLevelManager->SetCanvasHits(false);
    // The popup answers later, when the panel may be gone or another vehicle selected; the handle
    // covers the first case and the id taken above the second.
    Handle<ObjectEditor> self(this);
    PopupTextBoxAction::Get()
        .SetupPopup("Init Data", "Init", "Cancel", Bind([self] {
                        if (self && self->generateLevelManager) self->generateLevelManager->SetCanvasHits(true);
                    }))
        .SetupSingleMode("Type locking turn to this bus:")
        .AddSingleModeCallback(Bind([self, id](const std::string& text) {
            if (!self || !self->generateLevelManager) return;
            self->generateLevelManager->SetCanvasHits(true);
            // Text that is no integer adds no lock.
            if (const std::optional<int> turns = ParseInteger<int>(text))
                self->generateLevelManager->AddLockedBus(id, *turns);
            // The toggle's own refresh came before the popup was answered.
            self->ForceUpdateAllMetaToggle();
        }))
        .ShowPopup();
}

bool ObjectEditor::IsBusHideColor() const {
    const BusEditorListener* listener = CurrentBusListener();
    if (!listener || !generateLevelManager) return false;
    return std::ranges::count(generateLevelManager->HidingBusLocalIDs(), listener->Bus().Data.localId) > 0;
}

bool ObjectEditor::IsBusLocked() const {
    const BusEditorListener* listener = CurrentBusListener();
    if (!listener || !generateLevelManager) return false;
    return generateLevelManager->LockedBusLocalIDs().Find(listener->Bus().Data.id) != nullptr;
}

void ObjectEditor::MoveAllBus(Vec3 direction) {
    // Shifts the nodes alone; the records are not written here.
    for (Behavior_Bus* bus : GameManager::Get<Manager_Level>()->DictionaryBus.Values())
        bus->GetNode().SetLocalPosition(bus->GetNode().LocalPosition() + direction);
}

// ---- The selected garage or belt ----

void ObjectEditor::UpdateGaraDataFromListener() {
    IBusContainable* container = CurrentCarContainableListener();
    if (!container) return;
    // A copy, so the rebuilding does not lean on the holder's live list.
    const std::vector<Data_Short_Bus> cars = container->Buses();
    for (lanehop::Node* child : garaCarContent_->Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    garaCars_.clear();
    currentEditingGaraBus_ = nullptr;
    for (const Data_Short_Bus& car : cars) {
        AddGaraCar(car);
    }
    // Silent, because a reported change would run OnChangedGaraSize and write the cars just read
    // straight back.
    garaSizeInputField_->SetTextSilently(std::to_string(cars.size()));
}

void ObjectEditor::AddGaraCar(const Data_Short_Bus& car) {
    const std::string name = fmt::format("Car {}", garaCars_.size());
    GaraCar& item = ui::AddWidget<GaraCar>(*garaCarContent_, name);
    if (lanehop::Node* pick = item.GetNode().Find("Pick")) pick->SetName(name);
    item.Editor = this;
    item.SetData(car);
    garaCars_.emplace_back(&item);
}

void ObjectEditor::OnChangedGaraSize(const std::string& text) {
    constexpr int kMostCars = 30;
    const std::optional<int> count = ParseInteger<int>(text);
    // Empty or unreadable text keeps the cars as they are, while 0 removes them all.
    if (!count || *count < 0 || !CurrentCarContainableListener()) return;
    const int wanted = std::min(*count, kMostCars);
    // Cut from the back, so the first cars keep their order and values: from 5 cars, "3" drops the
    // last two.
    while (std::ssize(garaCars_) > wanted) {
        if (garaCars_.back()) {
            garaCars_.back()->GetNode().SetActive(false);
            garaCars_.back()->GetNode().Destroy();
        }
        garaCars_.pop_back();
    }
    while (std::ssize(garaCars_) < wanted) {
        // With 3 cars and "40", the wanted number is 30 and 27 cars of colour 1 are added.
        AddGaraCar(Data_Short_Bus(1, kCarSeats));
    }
    UpdateGaraDataToListener();
}

void ObjectEditor::Reinit(IBusContainable& container) {
    if (auto* gara = dynamic_cast<Behavior_Gara*>(&container.Container())) {
        gara->Init(gara->Data);
        generateLevelManager->Replace(gara->Data.id, gara->Data);
    } else if (auto* belt = dynamic_cast<Behavior_ConveyorBelt*>(&container.Container())) {
        // Copied first, so the cars in the record do not depend on what the despawning leaves in
        // belt->Data.
        const Data_ConveyorBelt record = belt->Data;
        belt->ForceDespawnAllBus().Init(record).SetAllBusInteractable(false);
        generateLevelManager->Replace(record.id, record);
    }
    // Rebuilding may take the frame along, so it is asked for again.
    if (CurrentListener) CurrentListener->SetHighlightFeedbackState(true);
}

void ObjectEditor::UpdateGaraDataToListener() {
    IBusContainable* container = CurrentCarContainableListener();
    if (!container) return;
    std::vector<Data_Short_Bus> cars;
    // The items' order becomes the queue's order.
    for (const Handle<GaraCar>& item : garaCars_)
        if (item) cars.push_back(item->BusData);
    if (auto* gara = dynamic_cast<Behavior_Gara*>(&container->Container()))
        gara->Data.buses = std::move(cars);
    else if (auto* belt = dynamic_cast<Behavior_ConveyorBelt*>(&container->Container()))
        belt->Data.buses = std::move(cars);
    Reinit(*container);
}

void ObjectEditor::RotateGara(int newRotation) {
    IBusContainable* container = CurrentCarContainableListener();
    if (!container) return;
    if (auto* gara = dynamic_cast<Behavior_Gara*>(&container->Container()))
        gara->Data.r = newRotation;
    else if (auto* belt = dynamic_cast<Behavior_ConveyorBelt*>(&container->Container()))
        belt->Data.r = newRotation;
    Reinit(*container);
}

void ObjectEditor::SetCurrentEditingGara(GaraCar& car, bool& selected) {
    if (currentEditingGaraBus_.Get() == &car) {
        currentEditingGaraBus_ = nullptr;
        selected = false;
        return;
    }
    currentEditingGaraBus_ = &car;
    // The preview starts from the item's values, so OK without a change writes the same ones back.
    preview_->SetColor(car.BusData.color).SetWeight(car.BusData.w);
    selected = true;
}

void ObjectEditor::DeactiveAllGaraBusHighlight() {
    for (const Handle<GaraCar>& item : garaCars_)
        if (item) item->DeactiveHighlightFeedback();
}

// The level is untouched until ConfirmChangeGaraBusData takes the preview's values.
void ObjectEditor::ChangeGaraBusColor(int colorID) { preview_->SetColor(colorID); }
void ObjectEditor::ChangeGaraBusWeight(int weight) { preview_->SetWeight(weight); }

void ObjectEditor::ConfirmChangeGaraBusData() {
    GaraCar* item = currentEditingGaraBus_.Get();
    if (!item) return;
    // Goes into the item first, because UpdateGaraDataToListener collects the cars from the items.
    item->SetColor(preview_->BusData.color).SetWeight(preview_->BusData.w);
    SetGaraCarSettingState(false);
    UpdateGaraDataToListener();
}

ObjectEditor& AddObjectEditor(lanehop::Node& parent, EditorLevelManager& manager) {
    ObjectEditor& panel = ui::AddWidget<ObjectEditor>(parent, "ObjectEditor");
    panel.generateLevelManager = &manager;
    // Nothing is selected yet, so this hides all the plates OnCreated has built.
    panel.SetEditorState(false);
    return panel;
}

}  // namespace lanehop
