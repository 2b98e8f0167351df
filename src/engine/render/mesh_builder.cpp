/*
 * Builds a mesh out of simple shapes, most of them made as rings of points that Loft joins into
 * bands and Cap closes. Prisms get their rings from a rim through WallRings, turned shapes from a
 * profile through Spin. All vertices pass through AddVertex, which applies the top of the
 * transform stack and keeps the bounds, and all triangles through AddTriangle, which settles their
 * winding. The current surface is stamped on points as they are added, so Use has to come before
 * the shapes it is meant for.
 */
#include "engine/render/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace lanehop {
namespace {

/// Twice the area, squared, below which a triangle is only a seam.
constexpr float kNoArea = 1e-14f;

// Outlines are flat: their y becomes z in the mesh.
Vec3 Level(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
// Normalizing a zero vector would give NaN, hence the fallback.
Vec3 UnitOr(Vec3 vector, Vec3 fallback) { return glm::length(vector) > 0 ? glm::normalize(vector) : fallback; }

}  // namespace

// Copies the whole mesh, because others may share `fine` and it is const. `fine` must not be null.
MeshRef WithCoarser(const MeshRef& fine, MeshRef coarse, float pixels) {
    auto both = std::make_shared<Mesh>(*fine);
    both->coarser = std::move(coarse);
    both->coarserBelow = pixels;
    return both;
}

MeshBuilder& MeshBuilder::Use(const Surface& surface) {
    surface_ = surface;
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // Points are scaled first, then turned, then moved.
    return Push(glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(eulerDegrees)), scale));
}

MeshBuilder& MeshBuilder::Push(const Mat4& transform) {
    // The new transform acts inside those already pushed: a point goes through the latest one
    // first.
    transforms_.push_back(transforms_.back() * transform);
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // The bottom entry has to stay, since Push and AddVertex read the back of the stack.
    if (transforms_.size() == 1) throw std::logic_error("MeshBuilder: a Pop without a Push");
    transforms_.pop_back();
    return *this;
}

// ---- Prisms ----

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, const BoxShape& shape) {
    // Negative sizes count as positive, and none is zero, as the height is a divisor below.
    size = glm::max(glm::abs(size), 1e-4f);
    const float bevel = std::min({shape.bevel, size.x / 2, size.z / 2});
    // The corners are at least as round as the bevel is wide, so that the rim can shrink by the
    // bevel without its corners folding over.
    const auto rim = RoundedRectRim({size.x, size.z}, std::max(bevel, shape.cornerRadius), shape.steps);
    std::vector<Ring> rings = WallRings(rim, size.y, bevel, shape.steps, shape.underside);
    for (Ring& ring : rings) {
        for (auto& [position, normal] : ring) {
            const Vec2 flat(position.x, position.z);
            // With topScale 0.5 and no shift, a rim point at x = 2 travels -1, and halfway up it
            // stands at 1.5.
            const Vec2 travel = flat * (shape.topScale - 1.f) + shape.topShift;  // from the bottom to the top
            const float rise = position.y / size.y;
            // Normals go the opposite way to points: where the box narrows, their level part is
            // divided by the scale, and a wall that leans inwards tips them up. Travel of -1 over
            // a height of 2 adds 0.5 to the y of a normal facing outwards. The lower limit is for
            // a top that shrinks to nothing.
            const Vec2 sideways = Vec2(normal.x, normal.z) / glm::max(Lerp(Vec2(1), shape.topScale, rise), 1e-3f);
            position = Level(flat + travel * rise, position.y);
            normal = Level(sideways, normal.y - glm::dot(sideways, travel) / size.y);
        }
    }
    // The rings start at height 0, so the origin moves to the bottom of the box.
    Push(center - kUp * (size.y / 2)).Prism(rings, shape.underside);
    return Pop();
}

// Unlike the centre of a Box, `base` lies at the bottom.
MeshBuilder& MeshBuilder::Extrude(Vec3 base, const Outline& outline, float height, float bevel, bool underside) {
    Push(base).Prism(WallRings(RimOf(outline, true), height, bevel, 1, underside), underside);
    return Pop();
}

