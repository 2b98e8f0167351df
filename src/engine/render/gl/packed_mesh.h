// A mesh as the mesh pass hands it to GL: vertices shared wherever faces allow, their attributes packed small.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace lanehop::gl {

/// 28 bytes, against 56 for a MeshVertex.
struct PackedVertex {
    Vec3 position{0};
    /// Signed 10:10:10 bits of the unit normal; the top two hold 1 where this vertex shades, whole, every triangle
    /// that ends at it, and 0 where triangles blend their corners.
    std::uint32_t normal = 0;
    std::array<std::uint16_t, 4> color{};   // half floats, so that a colour may go past 1
    std::array<std::uint8_t, 4> surface{};  // first paint, second paint, gloss, glow

    PackedVertex WithPosition(Vec3 place) const {
        PackedVertex moved = *this;
        moved.position = place;
        return moved;
    }
    bool operator==(const PackedVertex&) const = default;
};

/// A triangle whose corners agree on all but their place is drawn flat: by the convention of GLES, its last corner
/// gives its shade, so that its other two corners can be any vertices there and a face of several triangles needs
/// one vertex of its own. The rest keep their own corners, shared only where those are alike.
struct PackedMesh {
    explicit PackedMesh(const Mesh& mesh);

    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;  // in the order and winding of the mesh's triangles
};

/// The surface of a vertex as packed, as the shader reads it back; for comparing.
PackedVertex Packed(const MeshVertex& vertex, bool shadesFaces);

}  // namespace lanehop::gl
