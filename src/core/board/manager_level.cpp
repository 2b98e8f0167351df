/*
 * Turns the cached level into pooled vehicles, garages and named lots, and keeps the maps from
 * record id to object that lookups and blocking passes read. PrepareOnAwake builds; ShowLevel fits
 * the camera, loads the mechanics and sets `shown_`; OpenBoard waits for that flag, runs the first
 * blocking pass, spawns the passengers and sets `open_`. Mechanics can replace the template
 * selectors, so their first step runs before any vehicle is spawned. Blocking holds are counted,
 * and a full pass is dropped while one is out.
 */
#include "core/board/manager_level.h"

#include <charconv>

#include "core/board/behavior_gara.h"
#include "core/board/behavior_parking_lot.h"
#include "core/board/dimensions.h"
#include "core/board/manager_size_field.h"
#include "core/game/game_manager.h"
#include "core/game/level_hooks.h"
#include "core/game/manager_win_lose.h"
#include "core/game/resource_game.h"
#include "core/level/load_level_extensions.h"
#include "core/passengers/behavior_passenger.h"
#include "core/passengers/manager_passenger.h"
#include "core/play_log/map_bus_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"

namespace lanehop {
namespace {

/// Long enough for a garage to open its door and put a vehicle in place.
constexpr float kFirstReleaseSeconds = 0.8f;
constexpr int kPlayLogDelayFrames = 5;

Pool& GeneralPool() { return Pool::Named(Pool::kGeneral); }

}  // namespace

void Manager_Level::OnCreated() {
    RecordIds::Reset();
    ResetSelectors();
}

void Manager_Level::Initialized() {
    GameManager::Presenter().OnLevelInitialized();
    GameManager::Get<Manager_BusMove>()->CallbackArrived.Add(
        Bind([this] { emptySlotByTurns.push_back(CountFreeLots()); }));
    GameManager::Get<Manager_WinLose>()->CallbackWin.Add(Bind(&Manager_Level::LogAIBusInSlotData));
}

// ---- The build ----

void Manager_Level::PrepareOnAwake() {
    ResetSelectors();
    LoadLevelFromCache();

    Manager_Passenger& passengers = *GameManager::Get<Manager_Passenger>();
    passengers.PostProcessPassengerQueue(levelData);
    passengers.LoadQueues(levelData);

    // Order matters: the first step lets mechanics install their selectors before LoadAndSpawnBus
    // picks templates, and the second finds vehicles, garages and lots in place.
    LoadPrepareMeta();
    LoadAndSpawnBus();
    LoadAndSpawnGara();
    LoadAndSpawnParkingLot();
    LoadPrepareMetaAfter();

    GameManager::Presenter().OnBoardBuilt();
    LevelHooks::Instance().onTotalPassengers(passengers.Count());
    AILogManager::Reset();
    After(WaitFrames(kPlayLogDelayFrames), [this] { LogAIBusData(); });
}

void Manager_Level::ResetSelectors() {
    BusPrefab = [](Data_Bus& data) { return ResourceGame::Instance().BusPrefab.at(data.weight); };
    PassengerPrefab = [] { return ResourceGame::Instance().PassengerPrefab; };
}

void Manager_Level::LoadLevelFromCache() {
    // The cache is emptied as it is read, so a second call finds nothing, logs the error and goes
    // on with an empty level.
    std::optional<Data_Level> cached = std::exchange(Data_Level::Cache(), std::nullopt);
    if (!cached) Log::Error("The level scene was opened without a level");
    levelData = std::move(cached).value_or(Data_Level());
    // The passengers come first: their ids are their places in the line.
    RecordIds::Reset();
}

// The vehicle and garage maps are cleared along with the pool, as their pointers lead to objects
// that have gone back to it. The lots and the mechanics' maps are left as they are.
void Manager_Level::ResetAll() {
    GeneralPool().DespawnAll();
    RecordIds::Reset();
    DictionaryGara.clear();
    DictionaryBus.clear();
}

void Manager_Level::LoadAndSpawnBus() {
    if (!IsContainMeta(Data_Level::BUS)) return;
    for (const Data_Bus& data : levelData.Records<Data_Bus>(Data_Level::BUS)) Spawn(data);
    BusS = levelData.IntList(Data_Level::Indexed(Data_Level::BUS_SOLUTION));
}

void Manager_Level::LoadAndSpawnGara() {
    // The count runs on from garage to garage. With 0 to 11 used on the board, a garage holding
    // three vehicles numbers them 12, 13 and 14, and the next garage starts at 15.
    int localId = FirstHeldLocalId(Data_Level::GARA);
    for (Data_Gara& data : levelData.Records<Data_Gara>(Data_Level::GARA)) {
        for (Data_Short_Bus& inside : data.buses) inside.localId = localId++;
        Spawn(data);
    }
}

void Manager_Level::LoadAndSpawnParkingLot() {
    // Neither of these lots is entered in DictionaryParking here, so FirstFreeLot and
    // CountFreeLots do not see them through this step.
    for (const auto& [lot, name] : {std::pair(VipParkingLot, "VIP_Park"), {SuperVipParkingLot, "SuperVIP_Park"}}) {
        lot->GetNode().SetName(name);
        lot->id = GenerateID();
        lot->SetVip();
    }

    // `index` is raised between the name and the number, so names count from 0 and `localId`s from
    // 1: the first lot is Park_0 with 1, the fifth Park_Ads_4 with 5.
    int index = 0;
    for (Behavior_ParkingLot* lot : ParkArea->GetAllInChildren<Behavior_ParkingLot>()) {
        const bool open = index < Board::kOpenLots;
        lot->GetNode().SetName(fmt::format("{}_{}", open ? "Park" : "Park_Ads", index));
        lot->id = GenerateID();
        lot->localId = ++index;
        if (open) {
            lot->SetId(true);
            DictionaryParking[lot->id] = lot;
        } else {
            AdsParkingLots.push_back(lot);
            // Unlocking moves the lot from the locked list to the set that vehicles may drive to.
            // The pointer is captured by value because the callback can outlast this turn of the
            // loop.
            lot->SetParkingAds(Bind([this, lot] {
                DictionaryParking[lot->id] = lot;
                std::erase(AdsParkingLots, lot);
            }));
        }
    }
}

void Manager_Level::LoadPrepareMeta() {
    // A mechanic puts its selectors over those it finds; prepared again (the editor does, after a load), it would
    // find its own and fall back on itself for ever.
    ResetSelectors();
    ForEachMeta(&IManagerMeta::PrepareOnAwake);
}
void Manager_Level::LoadPrepareMetaAfter() { ForEachMeta(&IManagerMeta::PrepareOnAwakeAfter); }
void Manager_Level::LoadMeta() { ForEachMeta(&IManagerMeta::Load); }

void Manager_Level::ForEachMeta(void (IManagerMeta::*step)()) {
    // `attach` is called only for keys that the level has, so a mechanic without data in this
    // level is not touched.
    for (const auto& [key, attach] : GameManager::DictionaryMeta())
        if (IsContainMeta(key)) (attach().*step)();
}

// ---- Opening the board ----

Routine Manager_Level::ShowLevel() {
    co_await GameManager::Get<Manager_SizeField>()->LoadSizeMap();
    LoadMeta();
    shown_ = true;
}

Routine Manager_Level::OpenBoard() {
    // ShowLevel may finish before or after this call. `open_` is set last, so that ReleaseBlocking
    // starts no full pass while the first one is still to be done.
    co_await WaitUntil([this] { return shown_; });
    co_await LoadBlockAllObjects();
    GameManager::Get<Manager_Passenger>()->Spawn();
    open_ = true;
}

Routine Manager_Level::LoadBlockAllObjects() {
    bool releasing = false;
    for (Behavior_Gara* garage : DictionaryGara.Values()) releasing |= !garage->IsBlockedByAny();
    // One wait serves all the garages, and is skipped when none has a free exit. Vehicles look
    // last, so that one just put in place by a garage can count as a blocker.
    if (releasing) co_await WaitSeconds(kFirstReleaseSeconds);

    for (Behavior_Gara* garage : DictionaryGara.Values()) garage->LoadBlockedBy();
    LoadBlockBuses();
}

void Manager_Level::LoadBlockBuses() {
    for (Behavior_Bus* bus : DictionaryBus.Values()) bus->LoadBlockedBy();
}

void Manager_Level::ReleaseBlocking() {
    // Holds nest: with two out, the first release leaves 1 and does nothing, and the second
    // reaches 0 and starts the pass. Each release must match a HoldBlocking; an extra one would
    // leave -1, and the next hold would only reach 0, which counts as not held.
    if (--blockingHolds_ == 0 && open_) LoadBlockEverything();
}

void Manager_Level::LoadBlockEverything() {
    // A request made during a hold is not queued. Once the board is open, the last release makes
    // up for it.
    if (IsBlockingHeld()) return;
    LoadBlockBuses();
    for (Behavior_Gara* garage : DictionaryGara.Values()) garage->LoadBlockedBy();
    CallbackLoadBlock();
}

// ---- Spawning ----

Behavior_Bus& Manager_Level::Spawn(Data_Bus data) {
    // The selector may change the record, so it works on this function's own copy, and the vehicle
    // is then set up from the changed copy.
    const Prefab prefab = BusPrefab(data);
    return SpawnBus(prefab, data);
}

Behavior_Bus& Manager_Level::SpawnMergeBus(const Data_Bus& data) {
    // Goes past the BusPrefab selector, so a mechanic's replacement has no say in the template of
    // a merged vehicle.
    return SpawnBus(ResourceGame::Instance().BusPrefab.at(ResourceGame::kMergedBus), data);
}

Behavior_Bus& Manager_Level::SpawnBus(const Prefab& prefab, const Data_Bus& data) {
    Behavior_Bus& bus = GeneralPool().Spawn<Behavior_Bus>(prefab, *BusArea).Init(data);
    DictionaryBus[data.id] = &bus;
    return bus;
}

Behavior_Gara& Manager_Level::Spawn(const Data_Gara& data) {
    Behavior_Gara& garage =
        GeneralPool().Spawn<Behavior_Gara>(ResourceGame::Instance().GaraPrefab, *GaraArea).Init(data);
    DictionaryGara[data.id] = &garage;
    return garage;
}

Behavior_Passenger& Manager_Level::Spawn(Data_Passenger& data) {
    // The record is the caller's own, so a colour changed by the selector is seen by Init and by
    // the caller alike.
    const Prefab prefab = PassengerPrefab(data);
    return Pool::Named(Pool::kPassenger).Spawn<Behavior_Passenger>(prefab, *PassengerStart).Init(data);
}

void Manager_Level::DeSpawn(Behavior_Passenger& passenger) { Pool::Despawn(passenger.GetNode()); }

void Manager_Level::Despawn(const Data_Bus& data) {
    // Looked up before anything is erased; an unknown id changes nothing. The board's map is tried
    // first, then the mechanics' maps until one of them gives up the id.
    Behavior_Bus* bus = FindBus(data.id);
    if (!bus) return;
    Pool::Despawn(bus->GetNode());
    if (DictionaryBus.erase(data.id)) return;
    for (const auto& held : DictionaryBusFromMeta)
        if (held->erase(data.id)) return;
}

// ---- Finding things ----

Behavior_Bus* Manager_Level::FindBus(int id) const {
    Behavior_Bus* const* onBoard = DictionaryBus.Find(id);
    return onBoard ? *onBoard : TryFindInMeta(id);
}

Behavior_Bus* Manager_Level::TryFindInMeta(int id) const {
    // Matches the id in the vehicle's own record, not the map's key, and passes over null entries
    // and vehicles that are no longer live.
    for (const auto& held : DictionaryBusFromMeta)
        for (const auto& [key, bus] : *held)
            if (bus && bus->IsLive() && bus->Data.id == id) return bus;
    return nullptr;
}

Behavior_Bus* Manager_Level::FindByLocalId(int localId) const {
    for (const auto& [id, bus] : DictionaryBus)
        if (bus->Data.localId == localId) return bus;
    return nullptr;
}

Behavior_ParkingLot* Manager_Level::FirstFreeLot() const {
    // The map runs in rising order of id, so this is the free lot with the lowest id.
    for (const auto& [id, lot] : DictionaryParking)
        if (lot->IsFree()) return lot;
    return nullptr;
}

int Manager_Level::FirstHeldLocalId(std::string_view key) const {
    // Read from the lines, since a record takes an id of the run. A vehicle's number is the last of its six fields.
    int first = 0;
    for (const std::string& line : levelData.Lines(Data_Level::BUS)) {
        const std::string_view text = line;
        int localId = -1;
        // Five underscores make six fields. A line of another shape, or a last field that is no
        // number, leaves -1 and so cannot raise the result. Numbers 0, 3 and 7 give 8.
        if (std::ranges::count(text, '_') == 5) {
            const std::string_view field = text.substr(text.rfind('_') + 1);
            std::from_chars(field.data(), field.data() + field.size(), localId);
        }
        first = std::max(first, localId + 1);
    }
    // Each dot in a garage's line counts as one vehicle held there. If the board gives 8 and two
    // garages have 3 and 2 dots, the belts start at 13.
    if (key == Data_Level::CONVEYOR)
        for (const std::string& line : levelData.Lines(Data_Level::GARA))
            first += static_cast<int>(std::ranges::count(line, '.'));
    return first;
}

int Manager_Level::CountFreeLots() const {
    return std::ranges::count_if(DictionaryParking, [](const auto& entry) { return entry.second->IsFree(); });
}

void Manager_Level::ShowSignal(bool green) {
    GreenLight->SetActive(green);
    RedLight->SetActive(!green);
}

// ---- Reports ----

void Manager_Level::GetScreenShot() { LevelHooks::Instance().captureScreenshot(); }
void Manager_Level::SendScreenShot() { LevelHooks::Instance().sendScreenshot(LoadLevelExtensions::levelTextCache()); }

void Manager_Level::LogAIBusData() {
    const std::vector<Behavior_Bus*> buses = DictionaryBus.Values();
    AILogManager& log = AILogManager::Instance();
    log.mapBlockedBus = MapBusManager::BlockedByBuses({buses.begin(), buses.end()});
    // Emptied first, so that logging again replaces the records and does not add them twice.
    log.listBusData.clear();
    for (const Behavior_Bus* bus : buses) log.listBusData.push_back({bus->Data.id, bus->Data.color, bus->Data.weight});
}

void Manager_Level::LogAIBusInSlotData() { AILogManager::Instance().listBusInSlotsByTurn = emptySlotByTurns; }

}  // namespace lanehop
