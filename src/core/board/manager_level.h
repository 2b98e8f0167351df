// The board: builds it from the cached level, and knows the vehicles, garages and lots on it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/board/board_anchors.h"
#include "core/game/manager.h"
#include "core/level/data_level.h"
#include "engine/base/signal.h"
#include "engine/scene/pool.h"

namespace lanehop {

class Behavior_Bus;
class Behavior_Gara;
class Behavior_Passenger;

/// Vehicles by their record's `id`. The pools keep every board object alive for as long as the scene.
using BusMap = OrderedMap<int, Behavior_Bus*>;

class Manager_Level : public Component, public IManager, public BoardAnchors {
public:
    explicit Manager_Level(const BoardAnchors& anchors) : BoardAnchors(anchors) {}

    // ---- The start of a level, in this order ----

    void Initialized() override;
    /// Takes Data_Level::Cache and builds it. Without a sound level the board stays empty.
    void PrepareOnAwake();
    /// Fits the camera, then loads the mechanics.
    Routine ShowLevel();
    /// Runs the first blocking pass, lets the passengers in, and from then on allows taps.
    Routine OpenBoard();
    bool IsOpen() const { return open_; }

    // ---- Steps of the build, which the editor runs again ----

    /// Empties the board and starts the record ids again.
    void ResetAll();
    void LoadAndSpawnBus();
    void LoadAndSpawnGara();
    void LoadPrepareMeta();
    void LoadPrepareMetaAfter();
    void LoadMeta();
    bool IsContainMeta(std::string_view key) const { return levelData.Has(key); }
    static int GenerateID() { return RecordIds::Next(); }

    // ---- Blocking ----

    /// The first pass: garages with a free exit release a vehicle, then every vehicle finds its blocker.
    Routine LoadBlockAllObjects();
    void LoadBlockBuses();
    /// For when something has come to stand in other lanes: vehicles, garages and CallbackLoadBlock look again.
    void LoadBlockEverything();
    /// While objects are away from their places nothing may look for its blocker. The last release lets all look again.
    void HoldBlocking() { ++blockingHolds_; }
    void ReleaseBlocking();
    bool IsBlockingHeld() const { return blockingHolds_ > 0; }

    // ---- Spawning ----

    /// Puts a vehicle on the board and into DictionaryBus.
    Behavior_Bus& Spawn(Data_Bus data);
    Behavior_Bus& SpawnMergeBus(const Data_Bus& data);
    /// Puts a garage on the board and into DictionaryGara.
    Behavior_Gara& Spawn(const Data_Gara& data);
    /// The template selector may recolour the record.
    Behavior_Passenger& Spawn(Data_Passenger& data);
    void DeSpawn(Behavior_Passenger& passenger);
    /// Takes the record's vehicle off the board, or out of the mechanic that holds it.
    void Despawn(const Data_Bus& data);

    // ---- Finding things; null when there is none ----

    /// On the board, or else held by a mechanic.
    Behavior_Bus* FindBus(int id) const;
    Behavior_Bus* TryFindInMeta(int id) const;
    /// The first vehicle on the board with that number in the level file.
    Behavior_Bus* FindByLocalId(int localId) const;
    Behavior_ParkingLot* FirstFreeLot() const;
    /// The `localId` of the first vehicle that the garages (Data_Level::GARA) or the belts (Data_Level::CONVEYOR)
    /// hold. Those are numbered on from the board's own, the garages' before the belts', each in the file's order and
    /// front first, so that every vehicle of a level has a number of its own.
    int FirstHeldLocalId(std::string_view key) const;
    int CountFreeLots() const;
    bool IsVipLot(const Behavior_ParkingLot* lot) const { return lot == VipParkingLot || lot == SuperVipParkingLot; }

    /// Green while passengers board, red once a vehicle has left.
    void ShowSignal(bool green);

    // ---- Previews for the server ----

    void GetScreenShot();
    void SendScreenShot();

    Data_Level levelData;
    /// The vehicles that stand on the board: not those on their way or parked, nor those that a mechanic holds.
    BusMap DictionaryBus;
    /// Each mechanic that holds vehicles shares a map here. A null entry is a vehicle that is out of sight.
    std::vector<std::shared_ptr<BusMap>> DictionaryBusFromMeta;
    OrderedMap<int, Behavior_Gara*> DictionaryGara;
    /// The lot set, by id: where a vehicle may drive to.
    std::map<int, Behavior_ParkingLot*> DictionaryParking;
    /// The lots that are still locked; the first opens next.
    std::vector<Behavior_ParkingLot*> AdsParkingLots;
    /// `localId`s in the order of the level's solution; empty when it has none.
    std::vector<int> BusS;
    /// The number of free lots at each arrival.
    std::vector<int> emptySlotByTurns;

    /// Choose the template for a record, which they may change. A mechanic that replaces one keeps the old one, to
    /// fall back on.
    Callback<Prefab(Data_Bus&)> BusPrefab;
    Callback<Prefab(Data_Passenger&)> PassengerPrefab;

    /// Raised by LoadBlockEverything, for the mechanics' objects that can be blocked.
    Signal<> CallbackLoadBlock;

private:
    void OnCreated() override;
    void ResetSelectors();
    void LoadLevelFromCache();
    void LoadAndSpawnParkingLot();
    void ForEachMeta(void (IManagerMeta::*step)());
    Behavior_Bus& SpawnBus(const Prefab& prefab, const Data_Bus& data);
    void LogAIBusData();
    void LogAIBusInSlotData();

    bool shown_ = false;
    bool open_ = false;
    int blockingHolds_ = 0;
};

}  // namespace lanehop
