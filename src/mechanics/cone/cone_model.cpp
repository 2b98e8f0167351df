/*
 * Makes the prefab of a striped cone with a turn counter, all cones sharing one mesh that is built
 * on first use.
 */
#include "mechanics/cone/cone_model.h"

#include "core/art/vehicle_parts.h"
#include "mechanics/obstacle/surfaces.h"
#include "mechanics/obstacle/turn_counter.h"

namespace lanehop {
namespace {

using namespace Obstacle;

MeshRef BuildCone() {
    constexpr int kBands = 5;
    constexpr float kHeight = 0.85f, kFoot = 0.06f;
    // Radius and height at the lower edge of a band, from (0.21, 0.06) for band 0 to (0.045, 0.85)
    // at the top, where band is 5.
    const auto profile = [](int band) {
        const float part = static_cast<float>(band) / kBands;
        return Vec2(std::lerp(0.21f, 0.045f, part), std::lerp(kFoot, kHeight, part));
    };
    MeshBuilder cone = VehicleParts::Upright();
    cone.Use(kDarkIron).Box({0, kFoot / 2, 0}, {0.48f, kFoot, 0.48f}, {.bevel = 0.02f, .cornerRadius = 0.09f});
    // Neighbouring bands share a profile point, so no gap shows. Bands 0, 2 and 4 are orange, and
    // so is the dome on top.
    for (int i = 0; i < kBands; ++i)
        cone.Use(i % 2 == 0 ? kWarningOrange : kSignWhite).Lathe(Vec3(0), {profile(i), profile(i + 1)}, 14);
    return cone.Dome({0, kHeight, 0}, Vec3(profile(kBands).x)).Shadow({0, 0.2f, 0}, Vec3(0.4f), 1).Build();
}

}  // namespace

Prefab TrafficConePrefab() {
    return {"TrafficCone", [](Node& lot) -> Node& {
                static const MeshRef mesh = BuildCone();
                Node& cone = lot.AddChild("TrafficCone");
                cone.AddChild("Model").Add<MeshRenderer>(mesh).GetNode().SetLocalPosition({-0.03f, 0.15f, 0});
                TurnCounter::AddTo(cone, {0.1f, -0.3f, -0.1f}, 0.42f);
                return cone;
            }};
}

}  // namespace lanehop
