// How a booster moves a vehicle from the board into a lot without driving it there.
#pragma once

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"

namespace lanehop {

/// The first free lot that is not for VIPs, or null.
Behavior_ParkingLot* FreeOrdinaryLot();
/// Reserves the lot for the vehicle and takes it off the board's list. What it held up has not looked again yet.
void TakeVehicle(Behavior_Bus& bus, Behavior_ParkingLot& lot);
/// Parks it in the lot that it was taken for, and starts the boarding.
void SetDownInLot(Behavior_Bus& bus);

}  // namespace lanehop
