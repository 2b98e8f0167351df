#include "core/art/garage_model.h"

#include "core/art/number_badge.h"
#include "core/art/vehicle_parts.h"

namespace lanehop {
namespace {

constexpr Vec3 kSize = Board::kGarageSize;
constexpr float kWallHeight = 0.56f;
/// The front leans back this far, so that the door shows from above whichever way the garage faces.
constexpr float kRake = 0.26f;
constexpr Vec3 kDoorTop{kSize.x / 2 - kRake, kWallHeight, 0};
constexpr Vec3 kDoorDrop{kRake, -kWallHeight, 0};

/// A piece of the leaning front, between two fractions of the way down from the door's top.
void AddFrontPanel(MeshBuilder& mesh, Vec3 top, float from, float to, float proud) {
    const Vec3 half = kForward * (kSize.y / 2 - 0.08f);
    const Vec3 high = top + kDoorDrop * from + kRight * proud, low = top + kDoorDrop * to + kRight * proud;
    mesh.Quad(low - half, high - half, high + half, low + half);
}

MeshRef BuildShed() {
    MeshBuilder shed = VehicleParts::Upright();
    shed.Use({Rgb(0xF6EBD6), Paint::None, 0.2f, 0.4f})
        .Box({0, kWallHeight / 2, 0}, {kSize.x, kWallHeight, kSize.y - 0.04f},
             {.cornerRadius = 0.04f, .topScale = {1 - kRake / kSize.x, 1}, .topShift = {-kRake / 2, 0}});
    shed.Use({Rgb(0x1B1F36)});
    AddFrontPanel(shed, kDoorTop, 0, 1, 0.004f);

    const float roofLength = kSize.x - kRake + 0.04f;
    const Vec3 roof{-kRake / 2, (kWallHeight + kSize.z) / 2, 0};
    shed.Use({Rgb(0x999999), Paint::First})
        .Box({roof.x, kWallHeight, 0}, {roofLength, 0.06f, kSize.y}, {.cornerRadius = 0.08f});
    shed.Use(VehicleParts::kBodywork)
        .Box(roof, {roofLength - 0.03f, kSize.z - kWallHeight, kSize.y - 0.03f}, {.bevel = 0.07f, .steps = 2});
    shed.Use({kWhite, Paint::None, 0, 1})
        .Polygon({0.05f, kSize.z + 0.004f, 0},
                 {{0.13f, 0}, {0.02f, 0.17f}, {-0.04f, 0.17f}, {0.05f, 0}, {-0.04f, -0.17f}, {0.02f, -0.17f}});
    return shed.Shadow({0, 0.28f, 0}, {kSize.x, 0.56f, kSize.y}, 0.2f).Build();
}

/// Hangs from its origin, so that scaling it down rolls it up.
MeshRef BuildShutter() {
    constexpr int kSlats = 5;
    MeshBuilder shutter = VehicleParts::Upright();
    for (int i = 0; i < kSlats; ++i) {
        shutter.Use({i == kSlats - 1 ? Rgb(0xFFC61F) : Rgb(0xD5DCEA), Paint::None, 0.2f, 0.5f});
        AddFrontPanel(shutter, Vec3(0), static_cast<float>(i) / kSlats, (i + 0.88f) / kSlats, 0.012f);
    }
    return shutter.Build();
}

Clip Roll(std::string name, float from, float to) {
    constexpr float kSeconds = 0.3f;
    return Clip(std::move(name), kSeconds).Stretch("Door", {{0, {from, 1, from}}, {kSeconds, {to, 1, to}}});
}

}  // namespace

GarageModel BuildGarageModel(Node& garage) {
    constexpr float kRolledUp = 0.1f;
    static const MeshRef shed = BuildShed(), shutter = BuildShutter();

    GarageModel model{.emptyMaterial = {.paint = Rgb(0x9AA3B8)}};
    Node& body = garage.AddChild("Model");
    model.renderer = &body.Add<MeshRenderer>(shed);
    body.AddChild("Door").Add<MeshRenderer>(shutter).GetNode().SetLocalPosition({kDoorTop.x, 0, -kDoorTop.y});
    model.door = &body.Add<Animator>();
    model.door->Add(Roll(GarageModel::kOpenClip, 1, kRolledUp)).Add(Roll(GarageModel::kCloseClip, kRolledUp, 1));

    model.counter = &garage.AddChild("Counter");
    model.counter->SetLocalPosition({-0.24f, 0, -kSize.z - 0.02f});
    model.amount = &AddNumberBadge(*model.counter, 0.416f, 76);
    return model;
}

}  // namespace lanehop
