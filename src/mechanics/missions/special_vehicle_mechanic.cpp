/*
 * Gives chosen vehicles and their passenger groups a special colour and special models.
 * InstallGroups comes first: it fills the table that the other methods read, colours the queued
 * passengers and puts this mechanic's two selectors in front of the level's. From then on a
 * vehicle or passenger it doesn't recognise is passed to the selector that was there before.
 */
#include "mechanics/missions/special_vehicle_mechanic.h"

#include "core/game/game_manager.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "mechanics/missions/special_models.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

/// Places in the level file's line as `localId`s; left as they are if the line lacks any of them.
std::vector<int> InQueues(const std::vector<int>& places) {
    const std::map<int, int>& localIds = GameManager::Get<Manager_Passenger>()->NewIndexByOldIndexes;
    std::vector<int> group;
    for (const int place : places) {
        if (!localIds.contains(place)) return places;
        group.push_back(localIds.at(place));
    }
    return group;
}

}  // namespace

void SpecialVehicleMechanic::InstallGroups() {
    Manager_Level& level = *GameManager::Get<Manager_Level>();
    dictLocalId_.clear();
    // The first number is the vehicle's `localId` and the rest are its passengers' places: {7, 0,
    // 1} gives places 0 and 1 to vehicle 7.
    for (const std::vector<int>& line : level.levelData.IntLists(Key()))
        if (!line.empty()) dictLocalId_[line.front()] = InQueues({line.begin() + 1, line.end()});
    for (auto& [door, queue] : GameManager::Get<Manager_Passenger>()->Queues)
        for (Data_Passenger& passenger : queue.List) OnCallbackWhenLoadDataPassenger(passenger);

    // Keeps the old selectors to fall back on. Repeating this while its own are installed would
    // make it fall back on itself without end, so it belongs once to a level.
    otherBusPrefab_ = std::exchange(level.BusPrefab, Bind(&SpecialVehicleMechanic::BusPrefab));
    otherPassengerPrefab_ = std::exchange(level.PassengerPrefab, Bind(&SpecialVehicleMechanic::PassengerPrefab));
}

void SpecialVehicleMechanic::OnCallbackWhenLoadDataPassenger(Data_Passenger& passenger) const {
    for (const auto& [vehicle, group] : dictLocalId_) {
        if (std::ranges::count(group, passenger.localId) == 0) continue;
        passenger.color = ColorOf(group);
        return;
    }
}

Prefab SpecialVehicleMechanic::BusPrefab(Data_Bus& data) {
    const Group* group = dictLocalId_.Find(data.localId);
    if (!group) return otherBusPrefab_(data);
    data.weight = SeatsOf(data, *group);
    data.color = ColorOf(*group);
    return BusSpecialPrefab(data.color, data.weight);
}

Prefab SpecialVehicleMechanic::PassengerPrefab(Data_Passenger& data) {
    // Goes by colour, not by `localId`, so it relies on InstallGroups having coloured the groups
    // already.
    const auto isTheirs = [&](const auto& entry) { return ColorOf(entry.second) == data.color; };
    if (std::ranges::none_of(dictLocalId_, isTheirs)) return otherPassengerPrefab_(data);
    OnPassengerAppears(data.color);
    return PassengerSpecialPrefab(data.color);
}

void SpecialVehicleMechanic::Announce(SoundKey sound) {
    if (!std::exchange(isSFX_, true)) SoundManager::Play(sound);
}

std::vector<Behavior_Bus*> SpecialVehicleMechanic::VehiclesOnBoard(int seats) const {
    std::vector<Behavior_Bus*> vehicles;
    for (const auto& [localId, group] : dictLocalId_) {
        Behavior_Bus* bus = GameManager::Get<Manager_Level>()->FindByLocalId(localId);
        if (bus && bus->Data.weight == seats) vehicles.push_back(bus);
    }
    return vehicles;
}

}  // namespace lanehop
