// Oriented boxes, and the geometry of one meeting another.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace lanehop {

/// Half extents may be zero, which makes a sheet, a line or a point.
struct Box {
    Vec3 center{0};
    Vec3 halfExtents{0};
    Quat rotation = kNoRotation;
};

/// A box along the world's axes.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half the size

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
};

Bounds BoundsOf(const Box& box);

/// Boxes that only touch count as overlapping.
bool Overlaps(const Box& a, const Box& b);

/// The quick test ahead of FirstTouch: false when the bounds stay apart all the way.
bool MayTouch(const Bounds& mover, Vec3 direction, float length, const Bounds& obstacle);

/// The first touch of a moving box.
struct Touch {
    float distance = 0;
    Vec3 normal{0};  // out of the obstacle
    bool atStart = false;
};

/// Nothing if `mover` never meets `obstacle` on its way. `direction` has unit length.
std::optional<Touch> FirstTouch(const Box& mover, Vec3 direction, const Box& obstacle);

/// The middle of the region in which two touching boxes meet.
Vec3 ContactPoint(const Box& a, const Box& b);

}  // namespace lanehop
