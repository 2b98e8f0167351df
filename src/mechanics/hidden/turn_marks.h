// What a vehicle shows while it counts down to its colour: the number, and a small pointer for the way it faces.
#pragma once

#include "engine/scene/pool.h"

namespace lanehop {

/// For the frame of a vehicle of that size. It has a TurnCounter.
Prefab TurnMarksPrefab(int seats);

}  // namespace lanehop
