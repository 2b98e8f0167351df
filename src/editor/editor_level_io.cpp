// The level manager's files: loading a level onto the board, saving it with its group tree, and the versions.
#include <charconv>

#include "core/board/behavior_gara.h"
#include "core/board/dimensions.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/level/load_level_extensions.h"
#include "core/vehicle/behavior_bus.h"
#include "editor/editor_files.h"
#include "editor/editor_level_manager.h"
#include "editor/level_versions.h"
#include "editor/popups/popup_text_box_action.h"
#include "editor/tools/editor_commands.h"
#include "engine/base/time.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"
#include "mechanics/conveyor/manager_conveyor_belt.h"
#include "player/config/remote_config.h"
#include "player/progress/wrapper_level.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {
namespace {

namespace fs = std::filesystem;
using LoadLevelExtensions::Decompress;

/// The number a test play of the level is: all the digits of its name.
std::optional<int> TestLevelNumber(std::string_view name) {
    // Digits from anywhere in the name are joined in order, so "12b3" gives 123. A name without
    // digits leaves an empty string to parse, and LoadLevel refuses a name that gives no number.
    std::string digits(name);
    std::erase_if(digits, [](unsigned char c) { return !std::isdigit(c); });
    return ParseInteger<int>(digits);
}

/// The tree's vehicles take the ids of the board's vehicles of their localId, which a save refreshes them by. The cars
/// of garages and belts, which are no board vehicle, take ids below zero that no board record has: the ids they were
/// saved with may now be a vehicle's, and the save would write that vehicle into them.
void TakeBoardIds(BusGroupEditorData& group, const Manager_Level& board, int& nextCarId) {
    // The tree is walked depth first, with one counter passed by reference through all the nested
    // groups, so no two cars get the same id. Starting from -1, the first unmatched car takes -1
    // and the next one -2, even when they sit in different groups.
    for (IEnumerableTreeNode& child : group.Children) {
        if (auto* inner = std::get_if<BusGroupEditorData>(&child)) {
            TakeBoardIds(*inner, board, nextCarId);
        } else if (const Behavior_Bus* bus = board.FindByLocalId(std::get<Data_Bus>(child).localId)) {
            std::get<Data_Bus>(child).id = bus->Data.id;
        } else {
            std::get<Data_Bus>(child).id = nextCarId--;
        }
    }
}

template <class Record>
std::vector<std::string> Lines(const std::vector<Record>& records) {
    std::vector<std::string> lines;
    for (const Record& record : records) lines.push_back(record.ToString());
    return lines;
}

}  // namespace

// ---- Loading ----

void EditorLevelManager::LoadLevel() {
    const std::string name = levelName->GetText();
    if (!TestLevelNumber(name)) {
        Log::Error("[Editor] The level name \"{}\" holds no level number", name);
        return Inform("A level name needs the level's number", "Level Name", "OK", "Close");
    }
    if (!EditorFiles::IsLevelName(name)) {
        Log::Error("[Editor] \"{}\" cannot name a level", name);
        return Inform("Type a level name without slashes", "Level Name", "OK", "Close");
    }

    // The chosen version's own file comes first. The edited file is read only when that one gave
    // nothing, so at most one of the two texts is present below. A version that cannot be a folder
    // name is never read from.
    const std::string version = CurrentDataVersion();
    const fs::path builtInFile = LoadLevelExtensions::LocalLevelPath(version, name);
    const fs::path editedFile = EditorFiles::EditedLevelPath(name);
    const std::optional<std::string> builtIn =
        EditorFiles::IsFolderName(version) ? EditorFiles::ReadCapped(builtInFile) : std::nullopt;
    const std::optional<std::string> edited = builtIn ? std::nullopt : EditorFiles::ReadCapped(editedFile);

    if (!builtIn && !edited) {
        Inform("Tạo một level rỗng do không tồn tại level này", "Ok", "OK", "CANCEL");
        // With no file in either place, the editor is emptied list by list. ResetAll clears the
        // board only, and SaveLevel writes from the editor's own lists, so a list left filled here
        // would end up in the new level.
        levelManager_->ResetAll();
        buses.clear();
        garas.clear();
        // Nothing of the last level may go into the new one's file: none of it is on the board.
        conveyorBelts.clear();
        lockedBusLocalIDs_.clear();
        hidingBusLocalIDs_.clear();
        passengerColorQueue.clear();
        ShowStatistics();
        if (BusGroupEditor) {
            BusGroupEditor->DeleteAllBusGroup();
            BusGroupEditor->UpdateDifficultyChart();
        }
        keepUnreadTree_ = false;  // a new level, with no file of its own yet
        Log::Warning("Không tìm thấy level {}, load level NULL để tiện lưu trữ", name);
        return;
    }

    // Read whole before the board is touched: a level that cannot be read leaves the board as it was.
    const std::optional<Data_Level> level = builtIn
                                                ? Data_Level::Parse(Decompress(name, *builtIn), builtInFile.string())
                                                : EditorFiles::ReadEditedLevel(name, *edited, editedFile);
    if (!level) return Inform("This level's file cannot be read: the log says why", "Level File", "OK", "Close");
    LoadFoundLevel(name, *level);
}

