/*
 * Adds plants, street furniture, buildings and toys to the caller's mesh builder, out of a few
 * primitive solids. Each public function works about the builder's present origin, so the caller
 * places a prop by pushing a frame first. Each sets a surface before it adds geometry, and that
 * surface stays in force until the next `Use`, so the builder comes back with the last one still
 * set. Every `Push` here is matched by a `Pop`, which keeps the caller's frame intact.
 */
#include "core/art/props.h"

namespace lanehop::Props {
namespace {

constexpr Color kPane = Rgb(0x9ADBFF);
constexpr std::array kFunColors{kCoral, kSun, kTeal, kLilac, kSky, kRose};

Vec3 OnCircle(float turns, float radius) {
    // A quarter turn leads from +x to +z, so 0.75 is the front, at -z.
    const float angle = glm::radians(360 * turns);
    return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

void RoundShadow(MeshBuilder& mesh, float width, float height) {
    // The shadow's box stands on the ground. Callers pass far less than the prop's own height, as
    // 0.4 for a tree of 0.95.
    mesh.Shadow(kUp * (height / 2), {width, height, width}, 1);
}

/// A cone of alternating gores, or a drum when both radii are alike.
void Striped(MeshBuilder& mesh, Color stripe, Vec2 low, Vec2 high) {
    // An even count, so that the last gore is white beside the coloured first one.
    constexpr int kGores = 12;
    for (int i = 0; i < kGores; ++i) {
        const auto at = [&](int gore, Vec2 ring) {
            return OnCircle(static_cast<float>(gore) / kGores, ring.x) + kUp * ring.y;
        };
        mesh.Use({i % 2 ? kWhite : stripe}).Quad(at(i, low), at(i, high), at(i + 1, high), at(i + 1, low));
    }
}

void Flag(MeshBuilder& mesh, Vec3 foot, Color color) {
    mesh.Use({kWhite}).Rod(foot, foot + kUp * 0.26f, 0.012f, 4);
    // The turn of -90 degrees about x makes up point to the front, and the outline's second
    // coordinate point up.
    mesh.Use({color}).Push(foot + kUp * 0.2f, {-90, 0, 0}).Polygon({}, {{0, -0.06f}, {0.2f, 0}, {0, 0.06f}}).Pop();
}

void Walls(MeshBuilder& mesh, Vec3 size, Color color) {
    // Puts the front wall at z = 0 and the foot at y = 0, which the openings and the awning rely
    // on. The shadow takes just the lower half: walls 2 high give one from 0 to 1.
    const Vec3 center{0, size.y / 2, size.z / 2};
    mesh.Use(Plaster(color))
        .Box(center, size, {.cornerRadius = 0.05f})
        .Shadow(center * Vec3(1, 0.5f, 1), size * Vec3(1, 0.5f, 1), 0.1f);
}

}  // namespace

void Tree(MeshBuilder& mesh, Color leaves) {
    mesh.Use({kWood}).Rod({}, kUp * 0.4f, 0.06f, 5);
    mesh.Use({leaves.Shaded(0.88f)}).Sphere({-0.17f, 0.47f, 0}, 0.22f, 7).Sphere({0.18f, 0.5f, 0}, 0.21f, 7);
    mesh.Use({leaves}).Sphere({0, 0.66f, -0.02f}, 0.29f, 9);
    RoundShadow(mesh, 0.6f, 0.4f);
}

void Pine(MeshBuilder& mesh, bool snowy) {
    mesh.Use({kWood}).Rod({}, kUp * 0.25f, 0.05f, 5);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers rise from 0.2, 0.45 and 0.7 and are 0.42 tall, so each covers the tip of the
        // one below by 0.17.
        const float radius = 0.36f - 0.08f * tier, height = 0.42f, foot = 0.2f + 0.25f * tier;
        mesh.Use({Rgb(0x2E9B62)})
            .Cylinder(kUp * (foot + height / 2), radius, height, {.sides = 8, .topScale = 0, .underside = false});
        if (!snowy) continue;
        // The cap is wider than the green where it starts, 0.274 against 0.256 on the lowest tier,
        // and ends 0.013 above its tip, so the green does not show through.
        mesh.Use({kSnow}).Cylinder(kUp * (foot + height * 0.66f), radius * 0.76f, height * 0.74f,
                                   {.sides = 8, .topScale = 0, .underside = false});
    }
    RoundShadow(mesh, 0.6f, 0.4f);
}

void Palm(MeshBuilder& mesh) {
    constexpr Vec3 kBend{0.04f, 0.45f, 0}, kCrown{0.14f, 0.9f, 0};
    constexpr int kFronds = 6;
    mesh.Use({kWood}).Rod({}, kBend, 0.06f, 5).Rod(kBend, kCrown, 0.05f, 5);
    for (int i = 0; i < kFronds; ++i) {
        mesh.Use({kLeaf.Shaded(i % 2 ? 0.85f : 1)}).Push(kCrown, {0, 360.f * i / kFronds, -20});
        mesh.Ellipsoid({0.24f, 0.03f, 0}, {0.27f, 0.04f, 0.1f}, 6).Pop();
    }
    mesh.Use({Rgb(0x7A4A21)}).Sphere(kCrown + kUp * 0.04f, 0.06f, 5);
    RoundShadow(mesh, 0.6f, 0.4f);
}

void Bush(MeshBuilder& mesh, Color flowers) {
    mesh.Use({kLeaf.Shaded(0.85f)})
        .Dome({-0.13f, 0, 0}, {0.2f, 0.22f, 0.18f}, 8)
        .Dome({0.15f, 0, 0}, {0.17f, 0.18f, 0.16f}, 8);
    mesh.Use({flowers});
    for (const Vec3 at : {Vec3(-0.2f, 0.18f, -0.08f), Vec3(-0.06f, 0.21f, 0), Vec3(0.16f, 0.17f, -0.06f)})
        mesh.Dome(at, Vec3(0.045f), 5);
    mesh.Shadow(kUp * 0.08f, {0.62f, 0.16f, 0.34f}, 1);
}

void Bench(MeshBuilder& mesh) {
    mesh.Use({kSlate}).Mirrored(Axis::X, [&] { mesh.Box({0.24f, 0.08f, 0}, {0.04f, 0.16f, 0.2f}); });
    mesh.Use({Rgb(0xE39A52)}).Box({0, 0.14f, 0}, {0.6f, 0.04f, 0.18f}).Box({0, 0.26f, 0.1f}, {0.6f, 0.13f, 0.035f});
    mesh.Shadow(kUp * 0.08f, {0.6f, 0.16f, 0.22f});
}

void Lamp(MeshBuilder& mesh) {
    mesh.Use({kSlate}).Cone(kUp * 0.06f, 0.07f, 0.12f, 6).Rod({}, kUp * 0.7f, 0.022f, 5);
    mesh.Use({Rgb(0xFFF3B8), Paint::None, 0, 0.8f}).Sphere(kUp * 0.76f, 0.085f, 7);
    RoundShadow(mesh, 0.16f, 0.2f);
}

void Fountain(MeshBuilder& mesh) {
    // The profile climbs the outside, goes over the rim and ends inside at 0.08, under the water
    // at 0.1. The water's radius of 0.54 runs into the wall, whose inner face is at 0.52, so no
    // gap shows.
    mesh.Use({kIvory}).Lathe({}, {{0.62f, 0}, {0.62f, 0.12f}, {0.57f, 0.16f}, {0.52f, 0.12f}, {0.52f, 0.08f}}, 18);
    mesh.Lathe({}, {{0.09f, 0.1f}, {0.06f, 0.26f}, {0.26f, 0.36f}, {0.24f, 0.39f}}, 12);
    mesh.Use({kWater, Paint::None, 0.8f}).Disc(kUp * 0.1f, 0.54f, 18).Disc(kUp * 0.385f, 0.24f, 12);
    mesh.Use({Rgb(0xD8F6FF)})
        .Border(kUp * 0.105f, CircleOutline(0.38f, 16), 0.025f)
        .Ellipsoid(kUp * 0.5f, {0.06f, 0.14f, 0.06f}, 7);
    RoundShadow(mesh, 1.24f, 0.16f);
}

void Opening(MeshBuilder& mesh, Vec3 center, Vec2 size, Color inside, Color frame) {
    // In the turned frame `kUp` points out of the wall. The two plates lie 0.006 and 0.012 in
    // front of it, so neither sinks into it, and the frame shows 0.03 on each side.
    mesh.Push(center, {-90, 0, 0});
    mesh.Use(Plaster(frame)).Plate(kUp * 0.006f, size + 0.06f);
    mesh.Use(Plaster(inside)).Plate(kUp * 0.012f, size).Pop();
}

void Awning(MeshBuilder& mesh, Vec3 top, float width, Color stripe) {
    constexpr Vec3 kReach{0, -0.1f, -0.2f}, kHem{0, -0.06f, 0};
    // Odd for any width, so both ends have the stripe colour: a width of 1.5 gives 5 * 2 + 1 = 11.
    const int stripes = RoundToInt(width / 0.3f) * 2 + 1;
    const Vec3 step = kRight * (width / stripes);
    for (int i = 0; i < stripes; ++i) {
        const Vec3 left = top + step * (i - stripes / 2.f), right = left + step;
        mesh.Use({i % 2 ? kWhite : stripe}).Quad(left + kReach, left, right, right + kReach);
        mesh.Quad(left + kReach + kHem, left + kReach, right + kReach, right + kReach + kHem);
    }
}

void Block(MeshBuilder& mesh, Vec3 size, const Colors& colors) {
    constexpr float kShopHeight = 0.62f, kStorey = 0.38f, kBay = 0.38f;
    Walls(mesh, size, colors.wall);
    const Vec3 top{0, size.y, size.z / 2};
    mesh.Use({kIvory}).Box(top, {size.x + 0.08f, 0.08f, size.z + 0.08f}, {.cornerRadius = 0.07f});
    mesh.Use({colors.roof}).Plate(top + kUp * 0.045f, {size.x - 0.12f, size.z - 0.12f});
    mesh.Use({Rgb(0xDDE3F0)}).Box(top + Vec3(size.x * 0.2f, 0.1f, 0), {0.26f, 0.14f, 0.22f});

    // Rounded down, so the row does not outgrow the wall: 1.6 wide gives 4 bays, at -0.57, -0.19,
    // 0.19 and 0.57.
    const int bays = static_cast<int>(size.x / kBay);
    // A wall 1.5 high gets rows at 0.81 and 1.19, as the next, 1.57, is past the limit of 1.35;
    // one below 0.96 gets none.
    for (float y = kShopHeight + kStorey / 2; y < size.y - 0.15f; y += kStorey)
        for (int i = 0; i < bays; ++i) Opening(mesh, {(i - (bays - 1) / 2.f) * kBay, y, 0}, {0.18f, 0.2f}, kPane);
    // Window and door are placed by the width, but the door keeps its 0.2, so their frames meet
    // once the building is narrower than about 0.84.
    Opening(mesh, {-size.x * 0.14f, 0.26f, 0}, {size.x * 0.5f, 0.26f}, kPane);
    Opening(mesh, {size.x * 0.3f, 0.2f, 0}, {0.2f, 0.38f}, colors.trim);
    Awning(mesh, {0, kShopHeight, 0}, size.x - 0.1f, colors.trim);
}

void House(MeshBuilder& mesh, Vec3 size, const Colors& colors) {
    constexpr float kPitch = 0.42f;
    Walls(mesh, size, colors.wall);
    // Narrowing the box to 0.06 of its depth at the top makes the ridge, which runs along x.
    mesh.Use({colors.roof})
        .Box({0, size.y + kPitch / 2, size.z / 2}, {size.x + 0.16f, kPitch, size.z + 0.14f},
             {.topScale = {0.8f, 0.06f}});
    mesh.Use({colors.trim}).Box({size.x * 0.25f, size.y + kPitch * 0.8f, size.z * 0.35f}, {0.16f, 0.3f, 0.16f});
    Opening(mesh, {0, 0.2f, 0}, {0.2f, 0.38f}, colors.trim);
    mesh.Mirrored(Axis::X, [&] { Opening(mesh, {size.x * 0.3f, size.y * 0.52f, 0}, {0.18f, 0.2f}, kPane); });
}

void Parasol(MeshBuilder& mesh, Color stripe) {
    mesh.Use({stripe.Shaded(0.95f)}).Push({0.12f, 0.02f, -0.12f}, {0, 20, 0}).Plate({}, {0.28f, 0.52f}, 0.03f, 1);
    mesh.Use({kWhite}).Plate({0, 0.004f, -0.17f}, {0.28f, 0.05f}).Pop().Rod({}, kUp * 0.66f, 0.015f, 4);
    Striped(mesh, stripe, {0.38f, 0.48f}, {0.01f, 0.64f});
    RoundShadow(mesh, 0.6f, 0.3f);
}

void Sandcastle(MeshBuilder& mesh) {
    constexpr Color kWetSand = Rgb(0xEDBE6E);
    mesh.Use({kWater}).Border(kUp * 0.02f, CircleOutline(0.56f, 16), 0.13f);
    mesh.Use({kWetSand}).Box(kUp * 0.1f, {0.56f, 0.2f, 0.46f});
    const auto tower = [&](Vec3 foot, float radius, float height) {
        mesh.Use({kWetSand}).Cylinder(foot + kUp * (height / 2), radius, height, {.sides = 8, .topScale = 0.85f});
        mesh.Use({kWetSand.Shaded(0.86f)}).Cone(foot + kUp * (height + 0.07f), radius * 1.1f, 0.14f, 8);
    };
    for (const float x : {-0.28f, 0.28f})
        for (const float z : {-0.22f, 0.22f}) tower({x, 0, z}, 0.1f, 0.28f);
    tower({}, 0.15f, 0.46f);
    Opening(mesh, {0, 0.07f, -0.23f}, {0.08f, 0.1f}, kWood, kWetSand.Shaded(0.86f));
    Flag(mesh, kUp * 0.56f, kCoral);
    RoundShadow(mesh, 0.8f, 0.25f);
}

void Sailboat(MeshBuilder& mesh, Color hull) {
    mesh.Use({hull}).Extrude({}, {{-0.4f, -0.13f}, {0.2f, -0.15f}, {0.48f, 0}, {0.2f, 0.15f}, {-0.4f, 0.13f}}, 0.14f,
                             0.03f);
    mesh.Use({kWhite, Paint::None, 0, 0.6f}).Push(kUp * 0.18f, {-90, 0, 0});
    mesh.Polygon({}, {{0, 0}, {0, 0.7f}, {-0.36f, 0}})
        .Use({kSun})
        .Polygon({}, {{0.04f, 0}, {0.04f, 0.56f}, {0.34f, 0}})
        .Pop();
}

void Pond(MeshBuilder& mesh) {
    // Bank, water and leaves lie 0.006 apart in height, so that none flickers through another.
    mesh.Use({Rgb(0xE6DCC3)}).Plate(kUp * 0.02f, {1.6f, 1.1f}, 0.52f, 5);
    mesh.Use({kWater}).Plate(kUp * 0.026f, {1.44f, 0.94f}, 0.45f, 5);
    mesh.Use({kLeaf}).Disc({-0.42f, 0.032f, 0.14f}, 0.11f, 8).Disc({0.46f, 0.032f, 0.2f}, 0.09f, 8);
    mesh.Use({kRose}).Dome({-0.42f, 0.03f, 0.14f}, Vec3(0.05f), 5);
    for (const auto& [place, scale] :
         {std::pair{Vec3(-0.05f, 0.03f, -0.08f), 1.f}, {Vec3(0.26f, 0.03f, -0.16f), 0.65f}}) {
        mesh.Push(place, {}, Vec3(scale))
            .Use({kSun})
            .Dome({}, {0.14f, 0.1f, 0.1f}, 8)
            .Sphere({-0.09f, 0.14f, 0}, 0.065f, 6);
        mesh.Use({Rgb(0xFF8A1F)}).Box({-0.17f, 0.13f, 0}, {0.06f, 0.02f, 0.05f}).Pop();
    }
}

void Snowman(MeshBuilder& mesh) {
    // The lower ball sinks 0.06 into the ground, and the two overlap from 0.42 to 0.54, where the
    // scarf hides the join.
    mesh.Use({kSnow, Paint::None, 0.2f, 0.3f}).Sphere(kUp * 0.24f, 0.3f, 12).Sphere(kUp * 0.62f, 0.2f);
    mesh.Use({kCoral}).Torus(kUp * 0.48f, 0.17f, 0.045f, 10, 4).Box({0.1f, 0.38f, -0.26f}, {0.08f, 0.2f, 0.04f});
    mesh.Use({Rgb(0xFF8A1F)}).Push({0, 0.64f, -0.25f}, {-90, 0, 0}).Cone({}, 0.035f, 0.14f, 5).Pop();
    mesh.Use({kSlate}).Cylinder({0, 0.8f, 0.04f}, 0.15f, 0.02f).Cylinder({0, 0.88f, 0.04f}, 0.1f, 0.16f);
    mesh.Mirrored(Axis::X, [&] {
        mesh.Use({kSlate}).Sphere({0.07f, 0.7f, -0.165f}, 0.025f, 4);
        mesh.Use({kWood}).Rod({0.24f, 0.38f, 0}, {0.5f, 0.58f, 0}, 0.018f, 4);
    });
    RoundShadow(mesh, 0.66f, 0.4f);
}

void Tent(MeshBuilder& mesh, Color stripe) {
    Striped(mesh, stripe, {0.62f, 0}, {0.58f, 0.55f});
    // The roof starts 0.03 below the top of the wall and reaches 0.1 farther out than its foot, so
    // no slit is left between them.
    Striped(mesh, stripe, {0.72f, 0.52f}, {0.01f, 1.05f});
    // The front at -z is 9/12 of a turn, a seam between gores, where the wall's foot reaches its
    // full radius of 0.62.
    Opening(mesh, {0, 0.18f, -0.62f}, {0.24f, 0.36f}, kSlate, kSun);
    Flag(mesh, kUp * 1.03f, kSun);
    RoundShadow(mesh, 1.3f, 0.4f);
}

void Carousel(MeshBuilder& mesh) {
    mesh.Use({kSun}).Cylinder(kUp * 0.04f, 0.56f, 0.08f, {.sides = 16, .underside = false}).Rod({}, kUp * 0.7f, 0.09f);
    for (int i = 0; i < std::ssize(kFunColors); ++i) {
        // The half step brings one figure to the very front: (4 + 0.5) / 6 is 0.75 of a turn.
        const Vec3 foot = OnCircle((i + 0.5f) / kFunColors.size(), 0.44f);
        mesh.Use({kWhite}).Rod(foot, foot + kUp * 0.7f, 0.014f, 4);
        mesh.Use({kFunColors[i]})
            .Ellipsoid(foot + kUp * 0.22f, {0.11f, 0.06f, 0.06f}, 6)
            .Dome(foot + Vec3(0.08f, 0.26f, 0), Vec3(0.055f), 5);
    }
    Striped(mesh, kTeal, {0.56f, 0.7f}, {0.01f, 0.95f});
    Flag(mesh, kUp * 0.93f, kCoral);
    RoundShadow(mesh, 1.1f, 0.3f);
}

void FerrisWheel(MeshBuilder& mesh) {
    constexpr Vec3 kHub{0, 1.15f, 0};
    constexpr float kRadius = 0.85f;
    constexpr int kCars = 8;
    mesh.Use({kSlate}).Mirrored(Axis::X, [&] { mesh.Rod({0.45f, 0, -0.08f}, kHub - kForward * 0.08f, 0.04f, 5); });
    mesh.Use({kWhite})
        .Push(kHub, {90, 0, 0})
        .Torus({}, kRadius, 0.03f, 20, 4)
        .Torus({}, kRadius / 2, 0.02f, 12, 4)
        .Pop();
    for (int i = 0; i < kCars; ++i) {
        const Vec3 level = OnCircle((i + 0.5f) / kCars, kRadius);
        // Stands the circle upright by using its z as height. The half step leaves no car at the
        // lowest point; the lowest two hang from the rim at about 0.36.
        const Vec3 rim = kHub + Vec3(level.x, level.z, 0);
        mesh.Use({kWhite}).Rod(kHub, rim, 0.016f, 4);
        mesh.Use({kFunColors[i % kFunColors.size()]})
            .Box(rim - Vec3(0, 0.08f, 0.06f), {0.26f, 0.2f, 0.16f}, {.bevel = 0.05f});
    }
    mesh.Use({kSun}).Sphere(kHub - kForward * 0.1f, 0.11f, 7).Shadow(kUp * 0.1f, {1.1f, 0.2f, 0.3f});
}

void Balloons(MeshBuilder& mesh) {
    constexpr Vec3 kPlaces[] = {{-0.16f, 0.6f, 0}, {0.16f, 0.63f, 0}, {0, 0.8f, 0.02f}};
    mesh.Use({kSlate}).Dome({}, Vec3(0.06f), 5);
    for (int i = 0; i < std::ssize(kPlaces); ++i) {
        // The string ends in the middle of the balloon, which hides its end. There must be no more
        // places than colours.
        mesh.Use({kWhite}).Rod({}, kPlaces[i], 0.008f, 3);
        mesh.Use({kFunColors[i], Paint::None, 0.9f}).Ellipsoid(kPlaces[i], {0.13f, 0.15f, 0.11f}, 8);
    }
    RoundShadow(mesh, 0.3f, 0.3f);
}

}  // namespace lanehop::Props
