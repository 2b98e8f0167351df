/*
 * Runs the level editor on top of the live board: it places, removes and recolours vehicles,
 * garages and belts, and keeps the records that a save is written from. Everything exists twice,
 * as an object on the board and as a copy in the editor's lists, and most edits have to change
 * both. EditorState decides what a press on the board does: OnUpdate passes the press to
 * OnBoardPress, which picks, removes or puts down an object and, for the last two, calls the Add
 * or Remove for its type. A new garage or belt is held in behaviorTemp and follows the pointer in
 * the TempInMouse routine until it is put down or dropped. The statistics count the vehicles on
 * the board, while saving uses the lists, so the two may differ.
 */
#include "editor/editor_level_manager.h"

#include <cfloat>
#include <cmath>

#include "core/board/behavior_gara.h"
#include "core/board/dimensions.h"
#include "core/board/manager_color.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/game/resource_game.h"
#include "core/level/data_level.h"
#include "core/vehicle/behavior_bus.h"
#include "editor/editor_messages.h"
#include "editor/editor_play_scene.h"
#include "editor/editor_start_scene.h"
#include "editor/groups/bus_group_editor.h"
#include "editor/objects/editor_listener.h"
#include "editor/objects/object_editor.h"
#include "editor/popups/popup_confirm_to_invoke_action.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"
#include "mechanics/locks/manager_bus_number_lock.h"
#include "player/config/remote_config.h"
#include "toolkit/context/messenger.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

constexpr float kGroupPanelHeight = 470;
/// The strips of the screen that the editor's bars cover, in reference canvas units, and the room kept clear of them.
constexpr float kBarsAbove = 300, kBarsBelow = 500, kClearOfBars = 20;

Pool& GeneralPool() { return Pool::Named(Pool::kGeneral); }

/// A record's place: the local position in thousandths, toward zero.
int InFile(float units) { return static_cast<int>(units * Board::kFileUnitsPerUnit); }

// Works for vehicle, garage and belt records alike, as it needs only x and y. The place is
// relative to the node's parent, and 1.2345 is stored as 1234, -1.2345 as -1234.
template <class Record>
void TakePlace(Record& record, const Node& node) {
    record.x = InFile(node.LocalPosition().x);
    record.y = InFile(node.LocalPosition().y);
}

// An id without a record changes nothing, so editing a vehicle that is on the board but not part
// of the level does not add it to the level.
template <class Record>
void ReplaceById(std::vector<Record>& records, int id, const Record& record) {
    const auto found = std::ranges::find(records, id, &Record::id);
    if (found != records.end()) *found = record;
}

template <class Record>
void EraseById(std::vector<Record>& records, int id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    if (found != records.end()) records.erase(found);
}

}  // namespace

EditorLevelManager& EditorLevelManager::Open() {
    ui::Node& layer = SceneUi::Instance().ScreenLayer();
    auto& manager = ui::AddNode(layer, "Editor").Stretch().GetNode().Add<EditorLevelManager>();
    return manager;
}

// Finds the board's managers first, as the rest of the class uses them without testing for null.
// The three handlers look at ObjectPanel when an object is announced, not now, so objects simply
// get no listener while there is no panel.
void EditorLevelManager::OnCreated() {
    levelManager_ = GameManager::Get<Manager_Level>();
    colorManager_ = GameManager::Get<Manager_Color>();
    BuildInterface(static_cast<ui::Node&>(GetNode()));
    OnBusReady.Add(Bind([this](Behavior_Bus& bus) {
        if (ObjectPanel) AttachListener(bus, *this, *ObjectPanel);
    }));
    OnGaraReady.Add(Bind([this](Behavior_Gara& gara) {
        if (ObjectPanel) AttachListener(gara, *this, *ObjectPanel);
    }));
    OnConveyorBeltReady.Add(Bind([this](Behavior_ConveyorBelt& belt) {
        if (ObjectPanel) AttachListener(belt, *this, *ObjectPanel);
    }));
}

