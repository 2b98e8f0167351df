// The shape of a model, made by MeshBuilder. Build each once and share it: all users of a mesh cost one draw call.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace lanehop {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    Color color;
    Vec2 paint{0};    // how far the colour is multiplied by the material's first and second paint
    float gloss = 0;  // 0 matt .. 1 polished
    float glow = 0;   // 1 ignores the light
};

/// A box that throws a soft shadow on the ground, in the mesh's space.
struct ShadowCaster {
    Vec3 center{0};
    glm::mat3 halfAxes{0};
    float roundness = 0;  // of the corners: 1 makes a disc of a square
};

struct Mesh;
using MeshRef = std::shared_ptr<const Mesh>;

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three a triangle, clockwise seen from outside
    std::vector<ShadowCaster> shadows;
    Vec3 min{0}, max{0};       // bounds
    bool translucent = false;  // some vertex is
    /// Drawn in this one's place wherever a unit of this one would cover fewer than `coarserBelow` pixels on the
    /// screen: the same outline and paints in fewer triangles, for detail that so few pixels cannot show.
    MeshRef coarser;
    float coarserBelow = 0;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace lanehop
