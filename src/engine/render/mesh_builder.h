// Builds toy models out of rounded shapes. Shapes stand upright along +y; turn them with a transform.
//
//     MeshBuilder car;
//     car.Use({.paint = Paint::First, .gloss = 0.6f}).Box({0, 0.2f, 0}, {0.8f, 0.25f, 0.48f}, {.bevel = 0.06f});
//     car.Use({Rgb(0x22242E)}).Mirrored(Axis::Z, [&] {
//         car.Push({0.25f, 0.08f, 0.22f}, {90, 0, 0}).Cylinder({}, 0.08f, 0.06f).Pop();
//     });
//     MeshRef mesh = car.ShadowOfAll().Build();
#pragma once

#include <concepts>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/outline.h"

namespace lanehop {

enum class Paint { None, First, Second };
enum class Axis { X, Y, Z };

struct Surface {
    Color color;  // multiplies the paint, if any: a grey gives a darker shade of it
    Paint paint = Paint::None;
    float gloss = 0.2f;  // 0 matt .. 1 polished
    float glow = 0;      // 1 ignores the light
};

struct BoxShape {
    float bevel = 0;         // rounds the top edges, and the upright ones
    float cornerRadius = 0;  // of the upright edges, where it is more than the bevel
    int steps = 1;           // faces across a rounded edge; one is shaded as if round, and is enough for small things
    Vec2 topScale{1};        // tapers the top in x and z
    Vec2 topShift{0};        // leans it
    bool underside = false;  // closes and bevels the bottom, which a camera above never sees
};

struct RoundShape {
    int sides = 10;
    float bevel = 0;
    float topScale = 1;     // 0 makes a cone
    bool underside = true;  // wheels lie on their side, so this one is closed unless told otherwise
};

/// `fine`, drawn as `coarse` wherever a unit of it would cover fewer than `pixels` on the screen.
MeshRef WithCoarser(const MeshRef& fine, MeshRef coarse, float pixels);

class MeshBuilder {
public:
    /// The surface of the shapes that follow.
    MeshBuilder& Use(const Surface& surface);

    // ---- Transform of the shapes that follow ----

    MeshBuilder& Push(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));
    MeshBuilder& Push(const Mat4& transform);
    MeshBuilder& Pop();
    /// Runs `build` twice, the second time with that axis reversed.
    MeshBuilder& Mirrored(Axis axis, std::invocable auto build) {
        build();
        Vec3 flip(1);
        flip[static_cast<int>(axis)] = -1;
        Push(Vec3(0), Vec3(0), flip);
        build();
        return Pop();
    }

    // ---- Solids, placed by their centre ----

    /// 10 triangles plain, up to 38 with a bevel of one step, 82 with two.
    MeshBuilder& Box(Vec3 center, Vec3 size, const BoxShape& shape = {});
    /// About sides x (sides - 2) triangles.
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 10) { return Ellipsoid(center, Vec3(radius), sides); }
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 10);
    /// The upper half of an ellipsoid, open below.
    MeshBuilder& Dome(Vec3 center, Vec3 radii, int sides = 10);
    /// Round the line between two points.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& Cylinder(Vec3 center, float radius, float height, const RoundShape& shape = {});
    MeshBuilder& Cone(Vec3 center, float radius, float height, int sides = 10);
    /// A cylinder between two points.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
    /// A ring lying level; `degrees` below 360 leaves an arc that starts at +x and turns towards +z.
    MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, int sides = 14, int tubeSides = 6,
                       float degrees = 360);
    /// Spins a profile of (radius, height) points, bottom to top, round the upright through `origin`.
    /// It is shaded smooth; give a point twice for a crease.
    MeshBuilder& Lathe(Vec3 origin, const std::vector<Vec2>& profile, int sides = 10);
    /// A prism that rises from `base`. Gentle corners of the outline are shaded smooth.
    MeshBuilder& Extrude(Vec3 base, const Outline& outline, float height, float bevel = 0, bool underside = false);

    // ---- Flat shapes that face up. Keep them 0.002 or more above what they lie on. ----

    MeshBuilder& Polygon(Vec3 origin, const Outline& outline);
    MeshBuilder& Plate(Vec3 center, Vec2 size, float cornerRadius = 0, int steps = 3);
    MeshBuilder& Disc(Vec3 center, float radius, int sides = 12);
    /// A line of that width along a closed outline.
    MeshBuilder& Border(Vec3 origin, const Outline& outline, float width);
    /// Any flat face, clockwise seen from its front.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    // ---- Shadows ----

    /// A box there throws a shadow. `roundness` 1 makes it a disc.
    MeshBuilder& Shadow(Vec3 center, Vec3 size, float roundness = 0.4f);
    /// One shadow for the bounds of everything so far.
    MeshBuilder& ShadowOfAll(float roundness = 0.4f);

    /// A copy of another mesh, with its own surfaces and shadows, under the present transform.
    MeshBuilder& Append(const Mesh& mesh);
    MeshRef Build() const { return std::make_shared<const Mesh>(mesh_); }

private:
    struct Point {
        Vec3 position, normal;
    };
    using Ring = std::vector<Point>;

    /// The rings up the wall of a prism that stands on y = 0.
    static std::vector<Ring> WallRings(const std::vector<RimPoint>& rim, float height, float bevel, int steps,
                                       bool underside);
    /// Part of a circle in the plane of a profile, with degrees counted upwards from level.
    static Ring Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);

    void Prism(const std::vector<Ring>& rings, bool underside);
    /// Joins each ring to the next; all have as many points.
    void Loft(const std::vector<Ring>& rings, bool closed = true);
    /// Fills a level ring, facing up or down.
    void Cap(const Ring& ring, Vec3 normal);
    void Spin(Vec3 origin, const Ring& profile, int sides, float degrees = 360);
    void PushAlong(Vec3 from, Vec3 to);
    void AddPoint(const Point& point);
    void AddVertex(MeshVertex vertex);
    /// Wound to face the way its normals do; one with no area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Mesh mesh_;
    Surface surface_;
    std::vector<Mat4> transforms_{Mat4(1)};
};

}  // namespace lanehop
