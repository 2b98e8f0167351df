/*
 * Builds the racer body and the flashing light from meshes shared between vehicles. The body is
 * the ordinary design with extra trim merged into its top mesh; the light is a separate node with
 * its own animator, so it can be spawned onto a vehicle and taken off by itself.
 */
#include "mechanics/chaos/chaos_model.h"

#include "core/art/vehicle_parts.h"
#include "engine/anim/animator.h"
#include "mechanics/obstacle/surfaces.h"

namespace lanehop {
namespace {

using namespace Obstacle;
using namespace VehicleParts;

Design Racer(int seats) {
    constexpr int kChecks = 6;
    constexpr float kCheck = Board::kVehicleWidth / kChecks;
    const Vec3 size = Board::VehicleSize(seats);
    const float tail = -size.x / 2;

    Design design = OrdinaryDesign(seats);
    MeshBuilder trim = Upright(design.shape.closed);
    trim.Mirrored(Axis::Z, [&] {
        trim.Use(kDarkIron).Box({tail + 0.04f, (kDeckHeight + size.z) / 2, 0.15f},
                                {0.05f, size.z - kDeckHeight, 0.04f});
        trim.Use(kChrome).Rod({tail, 0.15f, 0.235f}, {0, 0.15f, 0.235f}, 0.035f);
    });
    // Checks are a sixth of the vehicle's width, and i - 2.5 centres the six of them. The rows lie
    // half a check behind and ahead of the tail, and row + i being even or odd alternates the
    // colours in both directions.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < kChecks; ++i)
            trim.Use((row + i) % 2 == 0 ? kSignWhite : kDarkIron)
                .Box({tail + (row - 0.5f) * kCheck, size.z + 0.02f, (i - (kChecks - 1) / 2.f) * kCheck},
                     {kCheck, 0.04f, kCheck});
    design.top = MeshBuilder().Append(*design.top).Append(*trim.Build()).Build();
    return design;
}

Node& BuildLight(Node& vehicle, int seats) {
    static const MeshRef base = Upright().Use(kDarkIron).Box({0, 0.02f, 0}, {0.14f, 0.06f, 0.4f}).Build();
    static const MeshRef lamp =
        Upright().Use({kWhite, Paint::First, 0.8f, 0.8f}).Dome({0, 0.04f, 0}, {0.075f, 0.1f, 0.095f}).Build();
    constexpr float kFlashSeconds = 0.5f, kFlare = 1.3f;

    const Vec3 size = Board::VehicleSize(seats);
    Node& light = vehicle.AddChild("ChaosLight").Add<MeshRenderer>(base).GetNode();
    light.SetLocalPosition({0.15f - size.x / 2, 0, -size.z});
    Clip flash("Flash", kFlashSeconds);
    const auto addLamp = [&](const char* name, float y, Color color, float from, float to) {
        light.AddChild(name).Add<MeshRenderer>(lamp, Material{.paint = color}).GetNode().SetLocalPosition({0, y, 0});
        // The lamps swell in turn: at 0.25 seconds red is at 1.3 and blue at 1. Start and end
        // sizes agree, so the loop has no jump.
        flash.Scale(name, {{0, from}, {kFlashSeconds / 2, to}, {kFlashSeconds, from}});
    };
    addLamp("Red", 0.1f, Rgb(0xFF3B47), 1, kFlare);
    addLamp("Blue", -0.1f, Rgb(0x3BB4FF), kFlare, 1);
    light.Add<Animator>().Add(flash.Looping()).Play("Flash");
    return light;
}

}  // namespace

VehicleModel BuildChaosModel(Node& vehicle, int seats) {
    static const Design car = Racer(kCarSeats), van = Racer(kVanSeats), bus = Racer(kBusSeats);
    return Assemble(vehicle, seats <= kCarSeats ? car : seats <= kVanSeats ? van : bus);
}

Prefab ChaosLightPrefab(int seats) {
    // The name holds the seats because the light's position depends on the vehicle's length and
    // height.
    return {fmt::format("ChaosLight{}", seats), [seats](Node& vehicle) -> Node& { return BuildLight(vehicle, seats); }};
}

}  // namespace lanehop