std::vector<MeshBuilder::Ring> MeshBuilder::WallRings(const std::vector<RimPoint>& rim, float height, float bevel,
                                                      int steps, bool underside) {
    // With an underside there are two bevels to fit, each at most half the height: for height 1, a
    // bevel of 0.8 becomes 0.5, but stays 0.8 without an underside.
    bevel = std::clamp(bevel, 0.f, std::abs(underside ? height / 2 : height));
    // In the profile, x is the offset outwards from the rim and y the height. Height 1 with a
    // bevel of 0.1 in one step and no underside gives (0, 0), (0, 0.9) and (-0.1, 1).
    Ring profile{{Vec3(0), kRight}};
    if (bevel == 0) {
        profile.push_back({kUp * height, kRight});
    } else {
        // The lower arc replaces the starting point, as the wall then begins on the bevel.
        if (underside) profile = Arc({-bevel, bevel}, bevel, -90, 0, steps);
        std::ranges::copy(Arc({-bevel, height - bevel}, bevel, 0, 90, steps), std::back_inserter(profile));
    }
    std::vector<Ring> rings;
    for (const auto& [offset, facing] : profile) {
        Ring& ring = rings.emplace_back();
        for (const RimPoint& point : rim)
            ring.push_back(
                {Level(point.position + point.outward * offset.x, offset.y), Level(point.normal * facing.x, facing.y)});
    }
    return rings;
}

// Expects the rings from bottom to top. The caps add vertices of their own, so that their flat
// normals do not mix with those of the wall.
void MeshBuilder::Prism(const std::vector<Ring>& rings, bool underside) {
    Cap(rings.back(), kUp);
    Loft(rings);
    if (underside) Cap(rings.front(), -kUp);
}

// ---- Turned shapes ----

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    // A unit ball stretched by the transform; AddVertex corrects the normals. The rings at the
    // poles shrink to a point, and AddTriangle drops the triangles that have no area there.
    Push(center, Vec3(0), radii).Spin(Vec3(0), Arc(Vec2(0), 1, -90, 90, std::max(sides / 2, 2)), sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Dome(Vec3 center, Vec3 radii, int sides) {
    // Open below, without a cap. The steps are a quarter of the sides, rounded: 10 sides give 3.
    Push(center, Vec3(0), radii).Spin(Vec3(0), Arc(Vec2(0), 1, 0, 90, std::max((sides + 2) / 4, 2)), sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    const int steps = std::max(sides / 4, 1);
    Ring profile = Arc(Vec2(0), radius, -90, 0, steps);
    // The second arc starts at the far end, and the band between the two arcs becomes the straight
    // tube.
    std::ranges::copy(Arc({0, glm::distance(from, to)}, radius, 0, 90, steps), std::back_inserter(profile));
    PushAlong(from, to);
    Spin(Vec3(0), profile, sides);
    return Pop();
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 center, float radius, float height, const RoundShape& shape) {
    std::vector<RimPoint> rim;
    for (const Vec2 heading : CircleOutline(1, shape.sides)) rim.push_back({heading * radius, heading, heading});
    height = std::max(height, 1e-4f);
    std::vector<Ring> rings = WallRings(rim, height, std::min(shape.bevel, radius), 1, shape.underside);
    const float narrowing = 1 - shape.topScale;
    for (Ring& ring : rings) {
        for (auto& [position, normal] : ring) {
            const float scale = 1 - narrowing * position.y / height;
            position *= Vec3(scale, 1, scale);
            // Tips the normal up as the wall leans in: a cone of radius 1 and height 2 adds 0.5 to
            // an outward normal of length 1.
            normal.y += glm::length(Vec2(normal.x, normal.z)) * narrowing * radius / height;
        }
    }
    Push(center - kUp * (height / 2)).Prism(rings, shape.underside);
    return Pop();
}

MeshBuilder& MeshBuilder::Cone(Vec3 center, float radius, float height, int sides) {
    return Cylinder(center, radius, height, {.sides = sides, .topScale = 0});
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides) {
    const float length = glm::distance(from, to);
    PushAlong(from, to);
    // A cylinder is placed by its centre, hence half the length. The last Pop undoes PushAlong.
    return Cylinder(kUp * (length / 2), radius, length, {.sides = sides}).Pop();
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, int sides, int tubeSides, float degrees) {
    // The tube's arc keeps both its first and its last point, which coincide, so the tube closes
    // without help from Loft. A turn of less than 360 degrees leaves its ends open.
    Spin(center, Arc({radius, 0}, tubeRadius, 0, 360, tubeSides), sides, degrees);
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(Vec3 origin, const std::vector<Vec2>& profile, int sides) {
    // The normal points to the right of the direction of travel, so a profile listed upwards faces
    // outwards: the edge (0, 1) gives (1, 0).
    const auto normalOf = [](Vec2 edge) { return UnitOr({edge.y, -edge.x, 0}, Vec3(0)); };
    Ring shaded;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // At either end one neighbour is the point itself; its zero edge adds nothing, and the
        // other edge alone sets the normal. The sum need not be of unit length, as AddVertex
        // normalizes it.
        const Vec2 before = profile[i == 0 ? i : i - 1], after = profile[std::min(i + 1, profile.size() - 1)];
        shaded.push_back({Vec3(profile[i], 0), normalOf(profile[i] - before) + normalOf(after - profile[i])});
    }
    Spin(origin, shaded, sides);
    return *this;
}

MeshBuilder::Ring MeshBuilder::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    steps = std::max(steps, 1);
    Ring arc;
    // Both ends are included, so there is one point more than there are steps.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps));
        const Vec3 normal(std::cos(angle), std::sin(angle), 0);
        arc.push_back({Vec3(center, 0) + normal * radius, normal});
    }
    return arc;
}

