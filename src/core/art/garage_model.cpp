#include "core/art/garage_model.h"

#include "core/art/number_badge.h"
#include "core/art/props.h"
#include "core/art/vehicle_parts.h"

namespace lanehop {
namespace {

constexpr Vec3 kSize = Board::kGarageSize;
constexpr float kWallHeight = 0.42f;
/// The door leans back this far, so that the camera, which looks down the board, sees it even from behind.
constexpr float kRake = 0.6f;
constexpr Vec3 kDoorTop{kSize.x / 2 - kRake, kWallHeight, 0};
constexpr Vec3 kDoorDrop{kRake, -kWallHeight, 0};
/// The walls stand this far out at either side of the door.
constexpr float kJamb = 0.07f;
constexpr float kRoofOverhang = 0.035f;

constexpr Surface kWalls = Props::Plaster(Rgb(0xF6EBD6));
constexpr Color kOpening = Rgb(0x1B1F36);
constexpr Color kSlat = Rgb(0xDCE2EE), kSlatShade = Rgb(0xAEB8CE);

/// A piece of the leaning door, between two fractions of the way down from its top, `inset` in from the jambs and
/// standing `proud` out of the wall.
void AddDoorPanel(MeshBuilder& mesh, Vec3 top, float from, float to, float proud, float inset = 0) {
    const Vec3 half = kForward * (kSize.y / 2 - kJamb - inset),
               out = glm::normalize(Vec3(kWallHeight, kRake, 0)) * proud;
    const Vec3 high = top + kDoorDrop * from + out, low = top + kDoorDrop * to + out;
    mesh.Quad(low - half, high - half, high + half, low + half);
}

void AddBody(MeshBuilder& shed) {
    shed.Use(kWalls).Box({0, kWallHeight / 2, 0}, {kSize.x, kWallHeight, kSize.y},
                         {.cornerRadius = 0.05f, .topScale = {1 - kRake / kSize.x, 1}, .topShift = {-kRake / 2, 0}});
    // The dark doorway that the shutter rolls away from.
    shed.Use({kOpening});
    AddDoorPanel(shed, kDoorTop, 0, 1, 0.003f, -0.02f);
    // A little window in the back and in each side.
    shed.Push({-kSize.x / 2, 0, 0}, {0, 90, 0});
    Props::Opening(shed, {0, 0.25f, -0.004f}, {0.3f, 0.14f}, Rgb(0x9ADBFF));
    shed.Pop();
    shed.Mirrored(Axis::Z, [&] {
        Props::Opening(shed, {-0.22f, 0.25f, -kSize.y / 2 - 0.004f}, {0.26f, 0.14f}, Rgb(0x9ADBFF));
    });
}

/// Gabled, in the colour of the next vehicle, over eaves of a darker shade. Its ridge points the way out.
void AddRoof(MeshBuilder& shed) {
    constexpr float kBack = -kSize.x / 2 - kRoofOverhang, kFront = kDoorTop.x + 0.02f;
    constexpr float kLength = kFront - kBack, kMiddle = (kFront + kBack) / 2, kWidth = kSize.y + 2 * kRoofOverhang;
    constexpr float kEaves = 0.05f, kTop = kSize.z - 0.03f;
    shed.Use({Rgb(0x9A9A9A), Paint::First, 0.4f})
        .Box({kMiddle, kWallHeight + kEaves / 2, 0}, {kLength, kEaves, kWidth}, {.cornerRadius = 0.05f});
    shed.Use(VehicleParts::kBodywork)
        .Box({kMiddle, (kWallHeight + kEaves + kTop) / 2, 0},
             {kLength - 0.02f, kTop - kWallHeight - kEaves, kWidth - 0.02f},
             {.bevel = 0.03f, .topScale = {0.97f, 0.08f}});
    shed.Use({Rgb(0xC8C8C8), Paint::First, 0.6f}).Capsule({kBack + 0.04f, kTop, 0}, {kFront - 0.04f, kTop, 0}, 0.028f);
    // The drum that the shutter rolls up into, under the roof's front edge.
    shed.Use({Rgb(0x5A6685), Paint::None, 0.6f})
        .Rod(kDoorTop + Vec3(0.01f, 0.025f, -kSize.y / 2 + kJamb), kDoorTop + Vec3(0.01f, 0.025f, kSize.y / 2 - kJamb),
             0.05f, 8);
}

MeshRef BuildShed() {
    MeshBuilder shed = VehicleParts::Upright();
    AddBody(shed);
    AddRoof(shed);
    // Hazard stripes on the floor in front of the door, where vehicles come out.
    constexpr int kStripes = 7;
    constexpr float kStripe = (kSize.y - 2 * kJamb) / kStripes;
    for (int i = 0; i < kStripes; ++i)
        shed.Use({i % 2 ? Rgb(0x2B3150) : Rgb(0xFFC61F), Paint::None, 0.3f})
            .Plate({kSize.x / 2 + 0.045f, 0.004f, (i - (kStripes - 1) / 2.f) * kStripe}, {0.07f, kStripe});
    return shed.Shadow({0, 0.25f, 0}, {kSize.x, 0.5f, kSize.y}, 0.2f).Build();
}

/// Hangs from its origin, so that scaling it down rolls it up.
MeshRef BuildShutter() {
    constexpr int kSlats = 6;
    MeshBuilder shutter = VehicleParts::Upright();
    for (int i = 0; i < kSlats; ++i) {
        const float from = static_cast<float>(i) / kSlats, to = (i + 1.f) / kSlats;
        const bool last = i == kSlats - 1;
        // Each slat is a lit face over a shaded groove.
        shutter.Use({kSlatShade, Paint::None, 0.3f, 0.4f});
        AddDoorPanel(shutter, Vec3(0), from, to, 0.006f);
        shutter.Use({kSlat, Paint::None, 0.5f, 0.5f});
        AddDoorPanel(shutter, Vec3(0), from, to - (last ? 0 : 0.3f) / kSlats, 0.01f);
    }
    // The handle.
    shutter.Use({Rgb(0x2B3150), Paint::None, 0.6f});
    AddDoorPanel(shutter, Vec3(0), 0.92f, 0.96f, 0.014f, 0.17f);
    return shutter.Build();
}

Clip Roll(std::string name, float from, float to) {
    constexpr float kSeconds = 0.3f;
    return Clip(std::move(name), kSeconds).Stretch("Door", {{0, {from, 1, from}}, {kSeconds, {to, 1, to}}});
}

}  // namespace

GarageModel BuildGarageModel(Node& garage) {
    constexpr float kRolledUp = 0.1f;
    constexpr float kBadgeDiameter = 0.42f;
    static const MeshRef shed = BuildShed(), shutter = BuildShutter();

    GarageModel model{.emptyMaterial = {.paint = Rgb(0x9AA3B8)}};
    Node& body = garage.AddChild("Model");
    model.renderer = &body.Add<MeshRenderer>(shed);
    body.AddChild("Door").Add<MeshRenderer>(shutter).GetNode().SetLocalPosition({kDoorTop.x, 0, -kDoorTop.y});
    model.door = &body.Add<Animator>();
    model.door->Add(Roll(GarageModel::kOpenClip, 1, kRolledUp)).Add(Roll(GarageModel::kCloseClip, kRolledUp, 1));

    // The badge stands on the back of the roof, clear of the door.
    model.counter = &garage.AddChild("Counter");
    model.counter->SetLocalPosition({-0.36f, 0, -kSize.z + 0.06f});
    model.amount = &AddNumberBadge(*model.counter, kBadgeDiameter, 80);
    return model;
}

}  // namespace lanehop
