#include "core/art/vehicle_model.h"

#include "core/art/vehicle_parts.h"

namespace lanehop {

namespace VehicleParts {
namespace {

/// A plain design whose roof has something more on it.
Design DesignWith(int seats, Cabin cabin, Seating seating, std::invocable<MeshBuilder&> auto trim) {
    const Vec3 size = Board::VehicleSize(seats);
    cabin.height = size.z;
    Design design = PlainDesign(OrdinaryShape(seats), size, cabin, seating);
    MeshBuilder top = Upright(design.shape.closed);
    trim(top);
    const MeshRef trimmed = top.Build();
    const auto with = [&](const Mesh& cabin) { return MeshBuilder().Append(cabin).Append(*trimmed).Build(); };
    design.top = WithCoarser(with(*design.top), with(*design.top->coarser), design.top->coarserBelow);
    return design;
}

/// A bubble of a cabin between a bonnet and a boot.
Design Car() {
    return DesignWith(kCarSeats, {.back = -0.34f, .front = 0.24f, .backRake = 0.05f, .frontRake = 0.09f},
                      {kCarSeats, -0.29f, 0.15f}, [](MeshBuilder&) {});
}

/// A snub nose, a long raked windscreen, a square back and wing mirrors.
Design Van() {
    return DesignWith(kVanSeats,
                      {.back = -0.48f, .front = 0.37f, .backRake = 0.01f, .frontRake = 0.14f, .sideWindows = 3},
                      {kVanSeats, -0.41f, 0.27f}, [](MeshBuilder& top) {
                          top.Use(kChrome).Mirrored(Axis::Z, [&] {
                              top.Box({0.27f, kDeckHeight + 0.04f, 0.225f}, {0.035f, 0.05f, 0.05f});
                          });
                      });
}

/// Roof from end to end, a row of windows over a white stripe, and a vent at the back.
Design Bus() {
    return DesignWith(
        kBusSeats, {.back = -0.58f, .front = 0.57f, .backRake = 0.01f, .frontRake = 0.07f, .sideWindows = 5},
        {kBusSeats, -0.53f, 0.47f}, [](MeshBuilder& top) {
            const float roof = Board::VehicleSize(kBusSeats).z;
            top.Use(kBodywork).Box({-0.005f, kDeckHeight + 0.04f, 0}, {1.16f, 0.12f, 0.44f}, {.cornerRadius = 0.07f});
            top.Use({Rgb(0xB8B8B8), Paint::First});
            for (const float x : {-0.5f, -0.45f}) top.Plate({x, roof + 0.003f, 0}, {0.025f, 0.22f});
        });
}

}  // namespace

const Design& OrdinaryDesign(int seats) {
    static const Design car = Car(), van = Van(), bus = Bus();
    return seats <= kCarSeats ? car : seats <= kVanSeats ? van : bus;
}

}  // namespace VehicleParts

VehicleModel BuildVehicleModel(Node& vehicle, int seats) {
    return VehicleParts::Assemble(vehicle, VehicleParts::OrdinaryDesign(seats));
}

}  // namespace lanehop
