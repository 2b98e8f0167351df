/*
 * Builds the ground around the board as meshes, and the signal beside it. `RoadModel` makes its
 * renderers once and refills them in `Fit` for each ring of roads, so it must be created before it
 * is fitted. The ground goes in the first band with the bushes near the middle; bushes farther out
 * go into bands by their distance from x = 0, and `FarScenery` draws those only while the view is
 * wide enough to reach them. The hedges at the sides have a mesh and a limit of their own.
 */
#include "core/art/scenery.h"

#include "core/art/props.h"
#include "core/art/vehicle_parts.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace lanehop {
namespace {

constexpr Color kAsphalt = Rgb(0x69738F);
constexpr Color kKerb = Rgb(0xF2F5FC);
constexpr Color kVerge = Rgb(0xBFC8DD);
constexpr float kKerbWidth = 0.07f;
constexpr float kRoadWidth = 2 * (RoadModel::kOuterReach - kKerbWidth);
constexpr float kFarX = kSceneryReach;
constexpr float kFarBelow = 7;  // under the bottom road; well short of where the highlight camera looks
/// From the outer edge of a road to the middle of the hedge beside it.
constexpr float kHedgeSetBack = 0.75f;

void Pave(MeshBuilder& mesh, Color color, Rect area, float height) {
    // A rect's y is the builder's z, and the height is its y.
    mesh.Use({color}).Plate({area.Center().x, height, area.Center().y}, area.Size());
}

/// The broken line along the middle of a straight road.
void AddDashes(MeshBuilder& mesh, Vec2 from, Vec2 to) {
    constexpr float kPeriod = 0.7f;
    // The spacing stretches to fit, and no dash falls on either end: 7 long gives 10 steps and 9
    // dashes. The line must run exactly along x or y, since the shape of a dash depends on it.
    const int count = RoundToInt(glm::distance(from, to) / kPeriod);
    const Vec2 size = from.y == to.y ? Vec2(0.34f, 0.04f) : Vec2(0.04f, 0.34f);
    for (int i = 1; i < count; ++i) {
        const Vec2 at = Lerp(from, to, static_cast<float>(i) / count);
        mesh.Use({Rgb(0xDDE3F0)}).Plate({at.x, 0.008f, at.y}, size);
    }
}

/// Faint joints between the slabs of a paved area.
void AddJoints(MeshBuilder& mesh, Rect field, Color ground = kGroundColor, float height = 0.001f) {
    constexpr float kHalf = 0.012f;
    const Color joint = ground.Shaded(0.965f);
    // Joints fall on whole coordinates whatever the area's edges, so those of adjoining areas line
    // up: -2.3 to 2.3 gives -2 to 2.
    for (float x = std::ceil(field.min.x); x < field.max.x; ++x)
        Pave(mesh, joint, {{x - kHalf, field.min.y}, {x + kHalf, field.max.y}}, height);
    for (float z = std::ceil(field.min.y); z < field.max.y; ++z)
        Pave(mesh, joint, {{field.min.x, z - kHalf}, {field.max.x, z + kHalf}}, height);
}

/// A strip of lawn with flowering bushes, set in the pavement along a line that runs across or up the ground.
/// `plantsAt(x)` is the mesh for a bush that stands at x.
void AddHedge(MeshBuilder& ground, auto plantsAt, Vec2 from, Vec2 to) {
    constexpr float kSpacing = 1.1f, kHalfWidth = 0.36f, kLawnHalfWidth = 0.3f;
    constexpr Color kFlowers[] = {Props::kRose, Props::kSun, kWhite};
    // Swapping the components gives the other axis, and a positive one only if `from` is the lower
    // end. The rects below need that, and the two ends must differ for the line to have a
    // direction.
    const Vec2 along = glm::normalize(to - from), across(along.y, along.x);
    Pave(ground, kKerb, {glm::min(from, to) - across * kHalfWidth, glm::max(from, to) + across * kHalfWidth}, 0.006f);
    Pave(ground, Rgb(0xA9D98A),
         {glm::min(from, to) - across * kLawnHalfWidth, glm::max(from, to) + across * kLawnHalfWidth}, 0.01f);
    const float length = glm::distance(from, to), turn = along.x != 0 ? 0 : 90;
    int index = 0;
    // Bushes keep at least half a spacing from each end: a length of 5 gives four, from 0.55 to
    // 3.85.
    for (float d = kSpacing / 2; d < length - kSpacing / 2; d += kSpacing) {
        const Vec2 at = from + along * d;
        MeshBuilder& mesh = plantsAt(at.x);
        Props::Bush(mesh.Push({at.x, 0.01f, at.y - 0.03f}, {0, turn, 0}), kFlowers[index++ % std::size(kFlowers)]);
        mesh.Pop();
    }
}

}  // namespace

// Both sides of the middle share a band, and a position right on a limit belongs to the outer one.
// It needs `kFrom` to rise.
MeshBuilder& BandedMesh::At(float x) {
    int band = 0;
    while (band + 1 < kBands && std::abs(x) >= kFrom[band + 1]) ++band;
    return bands[band];
}

BandedMesh::Renderers BandedMesh::AddRenderers(Node& node) {
    Renderers renderers{&node.Add<MeshRenderer>()};
    for (int band = 1; band < kBands; ++band) {
        Node& child = node.AddChild(fmt::format("Band{}", band));
        // Props are sorted by their middles, so the band must show half a prop earlier.
        child.Add<FarScenery>(kFrom[band] - kPropHalfWidth);
        renderers[band] = &child.Add<MeshRenderer>();
    }
    return renderers;
}