void EditorLevelManager::SetCanvasHits(bool enabled) {
    if (!EditorGraphicRaycaster) return;
    EditorGraphicRaycaster->SetInteractable(enabled);
    EditorGraphicRaycaster->SetBlocksTaps(enabled);
}

void EditorLevelManager::ToggleGroupPanel() {
    if (!groupPanel) return;
    // The group and colour panels are never left open together by these toggles: opening one
    // closes the other. With the rows open the object panel moves to -(310 + 470 + 14) = -794, and
    // back to -310 when they close.
    groupPanel->SetActive(!groupPanel->IsActive());
    if (colorPanel && groupPanel->IsActive()) colorPanel->SetActive(false);
    // The object panel makes way for the rows, below them.
    if (ObjectPanel) ObjectPanel->At(20, groupPanel->IsActive() ? -(310 + kGroupPanelHeight + 14) : -310);
}

void EditorLevelManager::ToggleColorPanel() {
    if (!colorPanel) return;
    colorPanel->SetActive(!colorPanel->IsActive());
    // The group panel is closed through its own toggle, not with SetActive, so that the object
    // panel moves back up as well. This does not loop: ToggleGroupPanel touches the colour panel
    // only when the group panel has just opened.
    if (groupPanel && groupPanel->IsActive() && colorPanel->IsActive()) ToggleGroupPanel();
}

// The pointers lead into the vehicles' live data, not to copies. They must not be kept after a
// vehicle has been despawned.
std::vector<Data_Bus*> EditorLevelManager::BoardRecords() const {
    std::vector<Data_Bus*> records;
    for (const auto& [id, bus] : levelManager_->DictionaryBus) records.push_back(&bus->Data);
    return records;
}

// The statistics stay as they were: the designer asks for them again with the next edit.
void EditorLevelManager::OnPainted(const std::vector<Data_Bus*>& records) {
    // The record is copied first because it may be the vehicle's own Data, as with pointers from
    // BoardRecords. Redraw would otherwise give Init a reference to the very data it is setting.
    for (Data_Bus* record : records)
        if (Behavior_Bus* bus = levelManager_->FindBus(record->id)) Redraw(*bus, Data_Bus(*record));
}

// Sets a vehicle up again from a record and carries the change to its group row and its saved
// copy. Whether the colour was hidden is asked before Init and restored after it, so a repaint
// does not reveal a hidden vehicle.
void EditorLevelManager::Redraw(Behavior_Bus& bus, const Data_Bus& record) {
    const bool hidden = bus.isHideColor();
    bus.Init(record);
    if (hidden) bus.HideColor();
    if (BusGroupEditor) BusGroupEditor->UpdateData(record.id, record);
    ReplaceById(buses, record.id, record);
}

void EditorLevelManager::OnStarted() {
    EditorState = StateEditor::Normal;
    // Every mechanic is there before any level is loaded.
    for (const auto& [key, attach] : GameManager::DictionaryMeta()) attach();
    RefreshVersionOptions();
    ShowStatistics();
}

// ---- The board between the bars ----

void EditorLevelManager::FitBoardBetweenBars() {
    const Vec2 screen(Screen::Width(), Screen::Height());
    // Runs once for each new screen size. Until both walls exist it returns without noting the
    // size, so the next frame tries again.
    if (screen == fittedScreen_ || !levelManager_->Top || !levelManager_->Bottom) return;
    fittedScreen_ = screen;
    // The player's camera is the level scene's own; only the editor's view of it makes room for the bars.
    Camera& camera = GameManager::Camera();
    const float canvas = ui::CanvasSize().y;
    // The bars as shares of the screen's height. On a canvas 1920 high, below is 520 / 1920 =
    // 0.271 and above is 320 / 1920 = 0.167, which leaves a room of 0.5625 for the board.
    const float below = (kBarsBelow + kClearOfBars) / canvas, above = (kBarsAbove + kClearOfBars) / canvas;
    const float bottom = camera.WorldToViewport(levelManager_->Bottom->Position()).y;
    const float top = camera.WorldToViewport(levelManager_->Top->Position()).y;
    const float room = 1 - above - below;
    if (room <= 0 || top <= bottom) return;
    // In an orthographic view, an object's share of the screen shrinks as the size grows. A board
    // that covers 0.75 with a room of 0.5625 needs the size times 1.33. A board that already fits
    // is not enlarged.
    if (top - bottom > room) camera.orthographicSize *= (top - bottom) / room;
    // Measured again, because the new size has moved the bottom wall on the screen.
    const float lowered = camera.WorldToViewport(levelManager_->Bottom->Position()).y;
    if (lowered >= below) return;
    // Down the screen by what the bottom wall lacks: the board comes up clear of the tools.
    const float lift = (below - lowered) * 2 * camera.orthographicSize;
    camera.GetNode().SetPosition(camera.GetNode().Position() - camera.GetNode().Up() * lift);
}

