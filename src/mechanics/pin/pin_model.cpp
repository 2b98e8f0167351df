/*
 * Builds a pin's two meshes around x = 0 for a given length, with the ring at the positive end.
 * Lay makes both anew and undoes what a pull did to the moving node, so a pooled pin can be used
 * again.
 */
#include "mechanics/pin/pin_model.h"

#include "core/art/vehicle_parts.h"
#include "mechanics/obstacle/surfaces.h"
#include "toolkit/extensions/transform_extension.h"

namespace lanehop {
namespace {

using namespace Obstacle;

constexpr float kAxisHeight = 0.12f;
constexpr float kRingRadius = 0.11f, kRingTube = 0.04f, kRodRadius = 0.05f;
// From the pin's end to the far centre line of the ring's tube: 2 * 0.11 + 0.04 = 0.26. The rod's
// axis stops there, inside the tube, so no gap shows.
constexpr float kRingSpan = 2 * kRingRadius + kRingTube;

MeshRef BuildPin(float half) {
    MeshBuilder pin = VehicleParts::Upright();
    pin.Use(kWarningYellow)
        .Capsule({kRodRadius - half, kAxisHeight, 0}, {half - kRingSpan, kAxisHeight, 0}, kRodRadius);
    pin.Use(kWarningRed).Torus({half - kRingRadius - kRingTube, kAxisHeight, 0}, kRingRadius, kRingTube);
    return pin.Shadow({0, kAxisHeight, 0}, {2 * half, 2 * kRodRadius, 2 * kRodRadius}).Build();
}

MeshRef BuildEyelets(float half) {
    MeshBuilder eyelets = VehicleParts::Upright();
    // The second eyelet reaches from 0.38 to 0.30 short of the end, just touching the ring.
    for (const float x : {0.14f - half, half - kRingSpan - 0.08f})
        eyelets.Use(kDarkIron).Box({x, 0.1f, 0}, {0.08f, 0.2f, 0.2f}, {.bevel = 0.03f});
    return eyelets.Build();
}

}  // namespace

void PinModel::Lay(float length) const {
    ResetTransform(*pin);
    pin->Get<MeshRenderer>()->mesh = BuildPin(length / 2);
    pin->Get<MeshRenderer>()->castsShadow = true;
    fixed->Get<MeshRenderer>()->mesh = BuildEyelets(length / 2);
}

PinModel BuildPinModel(Node& parent) {
    return {&parent.AddChild("Pin").Add<MeshRenderer>().GetNode(),
            &parent.AddChild("Eyelets").Add<MeshRenderer>().GetNode()};
}

}  // namespace lanehop
