/*
 * Turns the measures of a vehicle into meshes, and the meshes into nodes. PlainDesign runs the Add
 * functions, each in a fresh builder from Upright, and Assemble hangs the results under a vehicle,
 * only reading the design, so one design can serve many vehicles. The Add functions work at true
 * size with x ahead, y up and the ground at 0; Upright alone turns and scales that to the model's
 * frame. Assemble repeats the same conversion for the seat nodes, so the two must agree or
 * passengers would not sit on the drawn seats.
 */
#include "core/art/vehicle_parts.h"

#include "core/art/passenger_model.h"

namespace lanehop::VehicleParts {
namespace {

constexpr Surface kTyre{Rgb(0x23252F)};
constexpr Surface kHeadlight{Rgb(0xFFF8D0), Paint::None, 0, 1};
constexpr Surface kTailLight{Rgb(0xFF4040), Paint::None, 0, 0.8f};
constexpr Surface kMark{kWhite, Paint::None, 0, 1};
constexpr Surface kMarkEdge{Rgb(0x1B1F36), Paint::None, 0, 1};

constexpr float kBodyWidth = Board::kVehicleWidth - 0.03f;  // the wheels make up the rest
constexpr float kWheelRadius = 0.095f;
constexpr float kRoofThickness = 0.05f;
constexpr float kMarkEdgeWidth = 0.02f;
constexpr float kMarkLift = 0.004f;

Surface Darker(Surface surface, float factor) {
    surface.color = surface.color.Shaded(factor);
    return surface;
}

// The dark outline lies 0.004 above `center` and the white shape 0.008, so neither flickers
// against the roof or the other. `center` has to be on the surface itself.
void AddMark(MeshBuilder& mesh, Vec3 center, const Outline& outline) {
    mesh.Use(kMarkEdge).Polygon(center + kUp * kMarkLift, Grown(outline, kMarkEdgeWidth));
    mesh.Use(kMark).Polygon(center + kUp * (2 * kMarkLift), outline);
}

}  // namespace

// The push made last acts first: points are turned into the vehicle's frame, then divided by the
// scale along its axes. Both pushes stay open in the returned builder, so callers must pop only
// their own. No part of the scale may be zero.
MeshBuilder Upright(Vec3 closedScale) {
    MeshBuilder mesh;
    mesh.Push(Vec3(0), Vec3(0), 1.f / closedScale).Push(Vec3(0), -Board::kFrameEuler);
    return mesh;
}

void AddChassis(MeshBuilder& mesh, Vec3 size, const Surface& bodywork, Detail detail) {
    const bool close = detail == Detail::Close;
    const float nose = size.x / 2;
    mesh.Use(Darker(bodywork, 0.55f)).Box({0, 0.085f, 0}, {size.x, 0.08f, kBodyWidth + 0.01f}, {.cornerRadius = 0.09f});
    // The box is 0.12 high and ends exactly at kDeckHeight, where the cabin, the floor and the
    // seats begin.
    mesh.Use(bodywork).Box({0, kDeckHeight - 0.06f, 0}, {size.x - 0.02f, 0.12f, kBodyWidth},
                           {.bevel = 0.05f, .cornerRadius = 0.11f, .steps = close ? 2 : 1});
    mesh.Mirrored(Axis::Z, [&] {
        for (const float axle : {-nose + 0.19f, nose - 0.2f}) {
            // Turned so that the cylinder's axis points out of the side. The tyre is 0.07 thick,
            // so its outer face stands 0.005 beyond half the width, with the hub 0.003 further
            // out. The inner end is left out.
            mesh.Push({axle, kWheelRadius, size.y / 2 - 0.03f}, {90, 0, 0});
            mesh.Use(kTyre).Cylinder({}, kWheelRadius, 0.07f, {.sides = close ? 8 : 6, .underside = false});
            mesh.Use(kChrome).Disc({0, 0.038f, 0}, 0.048f, close ? 6 : 4).Pop();
        }
        mesh.Use(kHeadlight).Box({nose - 0.04f, 0.19f, 0.125f}, {0.07f, 0.07f, 0.09f}, {.topScale = {0.6f, 0.8f}});
        mesh.Use(kTailLight).Box({-nose + 0.025f, 0.18f, 0.125f}, {0.04f, 0.06f, 0.08f});
    });
    mesh.Shadow({0, size.z * 0.4f, 0}, {size.x, size.z * 0.8f, size.y});
}

void AddCabin(MeshBuilder& mesh, const Cabin& cabin, const Surface& bodywork, Detail detail) {
    constexpr float kFootWidth = kBodyWidth - 0.03f, kRoofWidth = kBodyWidth - 0.07f;
    const float length = cabin.front - cabin.back;
    const float center = (cabin.front + cabin.back) / 2;
    // The glass fills what is left between the deck and the underside of the roof, so the roof's
    // top comes out at cabin.height, where PlainDesign lays the marks.
    const float rise = cabin.height - kRoofThickness - kDeckHeight;
    const float middle = kDeckHeight + rise / 2;

    mesh.Use(kGlass).Box({center, middle, 0}, {length, rise, kFootWidth},
                         {.cornerRadius = 0.06f,
                          .topScale = {cabin.RoofLength() / length, (kRoofWidth - 0.02f) / kFootWidth},
                          .topShift = {cabin.RoofCenter() - center, 0}});
    mesh.Use(bodywork).Box({cabin.RoofCenter(), cabin.height - kRoofThickness / 2, 0},
                           {cabin.RoofLength() + 0.02f, kRoofThickness, kRoofWidth},
                           {.bevel = detail == Detail::Close ? 0.035f : 0, .cornerRadius = 0.07f});
    // Pillars, from the back corner to the front one.
    mesh.Mirrored(Axis::Z, [&] {
        constexpr float kHalfWidth = 0.02f, kInset = 0.055f;
        // There is one more pillar than windows, and at least one window is needed, as the count
        // is a divisor. The lean passes from the back rake to the front one: the van's first
        // pillar goes from -0.425 to -0.415, its last from 0.315 to 0.175.
        for (int i = 0; i <= cabin.sideWindows; ++i) {
            const float along = static_cast<float>(i) / cabin.sideWindows;
            const Vec3 foot{Lerp(cabin.back + kInset, cabin.front - kInset, along), kDeckHeight,
                            kFootWidth / 2 + 0.003f};
            const Vec3 head{foot.x + Lerp(cabin.backRake, -cabin.frontRake, along), kDeckHeight + rise,
                            kRoofWidth / 2 - 0.006f};
            const Vec3 half = kRight * kHalfWidth;
            mesh.Quad(foot + half, head + half, head - half, foot - half);
        }
    });
}

void AddArrow(MeshBuilder& mesh, Vec3 center, float length) {
    constexpr float kHead = 0.17f, kHeadHalfWidth = 0.125f, kShaftHalfWidth = 0.048f;
    // The head keeps its size and the shaft takes up the rest, so the length must be more than
    // 0.17 or the outline would cross itself.
    const float tip = length / 2, neck = tip - kHead;
    AddMark(mesh, center,
            {{tip, 0},
             {neck, kHeadHalfWidth},
             {neck, kShaftHalfWidth},
             {-tip, kShaftHalfWidth},
             {-tip, -kShaftHalfWidth},
             {neck, -kShaftHalfWidth},
             {neck, -kHeadHalfWidth}});
}

void AddQuestionMark(MeshBuilder& mesh, Vec3 center, float length) {
    // As read with the vehicle's nose up: (across, up), one unit tall.
    constexpr Vec2 kHook[] = {{-0.33f, 0.2f}, {-0.27f, 0.39f}, {-0.1f, 0.5f},  {0.12f, 0.5f},
                              {0.29f, 0.39f}, {0.34f, 0.2f},   {0.26f, 0.03f}, {0.1f, -0.08f},
                              {0.1f, -0.18f}, {-0.1f, -0.18f}, {-0.1f, 0.02f}, {0.1f, 0.15f},
                              {0.12f, 0.24f}, {0.05f, 0.31f},  {-0.07f, 0.3f}, {-0.13f, 0.2f}};
    const float height = std::min(length, 0.42f);
    Outline hook;
    // Up becomes x, towards the nose, and across becomes -z. The dot is a mark of its own, as an
    // outline is a single closed line.
    for (const Vec2 point : kHook) hook.push_back(Vec2(point.y, -point.x) * height);
    AddMark(mesh, center, hook);
    AddMark(mesh, center - kRight * (0.39f * height), CircleOutline(0.115f * height, 8));
}

Vec3 Seating::Place(int index) const {
    constexpr float kAisle = 0.105f;
    // Rounded up, so an odd last passenger has a row alone, on the +z side. Pairs fill from the
    // front: of six seats, index 3 is in the second of three rows, halfway between front and back,
    // at z = -0.105.
    const int rows = (seats + 1) / 2;
    return {Lerp(front, back, (index / 2 + 0.5f) / rows), kDeckHeight, index % 2 == 0 ? kAisle : -kAisle};
}

void AddInterior(MeshBuilder& mesh, const Seating& seating) {
    const float length = seating.front - seating.back;
    mesh.Use({Rgb(0x2E3450)})
        .Plate({seating.back + length / 2, kDeckHeight + 0.003f, 0}, {length + 0.02f, 0.38f}, 0.05f, 2);
    for (int i = 0; i < seating.seats; ++i) {
        const Vec3 place = seating.Place(i);
        mesh.Use({Rgb(0xFFF1D6)}).Plate(place + Vec3(0.01f, 0.02f, 0), {0.12f, 0.14f}, 0.035f, 2);
        mesh.Use({Rgb(0xE0C79A)}).Box(place + Vec3(-0.06f, 0.04f, 0), {0.035f, 0.08f, 0.14f});
    }
    mesh.Use({Rgb(0xA8E0FF), Paint::None, 0.9f})
        .Box({seating.front + 0.035f, kDeckHeight + 0.035f, 0}, {0.05f, 0.07f, 0.35f},
             {.topScale = {0.4f, 0.9f}, .topShift = {-0.015f, 0}});
}

Design PlainDesign(VehicleShape shape, Vec3 size, const Cabin& cabin, const Seating& seating, const Surface& bodywork) {
    const auto mesh = [&](auto add) {
        MeshBuilder builder = Upright(shape.closed);
        add(builder);
        return builder.Build();
    };
    const Vec3 roof{cabin.RoofCenter(), cabin.height, 0};
    // Short roofs leave a margin of 0.08, long ones let the mark grow more slowly than the roof;
    // the two meet at a length of about 0.51. A roof of 0.44 gives 0.36, one of 0.98 gives 0.641.
    const float markLength = std::min(cabin.RoofLength() - 0.08f, cabin.RoofLength() * 0.45f + 0.2f);
    return {.shape = shape,
            .seating = seating,
            .body = WithCoarser(mesh([&](MeshBuilder& m) { AddChassis(m, size, bodywork); }),
                                mesh([&](MeshBuilder& m) { AddChassis(m, size, bodywork, Detail::Board); }),
                                kBoardDetailBelow),
            .top = WithCoarser(mesh([&](MeshBuilder& m) { AddCabin(m, cabin, bodywork); }),
                               mesh([&](MeshBuilder& m) { AddCabin(m, cabin, bodywork, Detail::Board); }),
                               kBoardDetailBelow),
            .interior = mesh([&](MeshBuilder& m) { AddInterior(m, seating); }),
            .arrow = mesh([&](MeshBuilder& m) { AddArrow(m, roof, markLength); }),
            .question = mesh([&](MeshBuilder& m) { AddQuestionMark(m, roof, markLength); })};
}

VehicleModel Assemble(Node& vehicle, const Design& design) {
    Node& car = vehicle.AddChild("ModelCar");
    const auto part = [](Node& parent, std::string name, const MeshRef& mesh) {
        return &parent.AddChild(std::move(name)).Add<MeshRenderer>(mesh);
    };
    // The top must stay last in Painted, since the next line finds it by back().
    VehicleModel model{.ModelCar = &car, .Painted = {part(car, "Body", design.body), part(car, "Top", design.top)}};
    model.CarTops = {&model.Painted.back()->GetNode()};
    model.Interior = {&part(car, "Interior", design.interior)->GetNode()};
    // The marks lie on the roof, and go when it does.
    model.Arrow = &part(*model.CarTops.front(), "Arrow", design.arrow)->GetNode();
    // An empty node with the mark below it, so that the mark can be hidden while Question itself
    // stays active. Neither sign is switched off here.
    model.Question = &model.CarTops.front()->AddChild("Question");
    part(*model.Question, "Mark", design.question);

    const Quat toBoard = FromEuler(-Board::kFrameEuler);
    // The open scale is given along the vehicle's axes, but a seat's scale acts along its own
    // turned ones, so it is turned back first. abs drops the signs this brings: after a quarter
    // turn about z, (2, 3, 1) becomes (3, -2, 1), and the seat gets (1/3, 1/2, 1).
    const Vec3 undoOpenScale = 1.f / glm::abs(glm::inverse(Seat::FacingAhead()) * design.shape.open);
    for (int i = 0; i < design.seating.seats; ++i) {
        Node& seat = car.AddChild("Seat");
        // Positions are divided by the closed scale, as the meshes are, and not by the open one
        // that the seat's own scale cancels.
        seat.SetLocalPosition(toBoard * design.seating.Place(i) / design.shape.closed);
        seat.SetLocalRotation(Seat::FacingAhead());
        seat.SetLocalScale(undoOpenScale);
        model.listSeat.push_back(&seat);
    }
    return model;
}

}  // namespace lanehop::VehicleParts