void MeshBuilder::Spin(Vec3 origin, const Ring& profile, int sides, float degrees) {
    const bool closed = degrees >= 360;
    Ring headings = Arc(Vec2(0), 1, 0, degrees, sides);
    // The last heading of a full turn repeats the first. With 8 sides, 8 of 9 headings remain and
    // Loft joins the last to the first; a partial turn keeps all 9 for its 8 bands.
    if (closed) headings.pop_back();
    std::vector<Ring> rings;
    for (const auto& [at, facing] : profile) {
        Ring& ring = rings.emplace_back();
        for (const Point& heading : headings)
            ring.push_back(
                {origin + Level(Vec2(heading.normal) * at.x, at.y), Level(Vec2(heading.normal) * facing.x, facing.y)});
    }
    Loft(rings, closed);
}

void MeshBuilder::PushAlong(Vec3 from, Vec3 to) {
    // Turns local up towards `to`. If both points coincide, the fallback leaves the axes unturned.
    Push(glm::translate(Mat4(1), from) * glm::mat4_cast(Quat(kUp, UnitOr(to - from, kUp))));
}

// ---- Flat shapes ----

MeshBuilder& MeshBuilder::Polygon(Vec3 origin, const Outline& outline) {
    Ring ring;
    for (const Vec2 point : outline) ring.push_back({origin + Level(point), kUp});
    Cap(ring, kUp);
    return *this;
}

MeshBuilder& MeshBuilder::Plate(Vec3 center, Vec2 size, float cornerRadius, int steps) {
    return Polygon(center, RoundedRectOutline(size, cornerRadius, steps));
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, int sides) {
    return Polygon(center, CircleOutline(radius, sides));
}

MeshBuilder& MeshBuilder::Border(Vec3 origin, const Outline& outline, float width) {
    std::vector<Ring> rings;
    // The width lies half on either side of the outline; the negative offset makes the inner ring.
    for (const float offset : {-width / 2, width / 2}) {
        Ring& ring = rings.emplace_back();
        for (const Vec2 point : Grown(outline, offset)) ring.push_back({origin + Level(point), kUp});
    }
    Loft(rings);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The product of the diagonals decides which side shows: (0,0,0), (0,0,1), (1,0,1), (1,0,0)
    // face up.
    const Vec3 normal = glm::cross(c - a, d - b);
    Loft({{{a, normal}, {b, normal}}, {{d, normal}, {c, normal}}}, false);
    return *this;
}

// ---- Shadows and other meshes ----

MeshBuilder& MeshBuilder::Shadow(Vec3 center, Vec3 size, float roundness) {
    const Mat4& transform = transforms_.back();
    // The conversion to a 3x3 matrix drops the translation and leaves the half axes as columns.
    mesh_.shadows.push_back({transform * Vec4(center, 1), glm::scale(transform, size / 2.f), roundness});
    return *this;
}

