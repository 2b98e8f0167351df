// The level's passengers: builds the queues, runs the boarding sweeps, and reorders those who wait.
#pragma once

#include <map>
#include <vector>

#include "core/game/manager.h"
#include "core/level/data_level.h"
#include "core/passengers/difficulty.h"
#include "core/passengers/passenger_line.h"
#include "core/passengers/queue_passenger.h"
#include "core/play_log/depth_log.h"
#include "engine/scene/node.h"

namespace lanehop {

class Behavior_Bus;

class Manager_Passenger : public Component, public IManager {
public:
    // ---- The level build calls these, in this order ----

    void Initialized() override;
    /// Reads the passenger line. A level on the two-door sheet has it split, in `levelData` too.
    void PostProcessPassengerQueue(Data_Level& levelData);
    /// Mixes each line and makes its queue.
    void LoadQueues(const Data_Level& levelData);
    /// Builds the station around the queues.
    void OnAwake();

    // ---- Play ----

    /// The passengers walk in.
    void Spawn();
    /// One boarding step of every queue. When none finds a vehicle, the lose check follows.
    void Dequeue();
    /// Passengers yet to board.
    int Count() const;
    /// The share of passengers that had boarded at the last sweep. It outlasts the level.
    static float& CurrentProgressing();

    // ---- Sorting for the player ----

    /// Brings to the front the passengers who fill these vehicles, those of the first vehicle first.
    void SortQueue(const std::vector<Behavior_Bus*>& listBusOut);
    /// For every vehicle in a lot: what a revive does.
    void SortQueueForAllBusOnParking();
    /// For up to four vehicles in lots, topped up with some that are about to be free: the sort booster.
    void SortQueueForSpecificalBus();

    // ---- Sorting for the difficulty: one-door levels that the server has rated ----

    /// The values are those of the remote setting that chooses between them.
    enum class SortMoment { VehicleFilled = 0, NobodyBoarded = 1 };
    /// Schedules a dynamic sort, if this is the moment for one.
    void RequestDynamicSort(SortMoment moment);
    /// Picks a vehicle for each free lot, and brings their passengers up behind those on screen.
    void DynamicSort();
    /// The same, picking by depth alone.
    void DynamicSortV2();
    /// Draws how deeply buried those vehicles are to be.
    DepthDistribution PassengerDifficult();
    /// For this level and player, at this point of the level.
    PassengerDifficulty Difficulty() const;

    /// Hands the play log how deep each passenger's vehicle lay.
    static void LogAIPassengerData();

    /// By door.
    std::map<int, Queue_Passenger> Queues;
    /// A passenger's place in the level file to its `localId`.
    std::map<int, int> NewIndexByOldIndexes;
    int InitialPassengerCount = 0;
    /// Which of the two layouts two doors take.
    int versionPath = 0;
    /// Optional; hidden when the station is built.
    Handle<Node> Fence;
    DepthLog depthLog;

private:
    /// Rewrites CurrentProgressing, and returns it.
    float UpdateProgress() const;
    void RunDynamicSort(bool mindColors);

    std::vector<PassengerLine> passengerLines_;
    int dynamicSortCount_ = 0;
};

}  // namespace lanehop
