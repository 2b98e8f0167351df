/*
 * Spawns a belt for each record of the level, first numbering the vehicles the record holds.
 */
#include "mechanics/conveyor/manager_conveyor_belt.h"

#include "core/game/game_manager.h"

namespace lanehop {

void Manager_ConveyorBelt::PrepareOnAwake() {
    const Manager_Level& level = *GameManager::Get<Manager_Level>();
    const Prefab prefab = Prefab::Of<Behavior_ConveyorBelt>("ConveyorBelt");
    conveyorBelts_.clear();
    int localId = level.FirstHeldLocalId(Key());
    for (Data_ConveyorBelt& data : level.levelData.Records<Data_ConveyorBelt>(Key())) {
        // Ids run on from belt to belt and must be set before `Init` gets the record. From 10,
        // belts of 3 and 2 get 10 to 12 and 13 to 14.
        for (Data_Short_Bus& held : data.buses) held.localId = localId++;
        auto& belt = Pool::Named(Pool::kGeneral).Spawn<Behavior_ConveyorBelt>(prefab, *level.BusArea);
        // A pooled belt may come with an old loop, so it is emptied before it is filled.
        conveyorBelts_.push_back(&belt.ForceDespawnAllBus().Init(data).SetAllBusInteractable(true));
    }
}

}  // namespace lanehop