// ---- Presses on the board ----

void EditorLevelManager::OnUpdate() {
    FitBoardBetweenBars();
    // A press that the interface has taken is not also a press on the board. Presses come before
    // the Back key: if both arrive in one frame, the object is put down first and there is nothing
    // left to drop.
    if (Input::PointerPressed() && !Input::IsUiSelected()) OnBoardPress();
    // Escape drops a new garage or belt that has not been put down.
    if (EditorState == StateEditor::OnDragAdd && Input::KeyPressed(Key::Back)) DropPlacing();
    if (BusGroupEditor && EditorState != StateEditor::OnDisable) {
        if (Input::KeyPressed(Key::G)) BusGroupEditor->OnGroupKey();
        if (Input::KeyPressed(Key::U)) BusGroupEditor->OnUngroupKey();
    }
}

void EditorLevelManager::OnBoardPress() {
    switch (EditorState) {
        case StateEditor::OnChoseDrawLine:
            // The object hit becomes the mark, which later placements are attached to. A press
            // that hits nothing leaves the tool waiting for another.
            if (Behavior_Base* hit = BoardObjectUnderPointer()) {
                mark = hit;
                EditorState = StateEditor::Normal;
                Pointer = EditorPointer::Default;
            }
            break;
        case StateEditor::OnChosenRemove:
            // The tool stays on after a removal, so several objects can be removed in a row until
            // OnClickRemove turns it off. The casts choose the Remove for the object's actual
            // type.
            if (Behavior_Base* hit = BoardObjectUnderPointer()) {
                if (auto* bus = dynamic_cast<Behavior_Bus*>(hit)) {
                    Remove(*bus);
                } else if (auto* gara = dynamic_cast<Behavior_Gara*>(hit)) {
                    Remove(*gara);
                } else if (auto* belt = dynamic_cast<Behavior_ConveyorBelt*>(hit)) {
                    Remove(*belt);
                }
            }
            break;
        case StateEditor::OnDragAdd:
            // The handle may be empty, and then the press only brings the editor back to Normal.
            if (Behavior_Base* placed = behaviorTemp.Get()) {
                FollowPointer(*placed);  // a finger has no hover: it lands where it presses
                if (auto* bus = dynamic_cast<Behavior_Bus*>(placed)) {
                    Add(*bus);
                } else if (auto* gara = dynamic_cast<Behavior_Gara*>(placed)) {
                    Add(*gara);
                } else if (auto* belt = dynamic_cast<Behavior_ConveyorBelt*>(placed)) {
                    Add(*belt);
                }
            }
            behaviorTemp = nullptr;
            EditorState = StateEditor::Normal;
            break;
        default: break;
    }
}

Behavior_Base* EditorLevelManager::BoardObjectUnderPointer() const {
    // The picked node may be a part deep inside an object, so its parents are searched for the one
    // that carries the behaviour. The result is null when nothing is hit or when the hit belongs
    // to no board object.
    const Node* node = PickNode(Input::PointerPosition());
    return node ? node->GetInParents<Behavior_Base>() : nullptr;
}