// Puts a level that has already been parsed onto the board, then rebuilds the editor's copies from
// it. The order matters: the tree needs the board's ids, and the record lists are copied from the
// spawned objects. Blocks, mechanics and belts follow later in AfterLoad.
void EditorLevelManager::LoadFoundLevel(const std::string& name, const Data_Level& level) {
    GameDataCenter::GetOrCreate<WrapperLevel>().SaveLevelTest(name);
    // Leaving OnDragAdd also ends the TempInMouse routine, whose loop runs only in that state.
    EditorState = StateEditor::Normal;
    Pointer = EditorPointer::Default;
    levelManager_->ResetAll();

    // Both copies are set before the spawn calls, which are given no level of their own. The
    // cached one is also what OnPlayTest hands to the test scene.
    levelManager_->levelData = level;
    Data_Level::Cache() = level;
    levelManager_->LoadAndSpawnBus();
    levelManager_->LoadAndSpawnGara();

    passengerColorQueue.clear();
    for (const Data_Passenger& passenger : level.Records<Data_Passenger>(Data_Level::Indexed(Data_Level::PASSENGER)))
        passengerColorQueue.push_back(passenger.color);

    std::optional<Data_BusGroupTree> tree;
    // True only when the tree's file was read but its text could not be understood. A missing file
    // makes the call return false, and a readable one fills the tree, so both give false here.
    // SaveLevel tests this flag before it writes over the tree file.
    keepUnreadTree_ = LoadLocalGroupData(CurrentDataVersion(), name, tree) && !tree;
    if (tree && tree->Tree) {
        // The ids have to be settled before UpdateData below gives the tree to the group editor,
        // because SnapshotBus later refreshes its rows by vehicle id. The tree is changed in
        // place, so the copy kept in busGroupTree has the same ids.
        int nextCarId = -1;
        TakeBoardIds(*tree->Tree, *levelManager_, nextCarId);
    }
    if (BusGroupEditor) {
        BusGroupEditor->DeleteAllBusGroup();
        if (tree && tree->Tree) BusGroupEditor->UpdateData(*tree->Tree);
        BusGroupEditor->UpdateDifficultyChart();  // drawn again once the rows have their sizes
    }
    // Copied rather than moved, because the same tree is still handed to AfterLoad at the end.
    busGroupTree = tree;

    // These lists hold copies of the board's records, and a later change to an object does not
    // reach them by itself. Edits go through Replace or Redraw to bring the copy up to date.
    buses.clear();
    for (Behavior_Bus* bus : levelManager_->DictionaryBus.Values()) buses.push_back(bus->Data);
    garas.clear();
    for (Behavior_Gara* gara : levelManager_->DictionaryGara.Values()) garas.push_back(gara->Data);
    hidingBusLocalIDs_ = level.IntList(Data_Level::HIDE_COLOR_BUS);
    // The level's own locks, keyed as the table is: by the id of the vehicle with that localId.
    lockedBusLocalIDs_.clear();
    // A lock in the file for localId 3, whose vehicle has id 17 on the board, is stored under 17.
    // A lock whose localId matches no vehicle is left out.
    for (const auto& [localId, turns] : level.IntMap(Data_Level::LOCK_BUS))
        if (const Behavior_Bus* bus = levelManager_->FindByLocalId(localId)) lockedBusLocalIDs_[bus->Data.id] = turns;
    for (Behavior_Bus* bus : levelManager_->DictionaryBus.Values()) OnBusReady(*bus);
    for (Behavior_Gara* gara : levelManager_->DictionaryGara.Values()) OnGaraReady(*gara);
    ShowStatistics();
    StartRoutine(AfterLoad(name, std::move(tree)));
}

