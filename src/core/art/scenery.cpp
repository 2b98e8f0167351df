#include "core/art/scenery.h"

#include "core/art/props.h"
#include "core/art/vehicle_parts.h"
#include "engine/render/mesh_renderer.h"

namespace lanehop {
namespace {

constexpr Color kAsphalt = Rgb(0x69738F);
constexpr Color kKerb = Rgb(0xF2F5FC);
constexpr Color kVerge = Rgb(0xBFC8DD);
constexpr float kRoadWidth = 0.66f;
constexpr float kKerbWidth = 0.07f;
constexpr float kFarX = 12;     // beyond every camera
constexpr float kFarBelow = 7;  // under the bottom road; well short of where the highlight camera looks

void Pave(MeshBuilder& mesh, Color color, Rect area, float height) {
    mesh.Use({color}).Plate({area.Center().x, height, area.Center().y}, area.Size());
}

/// The broken line along the middle of a straight road.
void AddDashes(MeshBuilder& mesh, Vec2 from, Vec2 to) {
    constexpr float kPeriod = 0.7f;
    const int count = RoundToInt(glm::distance(from, to) / kPeriod);
    const Vec2 size = from.y == to.y ? Vec2(0.34f, 0.04f) : Vec2(0.04f, 0.34f);
    for (int i = 1; i < count; ++i) {
        const Vec2 at = Lerp(from, to, static_cast<float>(i) / count);
        mesh.Use({Rgb(0xDDE3F0)}).Plate({at.x, 0.008f, at.y}, size);
    }
}

/// Faint joints between the field's slabs.
void AddJoints(MeshBuilder& mesh, Rect field) {
    constexpr float kHalf = 0.012f;
    const Color joint = kGroundColor.Shaded(0.965f);
    for (float x = std::ceil(field.min.x); x < field.max.x; ++x)
        Pave(mesh, joint, {{x - kHalf, field.min.y}, {x + kHalf, field.max.y}}, 0.001f);
    for (float z = std::ceil(field.min.y); z < field.max.y; ++z)
        Pave(mesh, joint, {{field.min.x, z - kHalf}, {field.max.x, z + kHalf}}, 0.001f);
}

/// A strip of lawn with flowering bushes, along the pavement below the ring.
void AddBorderPlants(MeshBuilder& mesh, Rect ring) {
    constexpr float kSpacing = 1.1f, kReach = 6.1f;
    constexpr Color kFlowers[] = {Props::kRose, Props::kSun, kWhite};
    const float z = ring.min.y - 0.75f;
    Pave(mesh, kKerb, {{-kFarX, z - 0.36f}, {kFarX, z + 0.36f}}, 0.006f);
    Pave(mesh, Rgb(0xA9D98A), {{-kFarX, z - 0.3f}, {kFarX, z + 0.3f}}, 0.01f);
    int index = 0;
    for (float x = kSpacing / 2 - kReach; x < kReach; x += kSpacing) {
        Props::Bush(mesh.Push({x, 0.01f, z - 0.03f}), kFlowers[index++ % std::size(kFlowers)]);
        mesh.Pop();
    }
}

}  // namespace

void RoadModel::OnCreated() {
    GetNode().SetLocalEuler(-Board::kFrameEuler);
    GetNode().Add<MeshRenderer>();
}

void RoadModel::Fit(Rect middleLines) {
    constexpr float kHalf = kRoadWidth / 2, kCorner = 0.3f;
    const auto [low, high] = middleLines;
    const Rect field{low + kHalf, high - kHalf}, outer{low - kHalf, high + kHalf};
    const Vec3 center{field.Center().x, 0, field.Center().y};

    MeshBuilder road;
    AddJoints(road, field);
    // The top road runs right across, and widens into the apron that the bays are painted on.
    Pave(road, kAsphalt, {{-kFarX, field.max.y}, {kFarX, kStationKerbY}}, 0.004f);
    road.Border(center + kUp * 0.004f, RoundedRectOutline(middleLines.Size(), kCorner + kHalf, 5), kRoadWidth);
    road.Use({kKerb}).Border(center + kUp * 0.012f, RoundedRectOutline(field.Size(), kCorner, 5), kKerbWidth);
    Pave(road, kKerb, {{-kFarX, kStationKerbY - kKerbWidth}, {kFarX, kStationKerbY + 0.02f}}, 0.018f);

    // Verges, outside the ring.
    Pave(road, kVerge, {{-kFarX, outer.min.y - kFarBelow}, {kFarX, outer.min.y}}, 0.002f);
    Pave(road, kKerb, {{outer.min.x, outer.min.y - kKerbWidth}, {outer.max.x, outer.min.y}}, 0.012f);
    road.Mirrored(Axis::X, [&] {
        Pave(road, kAsphalt, {{high.x - kCorner - kHalf, outer.min.y}, {outer.max.x, low.y}}, 0.003f);
        Pave(road, kAsphalt, {{high.x, outer.min.y}, {outer.max.x, field.max.y}}, 0.003f);
        Pave(road, kAsphalt, {{field.max.x - 0.06f, field.max.y - 0.1f}, {high.x, field.max.y}}, 0.003f);
        Pave(road, kVerge, {{outer.max.x, outer.min.y}, {kFarX, field.max.y}}, 0.002f);
        Pave(road, kKerb, {{outer.max.x, outer.min.y - kKerbWidth}, {outer.max.x + kKerbWidth, field.max.y}}, 0.012f);
        Pave(road, kKerb, {{outer.max.x, field.max.y - kKerbWidth}, {kFarX, field.max.y}}, 0.012f);
        AddDashes(road, {high.x, low.y}, high - Vec2(0, kHalf));
    });
    AddBorderPlants(road, outer);
    AddDashes(road, low, {high.x, low.y});
    AddDashes(road, {-kFarX, high.y}, {kFarX, high.y});
    GetNode().Get<MeshRenderer>()->mesh = road.Build();
}

SignalModel BuildSignal(Node& board) {
    static const auto tilted = [] { return VehicleParts::Upright().Push(Vec3(0), {30, 0, 0}); };
    static const MeshRef post = tilted()
                                    .Use({Props::kSlate})
                                    .Cylinder(kUp * 0.02f, 0.1f, 0.06f)
                                    .Rod(Vec3(0), kUp, 0.035f)
                                    .Use({Rgb(0x2B3150)})
                                    .Box(kUp * 0.36f, {0.42f, 0.22f, 0.12f}, {.bevel = 0.05f})
                                    .Shadow(kUp * 0.1f, Vec3(0.2f), 1)
                                    .Build();
    static const MeshRef lamp =
        tilted().Use({.paint = Paint::First, .glow = 1}).Sphere({0, 0.37f, -0.05f}, 0.072f, 8).Build();

    Node& pole = board.AddChild("LightPole");
    pole.SetLocalPosition({-2.45f, kStationKerbY + 0.3f, 0});
    pole.AddChild("Counter").SetLocalPosition({0, 0.5f, -0.87f});
    pole.Add<MeshRenderer>(post);

    // Each lit lamp stands just in front of its dark twin.
    const auto light = [&](std::string name, Color color, float x) {
        Node& dark = pole.AddChild("Lamp");
        dark.SetLocalPosition({x, 0, 0});
        dark.Add<MeshRenderer>(lamp, Material{color.Shaded(0.35f)});
        Node& lit = dark.AddChild(std::move(name));
        lit.SetLocalPosition({0, -0.005f, -0.012f});
        lit.Add<MeshRenderer>(lamp, Material{color});
        return &lit;
    };
    return {&pole, light("GreenLight", Rgb(0x44F079), 0.095f), light("RedLight", Rgb(0xFF3B47), -0.095f)};
}

}  // namespace lanehop