std::optional<Vec3> EditorLevelManager::PointerOnGround() const {
    // Meets the pointer's ray with the plane at height zero. From height 10 with a vertical
    // direction of -0.5, the distance along the ray is -10 / -0.5 = 20.
    const Ray ray = GameManager::Camera().ScreenToRay(Input::PointerPosition());
    const float along = glm::dot(ray.direction, kUp);
    // A ray almost parallel to the ground would divide by nearly zero. The limit grows with the
    // ray's length, and a tiny fixed minimum covers very short directions. In that case the ray's
    // origin is returned instead.
    const float least = std::max(1e-6f * glm::length(ray.direction), 8 * FLT_MIN);
    if (std::abs(along) < least) return ray.origin;
    return ray.At(-ray.origin.y / along);
}

// ---- Tools ----

void EditorLevelManager::OnClickRemove() {
    // In any other mode the button only goes back to Normal, and a second press is needed to start
    // removing.
    if (EditorState != StateEditor::Normal) {
        EditorState = StateEditor::Normal;
        Pointer = EditorPointer::Default;
    } else {
        EditorState = StateEditor::OnChosenRemove;
        Pointer = EditorPointer::Remove;
    }
}

void EditorLevelManager::GenerateGara() { PlaceNew(false); }
void EditorLevelManager::GenerateConveyorBelt() { PlaceNew(true); }

void EditorLevelManager::DropPlacing() {
    if (Behavior_Base* placing = behaviorTemp.Get()) Pool::Despawn(placing->GetNode());
    behaviorTemp = nullptr;
    EditorState = StateEditor::Normal;
}

void EditorLevelManager::PlaceNew(bool conveyor) {
    // While an object is still held, a press of either button sends it back to the pool and starts
    // no new one. The garage and belt buttons share this one place.
    if (Behavior_Base* placing = behaviorTemp.Get()) {
        Pool::Despawn(placing->GetNode());
        behaviorTemp = nullptr;
        return;
    }
    // The angle is read before anything is spawned, so a missing or unreadable number leaves
    // nothing behind on the board.
    const std::optional<int> rotation = ParseInteger<int>(rotateGara ? rotateGara->GetText() : "");
    if (!rotation) return;

    Node& area = *levelManager_->BusArea;
    if (conveyor) {
        const Prefab prefab = Prefab::Of<Behavior_ConveyorBelt>("ConveyorBelt");
        auto& belt = GeneralPool().Spawn<Behavior_ConveyorBelt>(prefab, area);
        // Vehicles are cleared before Init because a pooled belt may be one that was used earlier.
        // Its place starts as 0, 0 and is written by Add when the belt is put down.
        belt.ForceDespawnAllBus().Init(Data_ConveyorBelt(0, 0, *rotation)).SetAllBusInteractable(false);
        behaviorTemp = &belt;
        OnConveyorBeltReady(belt);
    } else {
        auto& gara = GeneralPool().Spawn<Behavior_Gara>(ResourceGame::Instance().GaraPrefab, area);
        gara.Init(Data_Gara(0, 0, *rotation));
        behaviorTemp = &gara;
        OnGaraReady(gara);
    }
    StartRoutine(TempInMouse(behaviorTemp));
}

// The handle is taken by value because it has to outlive the call that started the routine, and it
// lets the loop notice that the object is gone. Comparing it with behaviorTemp ends this routine
// once another object is held or the hand is empty.
Routine EditorLevelManager::TempInMouse(Handle<Behavior_Base> placed) {
    EditorState = StateEditor::OnDragAdd;
    if (mark && placed) placed->GetNode().SetParent(mark->GetNode());
    // Until it is put down, or sent back by another press of its button.
    while (EditorState == StateEditor::OnDragAdd && placed && placed == behaviorTemp) {
        FollowPointer(*placed);
        co_await NextFrame();
    }
}

void EditorLevelManager::FollowPointer(Behavior_Base& placed) const {
    // The world position is set first and the local height flattened after it. The other way
    // round, the new position would undo the flattening.
    if (const std::optional<Vec3> point = PointerOnGround()) placed.GetNode().SetPosition(*point);
    if (mark) {
        Vec3 local = placed.GetNode().LocalPosition();
        local.z = 0;  // the board's frame is turned: its z is the height
        placed.GetNode().SetLocalPosition(local);
    }
}

