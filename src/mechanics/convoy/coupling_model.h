// What ties a convoy together: a striped bar from each roof to the next, bolted down at both ends.
#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace lanehop {

class Behavior_Bus;

/// For the vehicles as they stand, in the frame of the first.
MeshRef BuildCouplings(std::span<Behavior_Bus* const> buses);

}  // namespace lanehop
