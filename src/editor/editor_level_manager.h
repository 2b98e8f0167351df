// The level editor's controller, on the editor interface of the level scene: its state, presses on the board,
// placing and removing vehicles, garages and belts, the hidden and locked vehicles, the statistics, the scripted
// vehicle order, and (editor_level_io.cpp) the loading and saving of levels and their versions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/level/bus_group_tree.h"
#include "core/level/data_level.h"
#include "editor/bus_group_editor_port.h"
#include "engine/base/ordered_map.h"
#include "engine/ui/ui.h"
#include "toolkit/context/singleton.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class Behavior_Base;
class Behavior_Bus;
class Behavior_ConveyorBelt;
class Behavior_Gara;
class Manager_Color;
class Manager_Level;
class ObjectEditor;

enum class StateEditor {
    /// Objects can be selected, dragged and edited.
    Normal = 0,
    /// Presses on vehicles, garages and belts record the scripted vehicle order.
    OnEnumerateBus = 1,
    /// A new garage or belt follows the pointer until the next press.
    OnDragAdd = 2,
    /// Each press on a board object removes it.
    OnChosenRemove = 3,
    /// The next press on a board object makes it the anchor.
    OnChoseDrawLine = 4,
    /// A version dialog is open: the tool keys are ignored.
    OnDisable = 5,
};

/// The pointer's picture as the editor would have it; the window shows the default one.
enum class EditorPointer { Default, Remove };

class EditorLevelManager : public MMSingleton<EditorLevelManager> {
public:
    /// Builds the editor interface on the scene's screen layer, with this on it.
    static EditorLevelManager& Open();

    StateEditor EditorState = StateEditor::Normal;
    EditorPointer Pointer = EditorPointer::Default;

    const std::vector<int>& HidingBusLocalIDs() const { return hidingBusLocalIDs_; }
    /// By record id; the save makes each vehicle's localId its id.
    const OrderedMap<int, int>& LockedBusLocalIDs() const { return lockedBusLocalIDs_; }

    // ---- Tools ----

    /// Into and out of removing by presses.
    void OnClickRemove();
    /// Start placing a new garage or belt, or cancel the one being placed.
    void GenerateGara();
    void GenerateConveyorBelt();

    /// Records a placed object, if it fits where it lies.
    void Add(Behavior_Bus& bus);
    void Add(Behavior_Gara& gara);
    void Add(Behavior_ConveyorBelt& belt);
    /// Takes the object off the board and out of the level.
    void Remove(Behavior_Bus& bus);
    void Remove(Behavior_Gara& gara);
    void Remove(Behavior_ConveyorBelt& belt);
    /// In place of the record with that id; nothing if there is none.
    void Replace(int busID, const Data_Bus& record);
    void Replace(int garaID, const Data_Gara& record);
    void Replace(int conveyorBeltID, const Data_ConveyorBelt& record);

    /// Flips the vehicle's place in the hidden list; whether it is in it now.
    bool Toggle(int hidingBusLocalID);
    void AddLockedBus(int busLocalID, int lockedTurn);
    void RemoveLockedBus(int lockedBusLocalID);

    void UpdateCarStatistics();
    void UpdateColorStatistics();

    // ---- The scripted vehicle order and the passengers ----

    void OnEnumerateCar();
    void EnumerateNewBusQueue();
    void StopEnumerateBus();
    void AddBusToQueue(const Data_Bus& record, GroupBusElement::BusTag tag);
    void OnGeneratePassengerQueue();
    void GenerateNewPassengerQueue();

    /// The version dropdown has changed.
    void UpdateVersionOption();
    void OnPlayTest();

    // ---- Levels and versions (editor_level_io.cpp) ----

    void LoadLevel();
    void SaveLevel();
    void ResetAll();
    void SnapshotBus();
    void SnapshotBusGroupTree();
    static std::string LocalGroupFolderPath(std::string_view version);
    static std::string LocalGroupPath(std::string_view version, std::string_view levelName);
    /// Whether the file exists; the tree is set only if it also reads as one.
    static bool LoadLocalGroupData(std::string_view version, std::string_view levelName,
                                   std::optional<Data_BusGroupTree>& tree);
    std::string CurrentDataVersion() const;

