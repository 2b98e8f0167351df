// What a traffic cone looks like.
#pragma once

#include "engine/scene/pool.h"

namespace lanehop {

/// For a lot's frame. It has a TurnCounter.
Prefab TrafficConePrefab();

}  // namespace lanehop
