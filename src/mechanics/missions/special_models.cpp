/*
 * Makes the meshes of the special vehicles by merging extra shapes into the body and top of a
 * plain design, and moving its arrow where the roof is taken up. Finished designs are kept for the
 * whole run, and a vehicle's prefab carries a pointer to one, assembled on the node when asked. In
 * the meshes x runs along the vehicle, y is height and z goes across, so a VehicleSize's z turns
 * up as a y.
 */
#include "mechanics/missions/special_models.h"

#include "core/art/vehicle_parts.h"
#include "core/passengers/behavior_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "engine/particles/particle_emitter.h"

namespace lanehop {
namespace {

using namespace VehicleParts;

constexpr Surface kEnamel{Rgb(0xFBFCFF), Paint::None, 0.55f};
constexpr Surface kSignalRed{Rgb(0xF0281E), Paint::None, 0.55f};
constexpr Surface kReflector{Rgb(0xFFE23C), Paint::None, 0.3f, 0.6f};
constexpr Surface kGoldPlate{Rgb(0xF5B81E), Paint::None, 1};
constexpr Surface kLacquer{Rgb(0x2A1E3C), Paint::None, 0.8f};
constexpr Surface kBlueLamp{Rgb(0x2FA8FF), Paint::None, 0.9f, 0.8f};
constexpr Surface kRedLamp{Rgb(0xFF4A4A), Paint::None, 0.9f, 0.8f};

/// `mesh` with more on it.
MeshRef Trimmed(const MeshRef& mesh, const Design& design, std::invocable<MeshBuilder&> auto trim) {
    MeshBuilder extra = Upright(design.shape.closed);
    trim(extra);
    // Builds a new mesh and only reads the old one, which is why callers can pass a design's own
    // body or top and assign the result back to it.
    return MeshBuilder().Append(*mesh).Append(*extra.Build()).Build();
}

/// Moves the arrow to where the roof has room for it.
void PlaceArrow(Design& design, Vec3 center, float length) {
    MeshBuilder arrow = Upright(design.shape.closed);
    AddArrow(arrow, center, length);
    design.arrow = arrow.Build();
}

void AddLightBar(MeshBuilder& mesh, Vec3 foot) {
    // With lamps 0.17 wide centred 0.09 to either side, a gap of 0.01 stays between blue and red.
    // Adding 0.035, half their height, makes them stand on `foot`.
    for (const auto& [lamp, z] : {std::pair(kBlueLamp, 0.09f), {kRedLamp, -0.09f}})
        mesh.Use(lamp).Box(foot + Vec3(0, 0.035f, z), {0.09f, 0.07f, 0.17f}, {.bevel = 0.03f});
}

void AddStripe(MeshBuilder& mesh, const Surface& surface, float length) {
    mesh.Use(surface).Box({0, 0.17f, 0}, {length - 0.2f, 0.045f, Board::kVehicleWidth - 0.02f});
}

/// A white van with a green cross.
Design Ambulance() {
    constexpr Vec3 kSize = Board::VehicleSize(kVanSeats);
    constexpr Surface kFirstAid{Rgb(0x14B866), Paint::None, 0.4f};
    Design design =
        PlainDesign(*ShapeOf(kAmbulanceColor, kVanSeats), kSize,
                    {.back = -0.48f, .front = 0.42f, .height = kSize.z, .backRake = 0.01f, .frontRake = 0.11f},
                    {kVanSeats, -0.41f, 0.27f}, kEnamel);
    design.body = Trimmed(design.body, design, [&](MeshBuilder& body) { AddStripe(body, kSignalRed, kSize.x); });
    design.top = Trimmed(design.top, design, [&](MeshBuilder& top) {
        top.Use(kEnamel).Box({-0.2f, 0.33f, 0}, {0.58f, 0.2f, 0.44f}, {.cornerRadius = 0.05f});
        top.Use(kFirstAid);
        // The same two bars make the cross on the roof and, smaller, the one on each side, where a
        // box 0.45 wide pokes 0.005 out of either face of the 0.44 wide one above.
        for (const Vec2 bar : {Vec2(0.26f, 0.09f), Vec2(0.09f, 0.26f)}) {
            top.Plate({-0.3f, kSize.z + 0.004f, 0}, bar);
            top.Box({-0.2f, 0.33f, 0}, {bar.x * 0.6f, bar.y * 0.6f, 0.45f});
        }
        // From -0.145 to 0.215 along the roof, this plate fits between the cross, which ends at
        // -0.17, and the lamps, which begin at 0.225. The arrow goes on it.
        top.Use(kSignalRed).Plate({0.035f, kSize.z + 0.002f, 0}, {0.36f, 0.33f}, 0.04f);
        AddLightBar(top, {0.27f, kSize.z - 0.02f, 0});
    });
    PlaceArrow(design, {0.035f, kSize.z + 0.002f, 0}, 0.3f);
    return design;
}

/// A cab ahead of a row of lockers, with a ladder on them.
Design FireTruck() {
    constexpr Vec3 kSize = Board::VehicleSize(kBusSeats);
    // Has to match the locker box below, whose top is at 0.36 + 0.28 / 2 = 0.5, or the ladder
    // floats or sinks.
    constexpr float kLockerTop = 0.5f;
    Design design =
        PlainDesign(*ShapeOf(kFireTruckColor, kBusSeats), kSize,
                    {.back = 0.04f, .front = 0.58f, .height = kSize.z, .backRake = 0.01f, .frontRake = 0.05f},
                    {kBusSeats, -0.53f, 0.47f}, kSignalRed);
    design.body = Trimmed(design.body, design, [&](MeshBuilder& body) { AddStripe(body, kReflector, kSize.x); });
    design.top = Trimmed(design.top, design, [&](MeshBuilder& top) {
        top.Use(kSignalRed).Box({-0.28f, 0.36f, 0}, {0.6f, 0.28f, 0.44f}, {.bevel = 0.03f});
        top.Use(kChrome);
        for (const float x : {-0.46f, -0.28f, -0.1f}) top.Box({x, 0.35f, 0}, {0.14f, 0.17f, 0.45f});
        top.Use(kReflector);
        for (const float z : {-0.11f, 0.11f}) top.Box({-0.29f, kLockerTop + 0.05f, z}, {0.62f, 0.06f, 0.045f});
        // Rungs fall at -0.54, -0.415, -0.29, -0.165 and -0.04; the next would be 0.085, past the
        // bound. At 0.2 across they end inside the rails.
        for (float x = -0.54f; x < 0; x += 0.125f) top.Box({x, kLockerTop + 0.05f, 0}, {0.04f, 0.03f, 0.2f});
        AddLightBar(top, {0.5f, kSize.z - 0.02f, 0});
    });
    PlaceArrow(design, {0.255f, kSize.z, 0}, 0.33f);
    return design;
}

/// Gold under a lacquered roof, with a crown on the bonnet.
Design Limousine(int seats) {
    const Vec3 size = Board::VehicleSize(seats);
    // Measuring from the nose and tail lets one recipe fit all three lengths: a length of 1.2
    // would put the cabin between -0.57 and 0.4.
    const float nose = size.x / 2;
    const Cabin cabin{
        .back = 0.03f - nose, .front = nose - 0.2f, .height = size.z, .backRake = 0.04f, .frontRake = 0.06f};
    Design design =
        PlainDesign(*ShapeOf(kVipColor, seats), size, cabin, {seats, 0.09f - nose, nose - 0.27f}, kGoldPlate);
    design.body = Trimmed(design.body, design, [&](MeshBuilder& body) {
        AddStripe(body, kLacquer, size.x);
        const Outline crown{{-0.06f, -0.1f}, {0.08f, -0.14f}, {0.01f, -0.05f}, {0.1f, 0},
                            {0.01f, 0.05f},  {0.08f, 0.14f},  {-0.06f, 0.1f}};
        body.Use(kLacquer).Extrude({nose - 0.125f, kDeckHeight, 0}, crown, 0.02f);
    });
    design.top = Trimmed(design.top, design, [&](MeshBuilder& top) {
        top.Use(kLacquer).Plate({cabin.RoofCenter(), size.z + 0.002f, 0}, {cabin.RoofLength() - 0.04f, 0.31f}, 0.06f);
    });
    return design;
}

const Design& DesignOf(int color, int seats) {
    static const Design ambulance = Ambulance(), fireTruck = FireTruck();
    static const Design limousines[] = {Limousine(kCarSeats), Limousine(kVanSeats), Limousine(kBusSeats)};
    // Two comparisons add up to an index: 0 up to kCarSeats, 1 up to kVanSeats, 2 above. The other
    // specials have one size, so `seats` plays no part for them.
    if (color == kVipColor) return limousines[(seats > kCarSeats) + (seats > kVanSeats)];
    return color == kAmbulanceColor ? ambulance : fireTruck;
}

void AddVipTrail(Node& vehicle) {
    Node& trail = vehicle.AddChild(std::string(kVipTrailName));
    trail.SetLocalPosition({0, 0, -0.5f});
    trail
        .Add<ParticleEmitter>(ParticleEffect{.sprites = {Sprite("particles/sparkle")},
                                             .colors = {kWhite, Rgb(0xFFE04A)},
                                             .loop = true,
                                             .rate = 5,
                                             .box = {0.8f, 0.5f, 0.1f},
                                             .speed = 0.1f,
                                             .life = {0.5f, 0.9f},
                                             .size = {0.18f, 0.3f},
                                             .sizeOverLife = {0, 1, 0}})
        .playOnEnable = true;
}

}  // namespace

Prefab BusSpecialPrefab(int color, int seats) {
    const Design* design = &DesignOf(color, seats);
    // Taken from the design and not from the argument, so that name, size and model agree: an
    // ambulance asked for with another seat count still comes out as a van.
    const int modelSeats = design->seating.seats;
    // Captures copies, as the builder can run after this function has returned; the pointer stays
    // good because the designs are statics.
    const Behavior_Bus::ModelBuilder model = [=](Node& vehicle) {
        if (color == kVipColor && modelSeats == kCarSeats) AddVipTrail(vehicle);
        return Assemble(vehicle, *design);
    };
    return Prefab::Of<Behavior_Bus>(fmt::format("BusSpecial{}-{}", color, modelSeats), Board::VehicleSize(modelSeats),
                                    model);
}

Prefab PassengerSpecialPrefab(int color) {
    return Prefab::Of<Behavior_Passenger>(fmt::format("PassengerSpecial{}", color), color);
}

}  // namespace lanehop