// Covers only what has been added so far, so it belongs after the shapes. The bounds are already
// in the mesh's space, and the current transform is not applied again.
MeshBuilder& MeshBuilder::ShadowOfAll(float roundness) {
    mesh_.shadows.push_back(
        {(mesh_.min + mesh_.max) / 2.f, glm::scale(Mat4(1), (mesh_.max - mesh_.min) / 2.f), roundness});
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    // Goes past AddPoint, so that the vertices keep their own surface and not the one set by Use.
    for (const MeshVertex& vertex : mesh.vertices) AddVertex(vertex);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
    const Mat4& transform = transforms_.back();
    for (const ShadowCaster& caster : mesh.shadows)
        mesh_.shadows.push_back(
            {transform * Vec4(caster.center, 1), glm::mat3(transform) * caster.halfAxes, caster.roundness});
    return *this;
}

// ---- Triangles ----

void MeshBuilder::Loft(const std::vector<Ring>& rings, bool closed) {
    for (std::size_t level = 0; level < rings.size(); ++level) {
        const auto count = static_cast<std::uint32_t>(rings[level].size());
        // For the first ring `lower` means nothing and is not read: a band needs a ring below it.
        // The rings must have equal numbers of points, as one count serves both.
        const auto upper = static_cast<std::uint32_t>(mesh_.vertices.size()), lower = upper - count;
        for (const Point& point : rings[level]) AddPoint(point);
        // A ring of 4 points gives 4 quads when closed, the last from point 3 back to point 0, and
        // 3 when open.
        for (std::uint32_t i = 0; level > 0 && i + (closed ? 0 : 1) < count; ++i) {
            const std::uint32_t next = (i + 1) % count;
            AddTriangle(lower + i, lower + next, upper + next);
            AddTriangle(lower + i, upper + next, upper + i);
        }
    }
}

void MeshBuilder::Cap(const Ring& ring, Vec3 normal) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    Outline outline;
    for (const Point& point : ring) {
        AddPoint({point.position, normal});
        // Triangulated as seen from above, so height plays no part in the split, though the
        // vertices keep theirs.
        outline.emplace_back(point.position.x, point.position.z);
    }
    for (const auto [a, b, c] : Triangulate(outline)) AddTriangle(first + a, first + b, first + c);
}

void MeshBuilder::AddPoint(const Point& point) {
    // The paint becomes (1, 0) for the first, (0, 1) for the second and (0, 0) for neither.
    AddVertex({.position = point.position,
               .normal = point.normal,
               .color = surface_.color,
               .paint = Vec2(surface_.paint == Paint::First, surface_.paint == Paint::Second),
               .gloss = surface_.gloss,
               .glow = surface_.glow});
}

void MeshBuilder::AddVertex(MeshVertex vertex) {
    const Mat4& transform = transforms_.back();
    vertex.position = transform * Vec4(vertex.position, 1);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale: doubling
    // x turns (1, 1, 0) into (0.5, 1, 0) before it is normalized.
    vertex.normal = UnitOr(glm::transpose(glm::inverse(glm::mat3(transform))) * vertex.normal, kUp);
    // The first vertex replaces the default bounds, which would otherwise draw the origin into
    // them.
    mesh_.min = mesh_.vertices.empty() ? vertex.position : glm::min(mesh_.min, vertex.position);
    mesh_.max = mesh_.vertices.empty() ? vertex.position : glm::max(mesh_.max, vertex.position);
    mesh_.translucent |= vertex.color.a < 1;
    mesh_.vertices.push_back(vertex);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex &p = mesh_.vertices[a], &q = mesh_.vertices[b], &r = mesh_.vertices[c];
    const Vec3 facing = glm::cross(q.position - p.position, r.position - p.position);
    // Leaves out the index entries only; the vertices stay, so indices already handed out remain
    // right.
    if (glm::dot(facing, facing) < kNoArea) return;
    // Winding follows the normals, so callers may give corners in either order and a mirroring
    // transform does not turn faces inside out.
    if (glm::dot(facing, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

}  // namespace lanehop