// Where the vehicle lands decides what becomes of it. On a garage it joins that garage's vehicles
// and leaves the board, on another vehicle it gets no record, and on free ground it becomes part
// of the level. The garage is looked for first, so it wins when the vehicle overlaps both.
void EditorLevelManager::Add(Behavior_Bus& bus) {
    const std::vector<Behavior_Base*> overlapping = bus.GetOverlapThis();
    const auto gara = std::ranges::find_if(
        overlapping, [](Behavior_Base* base) { return dynamic_cast<Behavior_Gara*>(base) != nullptr; });
    if (gara != overlapping.end()) {
        auto& garage = static_cast<Behavior_Gara&>(**gara);
        // A copy is extended and then given back through Init, so that the garage is set up anew
        // with the extra vehicle. Only colour and weight go in, and Replace then updates the saved
        // record.
        Data_Gara record = garage.Data;
        record.buses.emplace_back(bus.Data.color, bus.Data.weight);
        TakePlace(record, garage.GetNode());
        garage.Init(record);
        Replace(record.id, record);
        levelManager_->Despawn(bus.Data);  // also out of the board's table, which the statistics count
        behaviorTemp = nullptr;
        return;
    }
    const bool onAnother = std::ranges::any_of(
        overlapping, [](Behavior_Base* base) { return dynamic_cast<Behavior_Bus*>(base) != nullptr; });
    if (onAnother) return;  // it stands on the board, but is no part of the level
    // Place and localId are set before push_back, as the list stores a copy that later changes to
    // bus.Data would not reach.
    TakePlace(bus.Data, bus.GetNode());
    bus.Data.localId = FreeLocalId();
    buses.push_back(bus.Data);
    UpdateCarStatistics();
    UpdateColorStatistics();
}

int EditorLevelManager::FreeLocalId() const {
    // The number of recorded vehicles, unless a vehicle left after a deletion already has it.
    const auto taken = [this](int localId) {
        return std::ranges::find(buses, localId, &Data_Bus::localId) != buses.end() ||
               levelManager_->FindByLocalId(localId) != nullptr;
    };
    // With three records of localIds 0, 1 and 3, the search starts at 3, finds it taken and
    // returns 4. The gap at 2 is not filled.
    int localId = static_cast<int>(buses.size());
    while (taken(localId)) ++localId;
    return localId;
}

void EditorLevelManager::Add(Behavior_Gara& gara) {
    // A garage for which GetEditorObject returns anything is not recorded, though it stays on the
    // board.
    if (!gara.GetEditorObject().empty()) return;
    TakePlace(gara.Data, gara.GetNode());
    garas.push_back(gara.Data);
}

void EditorLevelManager::Add(Behavior_ConveyorBelt& belt) {
    TakePlace(belt.Data, belt.GetNode());
    conveyorBelts.push_back(belt.Data);
}

// The record goes first, while bus.Data still surely holds this vehicle's id. Entries in the
// hidden list and the lock table are not touched here: SaveLevel drops those whose vehicle is no
// longer recorded.
void EditorLevelManager::Remove(Behavior_Bus& bus) {
    EraseById(buses, bus.Data.id);
    levelManager_->Despawn(bus.Data);
}

void EditorLevelManager::Remove(Behavior_Gara& gara) {
    // The id is kept before the despawn, since a pooled object's data should not be relied on
    // afterwards. The garage is then taken out of the record list and out of the board's table.
    const int id = gara.Data.id;
    Pool::Despawn(gara.GetNode());
    EraseById(garas, id);
    levelManager_->DictionaryGara.erase(id);
}

void EditorLevelManager::Remove(Behavior_ConveyorBelt& belt) {
    const int id = belt.Data.id;
    // The belt's vehicles are despawned before the belt itself goes back to the pool.
    belt.ForceDespawnAllBus();
    Pool::Despawn(belt.GetNode());
    EraseById(conveyorBelts, id);
}

// The counts are taken from the vehicles on the board, not from the record given here, so a new
// colour or weight shows only if the board's vehicle has it already.
void EditorLevelManager::Replace(int busID, const Data_Bus& record) {
    ReplaceById(buses, busID, record);
    UpdateCarStatistics();
    UpdateColorStatistics();
}

