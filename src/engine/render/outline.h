// Flat polygons, from which MeshBuilder makes plates and prisms.
#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace lanehop {

/// Points (x, z) round a level shape, in either direction. It may be concave but must not cross itself.
using Outline = std::vector<Vec2>;

/// Centred on the origin. Each corner is an arc of `steps` edges.
Outline RoundedRectOutline(Vec2 size, float radius, int steps = 3);
Outline CircleOutline(float radius, int sides = 12);
/// Every edge moved outwards (inwards if negative): the dark edge under an arrow.
Outline Grown(const Outline& outline, float distance);

struct RimPoint {
    Vec2 position;
    Vec2 normal;   // outwards, for shading
    Vec2 outward;  // moves both of its edges out by one unit
};

/// The points of an outline with their normals. With `creases`, a sharp corner comes twice, once for each edge.
std::vector<RimPoint> RimOf(const Outline& outline, bool creases);
/// Unlike RimOf, shades the straight sides flat however few steps the corners have.
std::vector<RimPoint> RoundedRectRim(Vec2 size, float radius, int steps);
/// The triangles that fill an outline, as indices into it.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace lanehop