BandedMesh::Meshes BandedMesh::Build() const {
    Meshes meshes;
    for (int band = 0; band < kBands; ++band) meshes[band] = bands[band].Build();
    return meshes;
}

void BandedMesh::Show(const Renderers& renderers, const Meshes& meshes) {
    for (int band = 0; band < kBands; ++band) renderers[band]->mesh = meshes[band];
}

void FarScenery::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    // Treats the view as centred on x = 0; without a camera the scenery is hidden. Only the
    // renderer is switched, so this component keeps running and can turn it on again.
    const bool seen = camera && camera->HalfExtents().x > reach;
    if (MeshRenderer* renderer = GetNode().Get<MeshRenderer>(); renderer && renderer->IsEnabled() != seen)
        renderer->SetEnabled(seen);
}

void RoadModel::OnCreated() {
    // Undoes the turn of the board's frame, so that the mesh can be built flat with y up.
    GetNode().SetLocalEuler(-Board::kFrameEuler);
    bands_ = BandedMesh::AddRenderers(GetNode());
    Node& sides = GetNode().AddChild("SideHedges");
    sides.Add<FarScenery>(0);
    sides_ = &sides.Add<MeshRenderer>();
}

void RoadModel::Fit(Rect middleLines) {
    constexpr float kHalf = kRoadWidth / 2, kCorner = 0.3f;
    const auto [low, high] = middleLines;
    const Rect field{low + kHalf, high - kHalf}, outer{low - kHalf, high + kHalf};
    const Vec3 center{field.Center().x, 0, field.Center().y};

    BandedMesh meshes;
    MeshBuilder& road = meshes.Middle();
    // Here and below, flat layers overlap and the greater height wins: joints at 0.001, verges at
    // 0.002, asphalt at 0.003 and 0.004, dashes at 0.008, the ring's kerb at 0.012.
    AddJoints(road, field);
    // The top road runs right across, and widens into the apron that the bays are painted on.
    Pave(road, kAsphalt, {{-kFarX, field.max.y}, {kFarX, kStationKerbY}}, 0.004f);
    // With the radius measured on the middle line, the inner edge keeps the corner of 0.3 that the
    // kerb uses.
    road.Border(center + kUp * 0.004f, RoundedRectOutline(middleLines.Size(), kCorner + kHalf, 5), kRoadWidth);
    road.Use({kKerb}).Border(center + kUp * 0.012f, RoundedRectOutline(field.Size(), kCorner, 5), kKerbWidth);
    Pave(road, kKerb, {{-kFarX, kStationKerbY - kKerbWidth}, {kFarX, kStationKerbY + 0.02f}}, 0.018f);

    // Verges, outside the ring.
    Pave(road, kVerge, {{-kFarX, outer.min.y - kFarBelow}, {kFarX, outer.min.y}}, 0.002f);
    Pave(road, kKerb, {{outer.min.x, outer.min.y - kKerbWidth}, {outer.max.x, outer.min.y}}, 0.012f);
    // The left side is a copy mirrored at x = 0, so the ring must be centred there.
    road.Mirrored(Axis::X, [&] {
        Pave(road, kAsphalt, {{high.x - kCorner - kHalf, outer.min.y}, {outer.max.x, low.y}}, 0.003f);
        Pave(road, kAsphalt, {{high.x, outer.min.y}, {outer.max.x, field.max.y}}, 0.003f);
        Pave(road, kAsphalt, {{field.max.x - 0.06f, field.max.y - 0.1f}, {high.x, field.max.y}}, 0.003f);
        Pave(road, kVerge, {{outer.max.x, outer.min.y}, {kFarX, field.max.y}}, 0.002f);
        AddJoints(road, {{outer.max.x + 2 * kHedgeSetBack, outer.min.y}, {kFarX, field.max.y - kKerbWidth}}, kVerge,
                  0.003f);
        Pave(road, kKerb, {{outer.max.x, outer.min.y - kKerbWidth}, {outer.max.x + kKerbWidth, field.max.y}}, 0.012f);
        Pave(road, kKerb, {{outer.max.x, field.max.y - kKerbWidth}, {kFarX, field.max.y}}, 0.012f);
        AddDashes(road, {high.x, low.y}, high - Vec2(0, kHalf));
    });
    AddDashes(road, low, {high.x, low.y});
    AddDashes(road, {-kFarX, high.y}, {kFarX, high.y});

    // Hedges frame the ring below and at its sides. Those at the sides show only when the view is wider than the ring.
    const float hedgeZ = outer.min.y - kHedgeSetBack;
    AddHedge(road, [&](float x) -> MeshBuilder& { return meshes.At(x); }, {-kFarX, hedgeZ}, {kFarX, hedgeZ});
    MeshBuilder sides;
    for (const float x : {outer.min.x - kHedgeSetBack, outer.max.x + kHedgeSetBack})
        AddHedge(sides, [&](float) -> MeshBuilder& { return sides; }, {x, hedgeZ},
                 {x, field.max.y - kKerbWidth - kHedgeSetBack});
    BandedMesh::Show(bands_, meshes.Build());
    sides_->mesh = sides.Build();
    // Depends on the ring's width, so it is set anew with each fit; before the first there is no
    // mesh to show.
    sides_->GetNode().Get<FarScenery>()->reach = outer.max.x + kHedgeSetBack - kPropHalfWidth / 2;
}

SignalModel BuildSignal(Node& board) {
    // Post and lamps share this tilt of 30 degrees, so that a lamp lies on the front of the box.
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
    // Only the lit nodes are returned, so the caller can hide either one and its dark twin stays
    // in view.
    return {&pole, light("GreenLight", Rgb(0x44F079), 0.095f), light("RedLight", Rgb(0xFF3B47), -0.095f)};
}

}  // namespace lanehop
