/*
 * Draws the bars of a convoy as a single mesh, from where its vehicles stand at the time of the
 * call. Points are worked out in the world and brought into the first vehicle's frame, so the mesh
 * fits when it hangs on that vehicle and does not follow the others if they shift on their own.
 */
#include "mechanics/convoy/coupling_model.h"

#include "core/board/dimensions.h"
#include "core/vehicle/behavior_bus.h"
#include "mechanics/obstacle/surfaces.h"

namespace lanehop {
namespace {

using namespace Obstacle;

/// The point on the rim of a vehicle's roof that faces its neighbour, in the world.
Vec3 Hitch(const Behavior_Bus& bus, const Behavior_Bus& neighbour) {
    constexpr Vec2 kInset{0.13f, 0.07f};
    const Vec3 size = Board::VehicleSize(bus.Data.weight);
    const Vec2 rim = Vec2(size) / 2.f - kInset;
    // Clamping the neighbour's position to the inset roof gives the rim point. With a rim of 0.37
    // by 0.93, a neighbour at (2, 0.4) gives (0.37, 0.4).
    const Vec2 towards(bus.GetNode().ToLocal(neighbour.GetNode().Position()));
    return bus.GetNode().ToWorld({glm::clamp(towards, -rim, rim), -size.z});
}

}  // namespace

MeshRef BuildCouplings(std::span<Behavior_Bus* const> buses) {
    constexpr int kStripes = 5;
    MeshBuilder mesh;
    // Everything added below is in world coordinates. There must be at least one vehicle, since
    // `front` of an empty span is undefined.
    mesh.Push(glm::inverse(buses.front()->GetNode().WorldMatrix()));
    for (std::size_t i = 1; i < buses.size(); ++i) {
        const Vec3 from = Hitch(*buses[i - 1], *buses[i]), to = Hitch(*buses[i], *buses[i - 1]);
        const auto along = [&](float stripes) { return glm::mix(from, to, stripes / kStripes); };
        // An odd number of stripes makes both ends of the bar yellow.
        for (int stripe = 0; stripe < kStripes; ++stripe)
            mesh.Use(stripe % 2 == 0 ? kWarningYellow : kDarkIron).Rod(along(stripe), along(stripe + 1), 0.065f, 8);
        for (const Vec3 end : {from, to}) {
            mesh.Use(kDarkIron).Cylinder(end - kUp * 0.02f, 0.085f, 0.18f, {.bevel = 0.02f});
            mesh.Use(kWarningYellow).Dome(end + kUp * 0.07f, {0.05f, 0.03f, 0.05f}, 6);
        }
    }
    return mesh.Build();
}

}  // namespace lanehop
