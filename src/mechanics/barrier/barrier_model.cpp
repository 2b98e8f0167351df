/*
 * Builds a gate out of two shared meshes and animates its change between closed and open. The arm
 * is a child of the body, so turning the body moves pillar and arm together. Swing colours the
 * body's material and turns only the arm, starting from whatever angle it has at that moment.
 */
#include "mechanics/barrier/barrier_model.h"

#include "core/art/vehicle_parts.h"
#include "engine/tween/tween.h"
#include "mechanics/obstacle/dimensions.h"
#include "mechanics/obstacle/surfaces.h"

namespace lanehop {
namespace {

using namespace Obstacle;

constexpr Vec3 kSize = Board::kBarrierSize;
// Puts the pillar, which is kSize.y wide, flush with the right end of the gate.
constexpr float kPillarX = (kSize.x - kSize.y) / 2;
constexpr float kHingeHeight = 0.27f;
constexpr float kRaisedDegrees = 82, kSwingSeconds = 0.3f;
constexpr Color kStop = Rgb(0xFF3B47), kGo = Rgb(0x35E06B);

MeshRef BuildBody() {
    MeshBuilder body = VehicleParts::Upright();
    body.Use(kDarkIron).Box({0, 0.01f, 0}, {kSize.x, 0.02f, kSize.y + 0.06f}, {.cornerRadius = 0.06f});
    body.Box({0.05f - kSize.x / 2, 0.11f, 0}, {0.07f, 0.22f, 0.12f});
    body.Use(kWarningYellow).Box({kPillarX, kSize.z / 2, 0}, {kSize.y, kSize.z, kSize.y + 0.04f}, {.bevel = 0.04f});
    body.Use(kDarkIron).Cylinder({kPillarX, kSize.z + 0.01f, 0}, 0.095f, 0.03f);
    // Paint::First ties this part to the material's paint, which Swing changes. The plate below is
    // drawn with the same setting, so light and stop line change colour together.
    body.Use({kWhite, Paint::First, 0.8f, 0.8f}).Dome({kPillarX, kSize.z + 0.02f, 0}, Vec3(0.08f));
    body.Plate({-0.06f, 0.024f, 0}, {kSize.x - 0.3f, kSize.y - 0.04f}, 0.05f);
    return body.Shadow({kPillarX, kSize.z / 2, 0}, {kSize.y, kSize.z, kSize.y}).Build();
}

/// Reaches along -x from its hinge.
MeshRef BuildArm() {
    constexpr int kStripes = 5;
    // The hinge is at (kSize.x - kSize.y) / 2 and the far end at -kSize.x / 2, so the arm's length
    // is the distance between them, kSize.x - kSize.y / 2.
    constexpr float kStripe = (kSize.x - kSize.y / 2) / kStripes;
    MeshBuilder arm = VehicleParts::Upright();
    for (int i = 0; i < kStripes; ++i)
        arm.Use(i % 2 == 0 ? kWarningRed : kSignWhite)
            .Box({-(i + 0.5f) * kStripe, 0, 0}, {kStripe, 0.1f, 0.12f}, {.underside = true});
    return arm.Build();
}

}  // namespace

// Half a turn in the plane of the board takes the pillar from +x to -x, and the arm then reaches
// the other way.
void BarrierModel::PutPillarOnLeft(bool left) const { body->GetNode().SetLocalEuler({0, 0, left ? 180 : 0}); }

void BarrierModel::Swing(bool closed) const {
    body->material.paint = closed ? kStop : kGo;
    // A toggle can come before the last swing is over; without this, two tweens would pull the arm
    // to different angles.
    Tween::KillAll(arm);
    Tween::LocalRotate(arm, {0, closed ? 0 : -kRaisedDegrees, 0}, kSwingSeconds).Ease(Ease::OutBack);
}

BarrierModel BuildBarrierModel(Node& gate) {
    static const MeshRef bodyMesh = BuildBody(), armMesh = BuildArm();
    Node& body = gate.AddChild("Model");
    Node& arm = body.AddChild("Arm");
    // Height above the board runs along -z in the node's space, hence the negative hinge height.
    arm.SetLocalPosition({kPillarX, 0, -kHingeHeight});
    arm.Add<MeshRenderer>(armMesh);
    return {&body.Add<MeshRenderer>(bodyMesh), &arm};
}

}  // namespace lanehop