    void AddNewVersion();
    void RenameCurrentVersion();
    void DeleteCurrentVersion();
    void CreateNewVersionOption(const std::string& versionName);
    void RenameExistVersionOption(const std::string& currentName, const std::string& newName);
    void DeleteExistVersionOption(const std::string& versionName);
    /// Lists the levels saved in the editor's folder.
    void OpenEditedLevelStorage();
    /// Fills the version dropdown from the version list.
    void RefreshVersionOptions(std::string chosen = {});

    // ---- What the object editing and the group editor hook into ----

    /// Raised for every board object that gets a click handler: on loading, and when a garage or belt is placed.
    Signal<Behavior_Bus&> OnBusReady;
    Signal<Behavior_Gara&> OnGaraReady;
    Signal<Behavior_ConveyorBelt&> OnConveyorBeltReady;
    /// The group editor of the interface, or null.
    Handle<IBusGroupEditor> BusGroupEditor;
    /// The object panel of the interface.
    Handle<lanehop::ObjectEditor> ObjectPanel;
    /// Whether the editor interface takes taps; off while a popup asks for a number.
    ui::Group* EditorGraphicRaycaster = nullptr;
    void SetCanvasHits(bool enabled);
    /// Shows or hides the group rows and their chart, or the colour rules; one at a time.
    void ToggleGroupPanel();
    void ToggleColorPanel();
    /// The records of the board's vehicles, in board order, for the colour rules to paint.
    std::vector<Data_Bus*> BoardRecords() const;
    /// The painted vehicles take their records again, and so do their elements in the group rows.
    void OnPainted(const std::vector<Data_Bus*>& records);
    /// A vehicle takes a changed record, hidden still if it was, and so do its element in the group rows and the
    /// level's records; the statistics wait for the caller.
    void Redraw(Behavior_Bus& bus, const Data_Bus& record);
    /// Where the ray through the pointer meets the ground.
    std::optional<Vec3> PointerOnGround() const;

    // ---- The level being edited ----

    ui::TextInput* levelName = nullptr;
    ui::TextInput* rotateGara = nullptr;
    ui::Dropdown* VersionDropdown = nullptr;
    ui::Node *groupPanel = nullptr, *colorPanel = nullptr;
    kit::PushButton* enumerateCarButton = nullptr;
    ui::Text *totalCarText = nullptr, *totalWeight4CarText = nullptr, *totalWeight6CarText = nullptr,
             *totalWeight10CarText = nullptr;
    /// One row a colour index, each with a child "Color" and a child "ID Count".
    std::vector<ui::Node*> colorStatistics;

    Handle<Behavior_Base> behaviorTemp;
    /// The anchor that new garages and belts are put under.
    Handle<Behavior_Base> mark;
    std::vector<Data_Bus> buses;
    std::vector<Data_Gara> garas;
    std::vector<Data_ConveyorBelt> conveyorBelts;
    std::vector<Data_Bus> scriptedBusQueue;
    std::optional<Data_BusGroupTree> busGroupTree;
    std::vector<int> passengerColorQueue;
    std::vector<std::string> dataVersions;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

    void BuildInterface(ui::Node& layer);
    /// On a screen where the bars would cover the board's lowest row, the editor's camera takes it in whole.
    void FitBoardBetweenBars();
    void OnBoardPress();
    Behavior_Base* BoardObjectUnderPointer() const;
    void PlaceNew(bool conveyor);
    Routine TempInMouse(Handle<Behavior_Base> placed);
    /// Onto the ground under the pointer; with an anchor, at its height.
    void FollowPointer(Behavior_Base& placed) const;
    /// Sends back a new garage or belt that follows the pointer.
    void DropPlacing();
    void ShowStatistics();
    /// The local id of a vehicle added to the level: one that no other vehicle has.
    int FreeLocalId() const;
    /// The message box, with no action.
    static void Inform(std::string message, std::string title, std::string confirmText, std::string cancelText);
    void LoadFoundLevel(const std::string& name, const Data_Level& level);
    Routine AfterLoad(std::string name, std::optional<Data_BusGroupTree> tree);

    Manager_Level* levelManager_ = nullptr;
    Manager_Color* colorManager_ = nullptr;
    /// The loaded level has a group tree file that did not read as a tree.
    bool keepUnreadTree_ = false;
    Vec2 fittedScreen_{0};
    std::vector<int> hidingBusLocalIDs_;
    OrderedMap<int, int> lockedBusLocalIDs_;
};

}  // namespace lanehop
