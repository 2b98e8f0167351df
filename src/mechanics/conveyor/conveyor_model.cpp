/*
 * Builds the belt's look out of two meshes, a fixed casing and a sheet of chevrons, and moves the
 * sheet to make the belt seem to run. The meshes are drawn upright, with y up and z along the
 * belt, while the nodes have y along the belt and -z up. `BuildConveyorModel` hangs both on the
 * belt with a counter and hands back the nodes, and `Scroll` then shifts the chevron node within
 * one pitch.
 */
#include "mechanics/conveyor/conveyor_model.h"

#include "core/art/number_badge.h"
#include "core/art/vehicle_parts.h"

namespace lanehop {
namespace {

using namespace Conveyor;

constexpr Surface kCasing{Rgb(0x3F8CF0), Paint::None, 0.5f};
constexpr Surface kSafetyYellow{Rgb(0xFFC61F), Paint::None, 0.4f};
constexpr Surface kRubber{Rgb(0x7C86A3)}, kTread{Rgb(0xA9B2CB)}, kDark{Rgb(0x262A40)};

constexpr float kHoodHeight = 0.68f;
constexpr float kRailWidth = 0.09f;
constexpr float kTreadPitch = 0.35f;

void AddHood(MeshBuilder& mesh) {
    // From the ground to the top of the hood: 0.55 + 0.68 = 1.23. Centred at 1.23 / 2 - 0.55 =
    // 0.065, the box spans -0.55 to 0.68, which keeps the running surface at 0.
    constexpr float kHeight = kSize.z + kHoodHeight;
    mesh.Use(kCasing).Box({0, kHeight / 2 - kSize.z, kStart}, {kSize.x + 0.1f, kHeight, kHoodLength},
                          {.bevel = 0.12f, .steps = 2});
    mesh.Use(kSafetyYellow)
        .Box({0, kHeight / 2 - kSize.z + 0.01f, kStart - kHoodLength / 2 + 0.03f},
             {kSize.x + 0.14f, kHeight + 0.02f, 0.12f}, {.bevel = 0.04f});
    mesh.Use(kDark).Box({0, 0.3f, kStart - kHoodLength / 2}, {kSize.x - 0.14f, 0.6f, 0.08f});
}

MeshRef BuildFrame() {
    constexpr float kRun = kStart - kEnd;
    MeshBuilder frame = VehicleParts::Upright();
    // The layers are stacked a hair apart so that they do not flicker: casing top at -0.02, rubber
    // at -0.01, treads at -0.005.
    frame.Use(kCasing).Box({0, -kSize.z / 2 - 0.01f, 0}, {kSize.x - 0.04f, kSize.z - 0.02f, kRun});
    frame.Use(kRubber).Plate({0, -0.01f, 0}, {kSize.x - kRailWidth, kRun});
    frame.Mirrored(Axis::X, [&] {
        constexpr float kRailX = (kSize.x - kRailWidth) / 2;
        frame.Use(kSafetyYellow).Box({kRailX, -0.04f, 0}, {kRailWidth, 0.12f, kRun});
        // Marks run from -3.3 to 3.3, thirteen a side. The bound lies 0.05 past the last one, so
        // rounding in the sum cannot drop it.
        for (float z = kEnd + 0.55f; z < kStart - 0.5f; z += 0.55f) {
            frame.Use(kDark).Plate({kRailX, 0.024f, z}, {kRailWidth, 0.2f});
            frame.Use(VehicleParts::kChrome).Rod({kRailX, -0.3f, z}, {kSize.x / 2, -0.3f, z}, 0.13f, 8);
        }
    });
    frame.Mirrored(Axis::Z, [&] { AddHood(frame); });
    return frame.Shadow({0, -kSize.z / 2, 0}, {kSize.x, kSize.z, kSize.y}, 0.1f).Build();
}

/// Chevrons that point the way the belt runs.
MeshRef BuildTreads() {
    constexpr float kHalf = kSize.x / 2 - kRailWidth - 0.06f, kPoint = 0.16f, kWidth = 0.09f;
    const Outline chevron{{-kHalf, 0},      {0, kPoint},          {kHalf, 0},
                          {kHalf, -kWidth}, {0, kPoint - kWidth}, {-kHalf, -kWidth}};
    MeshBuilder treads = VehicleParts::Upright();
    treads.Use(kTread);
    // The run of 7.7 takes 22 chevrons, from -3.85 to 3.5. Stopping half a pitch early keeps
    // rounding from adding another at `kStart`.
    for (float z = kEnd; z < kStart - kTreadPitch / 2; z += kTreadPitch) treads.Polygon({0, -0.005f, z}, chevron);
    return treads.Build();
}

}  // namespace

void ConveyorModel::Scroll(float distance) const {
    // The offset wraps at one pitch: 0.34 + 0.03 leaves 0.02. The jump goes unseen because the
    // chevrons are alike and one pitch apart, and the ends of the row are under the hoods when it
    // happens. Another spacing in `BuildTreads` has to use the same pitch.
    treads->SetLocalPosition({0, std::fmod(treads->LocalPosition().y + distance, kTreadPitch), 0});
}

ConveyorModel BuildConveyorModel(Node& belt) {
    // Built on the first call and shared by the belts after that.
    static const MeshRef frame = BuildFrame(), treads = BuildTreads();
    belt.AddChild("Frame").Add<MeshRenderer>(frame);
    ConveyorModel model{.treads = &belt.AddChild("Treads"), .counter = &belt.AddChild("Counter")};
    model.treads->Add<MeshRenderer>(treads);

    // On top of the hood that vehicles come out of.
    model.counter->SetLocalPosition({0, kEnd, -kHoodHeight});
    model.amount = &AddNumberBadge(*model.counter, 0.6448f, 70);
    return model;
}

}  // namespace lanehop
