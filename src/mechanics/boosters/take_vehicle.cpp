/*
 * Splits the move into two halves: TakeVehicle detaches the vehicle from the board and gives it a
 * lot, and SetDownInLot later opens it there and lets the queue board.
 */
#include "mechanics/boosters/take_vehicle.h"

#include "core/passengers/manager_passenger.h"
#include "mechanics/booster_messages.h"
#include "toolkit/context/messenger.h"

namespace lanehop {

Behavior_ParkingLot* FreeOrdinaryLot() {
    const Manager_Level& level = *GameManager::Get<Manager_Level>();
    for (const auto& [id, lot] : level.DictionaryParking)
        if (lot->IsFree() && !level.IsVipLot(lot)) return lot;
    return nullptr;
}

void TakeVehicle(Behavior_Bus& bus, Behavior_ParkingLot& lot) {
    Manager_Level& level = *GameManager::Get<Manager_Level>();
    // Listeners hear of it while the vehicle still has its old parent and list entry.
    Messenger::Send(VehicleTakenByBooster{&bus});
    bus.GetNode().SetParent(*level.BusArea);
    bus.SetStateMoving(lot);
    level.DictionaryBus.erase(bus.Data.id);
}

void SetDownInLot(Behavior_Bus& bus) {
    bus.GetNode().SetParent(bus.ParkingLot->GetNode());
    bus.GetNode().SetLocalPosition({0.03f, 0.05f, 0});
    bus.TurnUpToPark();
    bus.ShowColorFromHide(0.5f);
    bus.ChangeShapeOpen();
    bus.SetStateOnParking();
    // Comes last, because a vehicle such as the merged bus takes passengers only in the OnParking
    // state.
    GameManager::Get<Manager_Passenger>()->Dequeue();
}

}  // namespace lanehop
