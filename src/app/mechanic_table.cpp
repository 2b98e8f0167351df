/*
 * Hands GameManager the fourteen mechanic managers as one list of types, fixed at compile time.
 */
#include "app/mechanic_table.h"

#include "core/game/game_manager.h"
#include "mechanics/barricade/manager_under_construction.h"
#include "mechanics/barrier/manager_barrier.h"
#include "mechanics/chaos/manager_chaos_bus.h"
#include "mechanics/cone/manager_traffic_cone.h"
#include "mechanics/conveyor/manager_conveyor_belt.h"
#include "mechanics/convoy/manager_bus_convoy.h"
#include "mechanics/hidden/manager_bus_hidden_turn_based.h"
#include "mechanics/hidden/manager_bus_hide_color.h"
#include "mechanics/locks/manager_bus_key.h"
#include "mechanics/locks/manager_bus_number_lock.h"
#include "mechanics/missions/manager_bus_time_mission.h"
#include "mechanics/missions/manager_bus_vip.h"
#include "mechanics/pin/manager_safety_pin.h"

namespace lanehop {

void RegisterMechanics() {
    // The names run alphabetically, but it is their position that counts: moving Manager_BusKey
    // ahead of Manager_Barrier would also move its preparation, its loading and its hooks. Place a
    // new manager by when its hooks must run, not by its name.
    GameManager::InitDictMetaOnStart<
        Manager_Barrier, Manager_BusConvoy, Manager_BusHiddenLockKey, Manager_BusHiddenTurnBased, Manager_BusHideColor,
        Manager_BusKey, Manager_BusNumberLock, Manager_BusTimeMission, Manager_BusVIP, Manager_ChaosBus,
        Manager_ConveyorBelt, Manager_SafetyPin, Manager_TrafficCone, Manager_UnderConstruction>();
}

}  // namespace lanehop
