/*
 * Packs a mesh's vertices into fewer bytes, merges equal ones and orders the corners of flat
 * triangles so that the last one holds the shade. Each source vertex is packed in two forms,
 * blended and face-shading. Blended triangles make their vertices first; flat ones then reuse what
 * exists, since their first two corners need only the right position.
 */
#include "engine/render/gl/packed_mesh.h"

#include <unordered_map>

#include <glm/gtc/packing.hpp>

namespace lanehop::gl {
namespace {

// The lower of the two bits of w, which as a signed normalised value reads as 1.
constexpr std::uint32_t kShadesFaces = 1u << 30;

// -1 becomes -511, masked to 513; without the mask its sign bits would overwrite the neighbouring
// fields.
std::uint32_t Signed10(float value) {
    return static_cast<std::uint32_t>(static_cast<int>(std::round(std::clamp(value, -1.f, 1.f) * 511))) & 0x3FF;
}

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::round(Clamp01(value) * 255)); }

struct PlaceHash {
    std::size_t operator()(Vec3 place) const {
        const std::hash<float> hash;  // alike for 0 and -0, which are equal
        // The factors keep places with swapped coordinates from hashing alike.
        return hash(place.x) ^ (hash(place.y) * 31) ^ (hash(place.z) * 961);
    }
};

struct VertexHash {
    std::size_t operator()(const PackedVertex& vertex) const {
        std::size_t seed = PlaceHash()(vertex.position) ^ vertex.normal * 0x9E3779B9u;
        for (const std::uint16_t channel : vertex.color) seed = seed * 131 + channel;
        for (const std::uint8_t part : vertex.surface) seed = seed * 131 + part;
        return seed;
    }
};

// Compares packed values, so a difference lost in rounding does not count. Position is left out on
// purpose.
bool SameShade(const PackedVertex& a, const PackedVertex& b) {
    return a.normal == b.normal && a.color == b.color && a.surface == b.surface;
}

}  // namespace

PackedVertex Packed(const MeshVertex& vertex, bool shadesFaces) {
    const Vec3 normal = vertex.normal;
    const Color& color = vertex.color;
    return {.position = vertex.position,
            .normal = Signed10(normal.x) | Signed10(normal.y) << 10 | Signed10(normal.z) << 20 |
                      (shadesFaces ? kShadesFaces : 0),
            .color = {glm::packHalf1x16(color.r), glm::packHalf1x16(color.g), glm::packHalf1x16(color.b),
                      glm::packHalf1x16(color.a)},
            .surface = {Byte(vertex.paint.x), Byte(vertex.paint.y), Byte(vertex.gloss), Byte(vertex.glow)}};
}

PackedMesh::PackedMesh(const Mesh& mesh) {
    std::vector<PackedVertex> blended, shading;  // each of the mesh's vertices as either kind
    for (const MeshVertex& vertex : mesh.vertices) {
        blended.push_back(Packed(vertex, false));
        shading.push_back(Packed(vertex, true));
    }
    // One or two indices left over at the end are dropped.
    const std::size_t triangles = mesh.indices.size() / 3;
    const auto corner = [&](std::size_t triangle, int k) { return mesh.indices[triangle * 3 + k]; };

    std::unordered_map<PackedVertex, std::uint32_t, VertexHash> made;
    std::unordered_map<Vec3, std::uint32_t, PlaceHash> anyAt;
    const auto add = [&](const PackedVertex& vertex) {
        const auto [entry, fresh] = made.try_emplace(vertex, static_cast<std::uint32_t>(vertices.size()));
        if (fresh) {
            vertices.push_back(vertex);
            // The first vertex made at a place stays the one found there.
            anyAt.try_emplace(vertex.position, entry->second);
        }
        return entry->second;
    };

    // For each vertex that could shade a flat face, how many of that face's triangles still to come touch it: the
    // one that serves most is made first.
    std::vector<bool> flat(triangles);
    std::unordered_map<PackedVertex, int, VertexHash> toCome;
    for (std::size_t t = 0; t < triangles; ++t) {
        flat[t] = SameShade(blended[corner(t, 0)], blended[corner(t, 1)]) &&
                  SameShade(blended[corner(t, 0)], blended[corner(t, 2)]);
        for (int k = 0; flat[t] && k < 3; ++k) ++toCome[shading[corner(t, k)]];
    }

    // A flat triangle whose corners a blended one has made alike, as where a lid meets the top of a bevel, uses those.
    for (std::size_t t = 0; t < triangles; ++t)
        for (int k = 0; !flat[t] && k < 3; ++k) add(blended[corner(t, k)]);
    // Starts only when all blended corners are made, so the test below does not depend on the
    // order of triangles.
    for (std::size_t t = 0; t < triangles; ++t) {
        const auto blends = [&](int k) { return made.contains(blended[corner(t, k)]); };
        if (!flat[t] || (blends(0) && blends(1) && blends(2))) {
            for (int k = 0; k < 3; ++k) indices.push_back(add(blended[corner(t, k)]));
            continue;
        }
        // A vertex made for an earlier triangle of the face shades this one too.
        int last = 0, best = -1;
        bool shared = false;
        for (int k = 0; k < 3; ++k) {
            const PackedVertex& shade = shading[corner(t, k)];
            // Counted down for all three corners, even once a shared one is found, so that later
            // triangles compare true numbers.
            const int left = --toCome[shade];
            if (shared) continue;
            if (made.contains(shade)) {
                last = k;
                shared = true;
            } else if (left > best) {
                last = k;
                best = left;
            }
        }
        // Turning the corners round, not swapping them, keeps the winding that culling goes by.
        for (const int k : {(last + 1) % 3, (last + 2) % 3}) {
            const PackedVertex& shade = shading[corner(t, k)];
            const auto there = anyAt.find(shade.position);
            indices.push_back(there != anyAt.end() ? there->second : add(shade));
        }
        // Must be this face's own shading vertex, not just any at that place, as the whole
        // triangle takes its shade.
        indices.push_back(add(shading[corner(t, last)]));
    }
}

}  // namespace lanehop::gl