// Finishes the load some frames after the spawning. The parameters are taken by value because the
// routine goes on after LoadFoundLevel has returned, when references to its locals would dangle.
Routine EditorLevelManager::AfterLoad(std::string name, std::optional<Data_BusGroupTree> tree) {
    const float frame = Time::RealDelta();
    // The wait is ten times the last frame's length: at 60 frames a second about 0.17 s. The
    // second wait below takes what remains of one second, about 0.83 s, so the chart is drawn
    // again about a second after the load.
    co_await WaitRealSeconds(10 * frame);
    levelManager_->LoadBlockBuses();
    levelManager_->LoadPrepareMeta();
    levelManager_->LoadPrepareMetaAfter();
    levelManager_->LoadMeta();
    // Belts are gathered only now, after the mechanics have loaded, unlike vehicles and garages,
    // which LoadFoundLevel collects right after spawning them. The list stays empty when there is
    // no belt manager.
    conveyorBelts.clear();
    if (auto* belts = GameManager::Get<Manager_ConveyorBelt>()) {
        for (Behavior_ConveyorBelt* belt : belts->ConveyorBelts()) {
            OnConveyorBeltReady(*belt);
            conveyorBelts.push_back(belt->Data);
        }
    }
    EditorCommands::OnLevelLoaded();
    if (!tree || !tree->Tree || !BusGroupEditor) co_return;
    co_await WaitRealSeconds(1 - 10 * frame);
    // The group editor is tested a second time because it may have gone during the wait.
    if (BusGroupEditor) BusGroupEditor->UpdateDifficultyChart();
}

std::string EditorLevelManager::LocalGroupFolderPath(std::string_view version) {
    return EditorFiles::GroupFolderPath(version).string();
}

std::string EditorLevelManager::LocalGroupPath(std::string_view version, std::string_view levelName) {
    return EditorFiles::GroupPath(version, levelName).string();
}

// The result says whether a file was read, not whether it held a usable tree. True with an empty
// tree therefore means unreadable content, which LoadFoundLevel turns into keepUnreadTree_.
bool EditorLevelManager::LoadLocalGroupData(std::string_view version, std::string_view levelName,
                                            std::optional<Data_BusGroupTree>& tree) {
    tree.reset();
    // Both names become parts of a path, so they are checked before the path is built.
    if (!EditorFiles::IsFolderName(version) || !EditorFiles::IsLevelName(levelName)) return false;
    const std::optional<std::string> text = EditorFiles::ReadCapped(EditorFiles::GroupPath(version, levelName));
    if (!text) return false;
    Data_BusGroupTree read;
    if (read.Read(Decompress(levelName, *text))) tree = std::move(read);
    return true;
}

std::string EditorLevelManager::CurrentDataVersion() const {
    return VersionDropdown ? VersionDropdown->SelectedText() : LoadLevelExtensions::kBuiltInVersion;
}

// ---- Saving ----

void EditorLevelManager::ResetAll() { levelManager_->ResetAll(); }

// Brings the recorded vehicles in line with where they stand on the board. The records are changed
// through a reference, so the vehicles' own data changes too. Each localId becomes the vehicle's
// id, which means that anything still keyed by the old localId must be translated before this
// call, as SaveLevel does for the hidden list.
void EditorLevelManager::SnapshotBus() {
    std::vector<Data_Bus> taken;
    for (Behavior_Bus* bus : levelManager_->DictionaryBus.Values()) {
        // A vehicle on the board without a record is not part of the level, for example one that
        // Add(Behavior_Bus&) left standing on another, so it is passed over.
        if (std::ranges::find(buses, bus->Data.id, &Data_Bus::id) == buses.end()) continue;
        Data_Bus& record = bus->Data;
        // Local units become whole file units and the fraction is cut off: 1.25 is written as
        // 1250.
        record.x = static_cast<int>(bus->GetNode().LocalPosition().x * Board::kFileUnitsPerUnit);
        record.y = static_cast<int>(bus->GetNode().LocalPosition().y * Board::kFileUnitsPerUnit);
        record.localId = record.id;
        if (BusGroupEditor) BusGroupEditor->UpdateData(record.id, record);
        taken.push_back(record);
    }
    // Vehicles more than 5000 file units to either side, five local units, lose their record and
    // are not saved. One at exactly 5000 stays, and y is not tested.
    std::erase_if(taken, [](const Data_Bus& record) { return std::abs(record.x) > 5000; });
    buses = std::move(taken);
}

// Leaves busGroupTree filled on every path, which SaveLevel relies on when it dereferences it.
// With a group editor the rows on screen are the source, so SnapshotBus must already have
// refreshed them.
void EditorLevelManager::SnapshotBusGroupTree() {
    if (BusGroupEditor) {
        busGroupTree = Data_BusGroupTree(BusGroupEditor->CreateNewTreeFromUI());
    } else if (!busGroupTree || !busGroupTree->Tree) {
        busGroupTree = Data_BusGroupTree(BusGroupEditorData());  // without a group editor the loaded tree stays
    }
}