void EditorLevelManager::Replace(int garaID, const Data_Gara& record) { ReplaceById(garas, garaID, record); }

void EditorLevelManager::Replace(int conveyorBeltID, const Data_ConveyorBelt& record) {
    ReplaceById(conveyorBelts, conveyorBeltID, record);
}

// ---- Hidden and locked vehicles ----

bool EditorLevelManager::Toggle(int hidingBusLocalID) {
    // Returns true when the vehicle is hidden after the call and false when it was taken off the
    // list. The erase removes every entry with that id, so a second call really undoes the first.
    if (std::erase(hidingBusLocalIDs_, hidingBusLocalID) > 0) return false;
    hidingBusLocalIDs_.push_back(hidingBusLocalID);
    return true;
}

// The key is the vehicle's id on the board, whatever the parameter is called: the board's table is
// searched with it, and LoadFoundLevel fills the locks the same way. A second call overwrites the
// turns. Without such a vehicle the lock is still noted, but nothing is shown on the board.
void EditorLevelManager::AddLockedBus(int busLocalID, int lockedTurn) {
    lockedBusLocalIDs_[busLocalID] = lockedTurn;
    if (Behavior_Bus* const* bus = levelManager_->DictionaryBus.Find(busLocalID))
        GameManager::AddMeta<Manager_BusNumberLock>().GenerateBusLock(**bus, lockedTurn);
}

void EditorLevelManager::RemoveLockedBus(int lockedBusLocalID) {
    lockedBusLocalIDs_.erase(lockedBusLocalID);
    if (Behavior_Bus* const* bus = levelManager_->DictionaryBus.Find(lockedBusLocalID))
        GameManager::AddMeta<Manager_BusNumberLock>().RemoveBusLock(**bus);
}

// ---- Statistics: of the vehicles on the board, recorded or not ----

void EditorLevelManager::ShowStatistics() {
    UpdateCarStatistics();
    UpdateColorStatistics();
}

void EditorLevelManager::UpdateCarStatistics() {
    // A vehicle whose weight is none of the three listed counts in the total only, so the lines
    // below it need not add up to it.
    const std::vector<Behavior_Bus*> onBoard = levelManager_->DictionaryBus.Values();
    const auto ofWeight = [&](int weight) {
        return std::ranges::count(onBoard, weight, [](const Behavior_Bus* bus) { return bus->Data.weight; });
    };
    if (totalCarText) totalCarText->SetText(fmt::format("Total Car: {}", onBoard.size()));
    if (totalWeight4CarText) totalWeight4CarText->SetText(fmt::format("Weight 4: {}", ofWeight(kCarSeats)));
    if (totalWeight6CarText) totalWeight6CarText->SetText(fmt::format("Weight 6: {}", ofWeight(kVanSeats)));
    if (totalWeight10CarText) totalWeight10CarText->SetText(fmt::format("Weight 10: {}", ofWeight(kBusSeats)));
}

void EditorLevelManager::UpdateColorStatistics() {
    const std::vector<Behavior_Bus*> onBoard = levelManager_->DictionaryBus.Values();
    const auto& colors = ResourceGame::Instance().DictionaryColor;
    // A row's position is its colour number: row 2 counts the vehicles whose color is 2. A swatch
    // whose colour is not found keeps the one it had, and a row without one of the child nodes
    // skips that part.
    for (int index = 0; index < std::ssize(colorStatistics); ++index) {
        ui::Node& row = *colorStatistics[index];
        if (auto* swatch = row.Find("Color") ? row.Find("Color")->Get<ui::Image>() : nullptr) {
            const auto color = colors.find(colorManager_->GetColor(index));
            if (color != colors.end()) swatch->SetColor(color->second);
        }
        if (auto* count = row.Find("ID Count") ? row.Find("ID Count")->Get<ui::Text>() : nullptr) {
            const auto ofColor =
                std::ranges::count(onBoard, index, [](const Behavior_Bus* bus) { return bus->Data.color; });
            count->SetText(std::to_string(ofColor));
        }
    }
}

