/*
 * Builds the look of a barricade once and then only rearranges it. Both meshes are static, so
 * every barricade shares them, and all the segment nodes are created up front. ShowSegments
 * switches them on or off and centres the row. The opening clip finds its nodes by name, so
 * "Segments" and "Ground" must stay the same in OpenClip and BuildBarricadeModel.
 */
#include "mechanics/barricade/barricade_model.h"

#include "core/art/vehicle_parts.h"
#include "mechanics/obstacle/dimensions.h"
#include "mechanics/obstacle/surfaces.h"

namespace lanehop {
namespace {

using namespace Obstacle;

constexpr Vec3 kSize = Board::kBarricadeSegmentSize;

MeshRef BuildSegment() {
    constexpr int kStripes = 4;
    constexpr float kStripe = (kSize.x - 0.02f) / kStripes;
    MeshBuilder fence = VehicleParts::Upright();
    fence.Use(kDarkIron).Mirrored(Axis::X, [&] {
        fence.Box({0.13f, 0.08f, 0}, {0.06f, 0.16f, kSize.y}, {.topScale = {1, 0.5f}});
    });
    // The stripe centres lie symmetrically about zero: for four stripes the factors are -1.5,
    // -0.5, 0.5 and 1.5.
    for (int i = 0; i < kStripes; ++i)
        fence.Use(i % 2 == 0 ? kWarningOrange : kSignWhite)
            .Box({(i - (kStripes - 1) / 2.f) * kStripe, 0.21f, 0}, {kStripe, 0.18f, 0.2f}, {.topScale = {1, 0.6f}});
    return fence.ShadowOfAll().Build();
}

Clip OpenClip() {
    return Clip(BarricadeModel::kOpenClip, 0.6f)
        .Stretch("Segments", {{0, Vec3(1)}, {0.2f, {1, 1, 1.6f}}, {0.6f, {1, 0, 0}, Ease::InQuad}})
        .Scale("Ground", {{0, 1}, {0.5f, 0, Ease::OutQuad}})
        .Scale("Counter", {{0.2f, 1}, {0.5f, 0, Ease::InBack}});
}

}  // namespace

void BarricadeModel::ShowSegments(int count) const {
    for (int i = 0; i < segments->ChildCount(); ++i) {
        segments->Child(i).SetActive(i < count);
        // Half the row is taken off so that its middle stays on the node: a count of 3 gives -1, 0
        // and 1 segment widths, a count of 2 gives -0.5 and 0.5.
        segments->Child(i).SetLocalPosition({(i - (count - 1) / 2.f) * kSize.x, 0, 0});
    }
    // The earth mesh is one unit wide, so this scale is its width outright. The clip shrinks the
    // parent "Ground" instead, and so never overwrites the width set here.
    pattern->SetLocalScale({count * kSize.x + 0.08f, 1, 1});
}

BarricadeModel BuildBarricadeModel(Node& barricade) {
    static const MeshRef segment = BuildSegment();
    static const MeshRef earth =
        VehicleParts::Upright().Use({Rgb(0xC99A5B)}).Plate({0, 0.008f, 0}, {1, kSize.y + 0.12f}).Build();

    BarricadeModel model{.segments = &barricade.AddChild("Segments"),
                         .pattern = &barricade.AddChild("Ground").AddChild("Pattern"),
                         .counter = &TurnCounter::AddTo(barricade, {0, 0, -kSize.z - 0.05f}, 0.42f),
                         .animator = &barricade.Add<Animator>().Add(OpenClip())};
    for (int i = 0; i < Board::kMaxBarricadeSegments; ++i)
        model.segments->AddChild("Segment").Add<MeshRenderer>(segment);
    model.pattern->Add<MeshRenderer>(earth);
    return model;
}

}  // namespace lanehop