// Writes the group tree first and the level second, both built from the editor's lists. A failure
// at the tree returns before the level's file is touched.
void EditorLevelManager::SaveLevel() {
    const std::string name = levelName->GetText();
    if (name.empty()) return Log::Error("Chưa nhập tên level");
    if (!EditorFiles::IsLevelName(name)) {
        Log::Error("[Editor] \"{}\" cannot name a level", name);
        return Inform("Type a level name without slashes", "Level Name", "OK", "Close");
    }
    // A level without recorded vehicles is not written, and no message is shown.
    if (buses.empty()) return;
    // The hidden list is the editor's own, by local id: its vehicles, found before the snapshot renumbers them.
    std::vector<int> hiddenIds;
    for (int localId : hidingBusLocalIDs_)
        for (const Data_Bus& record : buses)
            if (record.localId == localId) hiddenIds.push_back(record.id);
    // The vehicles go first: SnapshotBus passes the new positions and local ids to the group rows
    // from which the tree is then built.
    SnapshotBus();
    SnapshotBusGroupTree();
    // After the snapshot a vehicle's localId equals its id, so the remembered ids can stand as
    // local ids. If localId 3 belonged to vehicle 17, the list now holds 17. Repeated ids are
    // entered once.
    hidingBusLocalIDs_.clear();
    for (int id : hiddenIds)
        if (std::ranges::find(hidingBusLocalIDs_, id) == hidingBusLocalIDs_.end()) hidingBusLocalIDs_.push_back(id);
    // Only the vehicles that the file holds: a line naming any other would make the level unreadable.
    const auto isSaved = [this](int localId) {
        return std::ranges::find(buses, localId, &Data_Bus::localId) != buses.end();
    };
    std::erase_if(hidingBusLocalIDs_, [&](int localId) { return !isSaved(localId); });
    OrderedMap<int, int> locks;
    // The lock table is keyed by vehicle id, and after the snapshot that is also the localId, so
    // isSaved can test the key directly.
    for (const auto& [id, turns] : lockedBusLocalIDs_)
        if (isSaved(id)) locks[id] = turns;
    lockedBusLocalIDs_ = std::move(locks);

    Data_Level level;
    // A kind of object with no lines gets no key at all in the level, rather than an empty one.
    const auto put = [&](const std::string& key, std::vector<std::string> lines) {
        if (!lines.empty()) level.lsEntity[key] = std::move(lines);
    };
    put(Data_Level::BUS, Lines(buses));
    std::vector<std::string> passengers;
    for (int color : passengerColorQueue) passengers.push_back(Data_Passenger(color).ToString());
    put(Data_Level::Indexed(Data_Level::PASSENGER), std::move(passengers));
    put(Data_Level::GARA, Lines(garas));
    if (!hidingBusLocalIDs_.empty()) put(Data_Level::HIDE_COLOR_BUS, {Payload::ToString(hidingBusLocalIDs_)});
    if (!lockedBusLocalIDs_.empty()) put(Data_Level::LOCK_BUS, {Payload::ToString(lockedBusLocalIDs_)});
    put(Data_Level::CONVEYOR, Lines(conveyorBelts));

    const std::string version = CurrentDataVersion();
    // The level's name goes into the compression, and LoadLocalGroupData passes the same name to
    // Decompress. An empty result counts as a failed write below.
    const std::optional<std::string> tree = LoadLevelExtensions::Compress(name, busGroupTree->ToString());
    if (keepUnreadTree_) {
        // Nothing on screen replaces a tree that could not be read: the designer may still mend its file.
        Log::Warning("[Editor] The group tree of {} could not be read, and is left as it is", name);
    } else if (!EditorFiles::IsFolderName(version) || !tree ||
               !EditorFiles::WriteReplacing(EditorFiles::GroupPath(version, name), *tree)) {
        return Inform("The level's group tree could not be written: the log says why", "Not Saved", "OK", "Close");
    }

    const fs::path file = EditorFiles::EditedLevelPath(name);
    if (!EditorFiles::WriteReplacing(file, level.ToString()))
        return Inform("The level could not be written: the log says why", "Not Saved", "OK", "Close");
    Log::Info("Data written to file: {}", file.string());
    Inform("Đã lưu level", "Thành công", "OK", "ok");
}

// ---- Versions ----

