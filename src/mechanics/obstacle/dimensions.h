// The boxes of the obstacles that stand on the board, for the rules, the models and the level tools.
// Sizes are (length, width, height); the length lies along the obstacle's own x.
#pragma once

#include "engine/base/math.h"

namespace lanehop::Board {

inline constexpr Vec3 kBarrierSize{1.0f, 0.2f, 0.4f};

inline constexpr Vec3 kBarricadeSegmentSize{0.4f, 0.3f, 0.3f};
inline constexpr int kMaxBarricadeSegments = 12;

constexpr Vec3 PinSize(int length) { return {length * 0.051154f + 0.476923f, 0.2f, 0.2f}; }

}  // namespace lanehop::Board