// ---- The scripted vehicle order and the passengers ----

void EditorLevelManager::OnEnumerateCar() {
    auto& popup = PopupConfirmToInvokeAction::Get();
    // One button serves both ways, and the state decides which question is asked. Nothing changes
    // here: the queue is started or stopped only through the action given to the popup.
    if (EditorState == StateEditor::OnEnumerateBus) {
        popup
            .SetupPopup("You want to stop edit? Can create new one after stop edit only", "Warning", "Confirm",
                        "Cancel")
            .SetupNewAction(Bind(&EditorLevelManager::StopEnumerateBus));
    } else {
        popup
            .SetupPopup("You want to create new scripting bus group? It will delete current scripting queue " +
                            levelName->GetText(),
                        "Warning", "Confirm", "Cancel")
            .SetupNewAction(Bind(&EditorLevelManager::EnumerateNewBusQueue));
    }
    popup.ShowPopup();
}

void EditorLevelManager::EnumerateNewBusQueue() {
    Messenger::Send(MakeObjectVisibleMessage{});
    levelManager_->LoadBlockBuses();
    EditorState = StateEditor::OnEnumerateBus;
    // The queue and the group rows are emptied together, because AddBusToQueue adds each vehicle
    // to both. Clearing only one would leave them out of step.
    scriptedBusQueue.clear();
    keepUnreadTree_ = false;  // the order recorded now replaces the tree that could not be read
    if (BusGroupEditor) BusGroupEditor->DeleteAllBusGroup();
    enumerateCarButton->SetText("Stop edit");
}

// Ends the recording only. The queue and the groups made so far stay as they are.
void EditorLevelManager::StopEnumerateBus() {
    Messenger::Send(MakeObjectVisibleMessage{});
    EditorState = StateEditor::Normal;
    enumerateCarButton->SetText("Create new Queue");
}

void EditorLevelManager::AddBusToQueue(const Data_Bus& record, GroupBusElement::BusTag tag) {
    scriptedBusQueue.push_back(record);
    if (BusGroupEditor) BusGroupEditor->PushNewBusToGroupFromObject(record, tag);
}

void EditorLevelManager::OnGeneratePassengerQueue() {
    PopupConfirmToInvokeAction::Get()
        .SetupPopup("You want to create new passenger queue? It will delete current passenger queue in level " +
                        levelName->GetText(),
                    "Warning", "Confirm", "Cancel")
        .SetupNewAction(Bind(&EditorLevelManager::GenerateNewPassengerQueue))
        .ShowPopup();
}

void EditorLevelManager::GenerateNewPassengerQueue() {
    // Without a group editor the present queue is kept. Otherwise the whole queue is replaced, in
    // memory only until SaveLevel writes it.
    if (!BusGroupEditor) return Log::Warning("[Editor] The queue is made from the group editor, which is not here");
    passengerColorQueue = BusGroupEditor->PassengerQueue();
}

// ---- The version in use, and test play ----

void EditorLevelManager::UpdateVersionOption() { EditorState = StateEditor::Normal; }

void EditorLevelManager::OnPlayTest() {
    // A test plays the level as it was loaded, and takes it: the next test needs a load again.
    if (!Data_Level::Cache())
        return Inform("Load a level first: a test plays the level as it was last loaded", "Test Play", "OK", "Close");
    // Edits made since the load are not part of the test, because only LoadFoundLevel puts a level
    // into this cache here. The level is handed over before the scene change that will play it.
    EditorPlayScene::LevelUnderTest() = Data_Level::Cache();
    EditorStartScene::SetEnableEditor(false);
    LoadSceneManager::LoadScene(SceneNames::kEditorPlay);
}

// Shows a message with two buttons and sets no action for either. It returns at once, so callers
// must not count on the message having been read.
void EditorLevelManager::Inform(std::string message, std::string title, std::string confirmText,
                                std::string cancelText) {
    PopupConfirmToInvokeAction::Get()
        .SetupPopup(std::move(message), std::move(title), std::move(confirmText), std::move(cancelText))
        .ShowPopup();
}

}  // namespace lanehop