// The version chosen stays chosen while it is there, under its new name after a rename.
void EditorLevelManager::RefreshVersionOptions(std::string chosen) {
    // A list that cannot be read counts as empty. The dropdown takes its entries from Options
    // instead, and dataVersions is filled even when there is no dropdown.
    dataVersions = LevelVersions::Read().value_or(std::vector<std::string>());
    if (!VersionDropdown) return;
    // Read before SetOptions replaces the entries, while the old selection can still be asked for.
    const std::string before = VersionDropdown->SelectedText();
    const std::vector<std::string> options = LevelVersions::Options();
    VersionDropdown->SetOptions(options);
    // The requested name is tried first, then the earlier selection. When neither is in the list,
    // as after the selected version was deleted, the dropdown keeps whatever SetOptions left
    // selected.
    for (const std::string& name : {chosen, before}) {
        const auto at = std::ranges::find(options, name);
        if (at != options.end()) return VersionDropdown->SetValueSilently(static_cast<int>(at - options.begin()));
    }
}

void EditorLevelManager::AddNewVersion() {
    // ShowPopup does not wait for the answer: the work is done in the callback. Until then
    // OnDisable makes OnUpdate ignore the G and U keys, which the designer may be typing into the
    // name, and OnBoardPress has no case for it. The callback sets Normal again. The rename and
    // delete popups work the same way.
    PopupTextBoxAction::Get()
        .SetupPopup("Create New Version", "Create", "Cancel", {})
        .SetupSingleMode("Add new version name")
        .AddSingleModeCallback(Bind(&EditorLevelManager::CreateNewVersionOption))
        .ShowPopup();
    EditorState = StateEditor::OnDisable;
}

void EditorLevelManager::RenameCurrentVersion() {
    PopupTextBoxAction::Get()
        .SetupPopup("Rename Current Version", "Rename", "Cancel", {})
        .SetupFromToMode("Current name:", "Change to new name:")
        .Prefill(CurrentDataVersion())
        .AddFromToModeCallback(Bind(&EditorLevelManager::RenameExistVersionOption))
        .ShowPopup();
    EditorState = StateEditor::OnDisable;
}

void EditorLevelManager::DeleteCurrentVersion() {
    PopupTextBoxAction::Get()
        .SetupPopup("Delete Current Version", "Delete", "Cancel", {})
        .SetupSingleMode("WARNING: Will delete all level data from this version. Typing name version:")
        .AddSingleModeCallback(Bind(&EditorLevelManager::DeleteExistVersionOption))
        .ShowPopup();
    EditorState = StateEditor::OnDisable;
}

void EditorLevelManager::CreateNewVersionOption(const std::string& versionName) {
    LevelVersions::Create(versionName);
    RefreshVersionOptions();
    EditorState = StateEditor::Normal;
}

void EditorLevelManager::RenameExistVersionOption(const std::string& currentName, const std::string& newName) {
    // Compared before the rename, while the dropdown still shows the old name. With "v2" selected
    // and renamed to "v3", "v3" is asked for. Should the rename not happen, "v3" is not in the
    // list and the earlier selection "v2" is kept.
    const bool renamesChosen = CurrentDataVersion() == currentName;
    LevelVersions::Rename(currentName, newName);
    RefreshVersionOptions(renamesChosen ? newName : std::string());
    EditorState = StateEditor::Normal;
}

void EditorLevelManager::DeleteExistVersionOption(const std::string& versionName) {
    LevelVersions::Delete(versionName);
    RefreshVersionOptions();
    EditorState = StateEditor::Normal;
}

void EditorLevelManager::OpenEditedLevelStorage() {
    constexpr int kMostShown = 12;
    const fs::path folder = EditorFiles::EditedLevelFolder();
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing folder does not throw: the loop has no entries and the message
    // says that no level is saved.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        // The 10 is the length of "level_" plus ".txt". From "level_12.txt", 12 characters long,
        // it takes 2 characters starting at position 6, which gives "12".
        if (file.starts_with("level_") && file.ends_with(".txt")) names.push_back(file.substr(6, file.size() - 10));
    }
    // Sorted as text, not by number, so "10" comes before "2".
    std::ranges::sort(names);
    std::string list = names.empty() ? "No level saved yet" : "";
    for (int index = 0; index < std::min<int>(kMostShown, std::ssize(names)); ++index)
        list += (index ? ", " : "") + names[index];
    // With 15 saved levels, 12 names are listed, followed by " and 3 more".
    if (std::ssize(names) > kMostShown) list += fmt::format(" and {} more", names.size() - kMostShown);
    // The folder by its own name: the whole path of the data folder says nothing a designer needs here.
    Inform(fmt::format("In the folder \"{}\"\n\nLevels: {}", folder.filename().string(), list), "Saved Levels", "OK",
           "Close");
}

}  // namespace lanehop
