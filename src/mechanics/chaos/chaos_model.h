// What a chaos vehicle looks like: a racer with a chequered wing and twin exhausts, under a flashing light.
#pragma once

#include "core/art/vehicle_model.h"
#include "engine/scene/pool.h"

namespace lanehop {

VehicleModel BuildChaosModel(Node& vehicle, int seats);
/// For the frame of a vehicle of that size.
Prefab ChaosLightPrefab(int seats);

}  // namespace lanehop
