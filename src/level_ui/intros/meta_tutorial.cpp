/*
 * Holds the table of introductions and picks the one due on the current level. Each entry carries
 * two functions instead of values: one gives the level it is set for, the other collects the
 * objects to show from the managers of the board. Both are called at the moment of asking, so the
 * table can be built once while settings and boards change. The popup keeps a pointer to the
 * chosen entry and asks it for its exhibits again when the spotlight opens.
 */
#include "level_ui/intros/meta_tutorial.h"

#include "core/board/behavior_gara.h"
#include "core/board/dimensions.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "mechanics/barricade/manager_under_construction.h"
#include "mechanics/barrier/manager_barrier.h"
#include "mechanics/conveyor/manager_conveyor_belt.h"
#include "mechanics/hidden/manager_bus_hide_color.h"
#include "mechanics/locks/manager_bus_key.h"
#include "mechanics/locks/manager_bus_number_lock.h"
#include "mechanics/missions/manager_bus_time_mission.h"
#include "mechanics/missions/manager_bus_vip.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"
#include "toolkit/extensions/colored_text.h"

namespace lanehop {
namespace {

using Exhibits = std::vector<Exhibit>;

// The setting is a template argument, not a captured value, so each instance is a plain function
// that fits the `level` pointer and reads the configuration at each call.
template <auto setting>
int Remote() {
    return RemoteConfigManager::Config().*setting;
}

template <KeyDataConfig key>
int ByGroup() {
    return GameContext::GetDataAB(key);
}

template <class T>
T& Mechanic() {
    return GameManager::AddMeta<T>();
}

// Gives each object an exhibit of its own, so that they enter the spotlight one after another with
// the entry's pause between them. No objects give an empty list, which counts as nothing to show.
Exhibits OneByOne(const auto& objects) {
    Exhibits exhibits;
    for (const Component* object : objects) exhibits.push_back({{&object->GetNode()}});
    return exhibits;
}

Exhibits FirstBelt() {
    const auto& belts = Mechanic<Manager_ConveyorBelt>().ConveyorBelts();
    // A span may not be asked for more than it holds, so the count drops to 0 on a board without
    // belts.
    return OneByOne(std::span(belts).first(std::min<std::size_t>(belts.size(), 1)));
}

// The key comes first and the locked vehicle second. The popup numbers objects in this order, and
// the text's markers 1 and 2 rely on it.
Exhibits KeysAndLocks() {
    Exhibits pairs;
    for (const auto& [key, locked] : Mechanic<Manager_BusKey>().LockedBusByKeys())
        pairs.push_back({{key, &locked->GetNode()}, true});
    return pairs;
}

Exhibits Garages() { return OneByOne(GameManager::Get<Manager_Level>()->DictionaryGara.Values()); }
Exhibits HiddenVehicles() { return OneByOne(Mechanic<Manager_BusHideColor>().HiddenBuses()); }
Exhibits LockedVehicles() { return OneByOne(Mechanic<Manager_BusNumberLock>().DictBusLocked().Keys()); }
Exhibits Barricades() { return OneByOne(Mechanic<Manager_UnderConstruction>().TurnLockByBarricades().Keys()); }
Exhibits Gates() { return OneByOne(Mechanic<Manager_Barrier>().Barriers()); }

// The seat count tells apart vehicles that share a manager: the fire truck and the ambulance have
// the same MetaKey, so only their exhibits can decide which of the two is introduced.
template <class Manager, int seats>
Exhibits SpecialVehicles() {
    return OneByOne(Mechanic<Manager>().VehiclesOnBoard(seats));
}

// Marker(1) gives "<sprite=intros/step_1>", the same picture that the popup sets over the first
// object.
std::string Marker(int step) { return fmt::format("<sprite={}>", MetaTutorial::StepSprite(step)); }
std::string Stressed(const char* text) { return CustomColorText(text, "#6F000A"); }

/// Of two that are due on one level, the earlier is shown.
const std::vector<MetaTutorial>& AllIntros() {
    using enum KeyDataConfig;
    // Static, so the addresses handed out by OfCurrentLevel stay valid after it returns.
    static const std::vector<MetaTutorial> intros{
        {Data_Level::CONVEYOR,
         "Conveyor Belt",
         {"The conveyor belt carry a lot of cars to the parking area"},
         Remote<&RemoteConfigData::levelConveyorBelt>,
         FirstBelt,
         "intros/conveyor_belt"},
        {Data_Level::KEY_BUS,
         "Key - Lock",
         {"When the car " + Marker(1) + " has started parking, the car " + Marker(2) + " will be unlocked"},
         Remote<&RemoteConfigData::levelKeyLock>,
         KeysAndLocks,
         "intros/key_lock"},
        {Data_Level::GARA,
         "Gara",
         {"The garage will summon a car if it is not blocked in the front",
          "Color of the next car will be shown above the garage"},
         ByGroup<levelShowGara>,
         Garages,
         "intros/garage"},
        {Data_Level::HIDE_COLOR_BUS,
         "Hidden Car",
         {"Vehicle's color will be hidden until it is able to move"},
         ByGroup<levelShowHiddenCar>,
         HiddenVehicles,
         "intros/hidden_car"},
        {Data_Level::LOCK_BUS,
         "Turn-based Lock",
         {"Car is wheel-locked for a certain number of turns"},
         Remote<&RemoteConfigData::levelTurnLock>,
         LockedVehicles,
         "intros/turn_lock",
         0},
        {Data_Level::UNDER_CONSTRUCTION,
         "Under Construction",
         {"Obstacle removes after a few turns"},
         Remote<&RemoteConfigData::levelUnderConstruction>,
         Barricades,
         "intros/barricade"},
        {Data_Level::BARRIER,
         "Barrier",
         {"Vehicle moves when barrier is open"},
         Remote<&RemoteConfigData::levelBarrier>,
         Gates,
         "intros/barrier"},
        {Data_Level::TIME_MISSION_BUS,
         "Fire Truck",
         {"Fire Truck carries 10 Fireman " + Stressed("within 30s")},
         ByGroup<levelShowFireTruck>,
         SpecialVehicles<Manager_BusTimeMission, kBusSeats>,
         "missions/fire_truck",
         0,
         {kBusSeats, "missions/fireman"}},
        {Data_Level::TIME_MISSION_BUS,
         "Ambulance",
         {"Ambulance carries 6 Doctors " + Stressed("within 30s")},
         ByGroup<levelShowAmbulance>,
         SpecialVehicles<Manager_BusTimeMission, kVanSeats>,
         "missions/ambulance",
         0,
         {kVanSeats, "missions/doctor"}},
        {Data_Level::VIP_BUS,
         "VIP",
         {"VIP car carries " + Stressed("4 VIPs")},
         ByGroup<levelShowVipCar>,
         SpecialVehicles<Manager_BusVIP, kCarSeats>,
         "missions/vip_car",
         0,
         {kCarSeats, "missions/vip"}},
    };
    return intros;
}

}  // namespace

std::string MetaTutorial::StepSprite(int step) { return fmt::format("intros/step_{}", step); }

const MetaTutorial* MetaTutorial::OfCurrentLevel() {
    const Manager_Level& board = *GameManager::Get<Manager_Level>();
    // The order of the tests matters: `exhibits` may only be called on a level that has the
    // MetaKey, and it is the costliest of the three. An entry whose list comes back empty is
    // passed over, so a later one for the same level still gets its chance.
    for (const MetaTutorial& intro : AllIntros())
        if (intro.level() == GameContext::LevelCurrent() && board.IsContainMeta(intro.MetaKey) &&
            !intro.exhibits().empty())
            return &intro;
    // On null the popup runs its callback at once, and the start-of-level queue moves on.
    return nullptr;
}

}  // namespace lanehop
