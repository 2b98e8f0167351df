/*
 * Builds the scene behind the home display: a tilted camera that carries the sky and the logo, a
 * landscape square to it, and a street turned by kYaw. The landscape is one mesh and the town
 * another, while the vehicles are nodes of their own. The Add functions for the town write in turn
 * to one MeshBuilder, whose material and stack of frames carry over from call to call, so a Push
 * needs its Pop and the order of Use matters. Build returns the street's node, so that what is
 * added to it shares the street's turn.
 */
#include "home/street/street.h"

#include <algorithm>

#include "core/art/props.h"
#include "core/art/vehicle_parts.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "toolkit/kit/idle.h"

namespace lanehop::Street {
namespace {

using namespace Props;

constexpr float kPitch = 34, kYaw = -13;
constexpr float kCanvasUnits = 100;  // to a unit of the street
constexpr Vec3 kLookAt{0.2f, 0, 0.9f};
constexpr float kReach = 24;  // beyond every screen's edge
constexpr float kHorizonZ = 10.5f;
constexpr float kPropScale = 2.3f;
constexpr float kFarKerbZ = -2.85f, kNearKerbZ = -7.15f, kShopsZ = 2.2f;

constexpr Color kGrass = Rgb(0x8EDB63), kPaving = Rgb(0xF6E7CB), kAsphalt = Rgb(0x69738F), kKerb = Rgb(0xF7F9FF);
constexpr Color kSkyTop = Rgb(0x2E9BF5), kSkyLow = Rgb(0xC6EEFF);

/// Hangs the game's name a fixed way below the top of the screen, under the home's bar, and shrinks it where the
/// screen is short (a 9:16 or 3:4 canvas is 1920 high, a 9:19.5 one 2340).
class LogoFit : public Component {
    static constexpr float kTop = 390, kHeight = 360;  // below the canvas's top, clear of the bar that hangs at 200
    static constexpr float kShortCanvas = 1920, kTallCanvas = 2340, kSmallest = 0.75f;

    void OnCreated() override { OnUpdate(); }
    void OnUpdate() override {
        const float height = ui::CanvasSize().y;
        const float room = std::clamp((height - kShortCanvas) / (kTallCanvas - kShortCanvas), 0.f, 1.f);
        const float scale = kSmallest + (1 - kSmallest) * room;
        // The top edge stays 390 below the canvas's top whatever the scale: at 1920 the scale is
        // 0.75 and y is 960 - 390 - 135 = 435; at 2340 the scale is 1 and y is 1170 - 390 - 180 =
        // 600.
        static_cast<ui::Node&>(GetNode()).Scaled(scale).At(0, height / 2 - kTop - kHeight / 2 * scale);
    }
};

/// Keeps the street at the canvas's scale, so that it lies alike behind the display on every screen.
class CanvasFit : public Component {
    void OnCreated() override { OnUpdate(); }
    // Half the canvas's height in street units: 1920 gives 9.6. The Camera must be on the node
    // before this component, since OnCreated comes here too.
    void OnUpdate() override { GetNode().Get<Camera>()->orthographicSize = ui::CanvasSize().y / 2 / kCanvasUnits; }
};

// Sets a prop on the ground, with at.y as its z. The prop draws in the pushed frame and must leave
// the stack as it found it, for the Pop here takes off one frame.
template <class Prop, class... Args>
void Put(MeshBuilder& mesh, Vec2 at, float scale, Prop prop, Args... args) {
    prop(mesh.Push({at.x, 0.03f, at.y}, Vec3(0), Vec3(kPropScale * scale)), args...);
    mesh.Pop();
}

/// A band right across the view.
void Band(MeshBuilder& mesh, Color color, float nearZ, float farZ, float height) {
    // The depth is farZ - nearZ, so nearZ must be the lower: the asphalt, from -7.15 to -2.85, is
    // 4.3 deep about z = -5.
    mesh.Use({color}).Plate({0, height, (nearZ + farZ) / 2}, {2 * kReach, farZ - nearZ});
}

// Flat layers are told apart by small steps in height, from 0.01 for the paving to 0.035 for the
// stop's outline, so that overlapping ones do not flicker. Plates with no Use before them take the
// colour of the last Band.
void AddRoad(MeshBuilder& mesh) {
    constexpr float kMiddle = (kFarKerbZ + kNearKerbZ) / 2;
    Band(mesh, kPaving, kNearKerbZ - 1.1f, kShopsZ + 0.6f, 0.01f);
    for (float z = kFarKerbZ + 1.1f; z < kShopsZ; z += 1.1f) Band(mesh, kPaving.Shaded(0.95f), z, z + 0.05f, 0.015f);
    for (float x = -11; x < 11; x += 1.1f)
        mesh.Plate({x, 0.015f, (kFarKerbZ + kShopsZ) / 2}, {0.04f, kShopsZ - kFarKerbZ});
    Band(mesh, kAsphalt, kNearKerbZ, kFarKerbZ, 0.02f);
    Band(mesh, kAsphalt.Shaded(0.85f), kFarKerbZ - 0.22f, kFarKerbZ, 0.025f);
    for (const float z : {kFarKerbZ, kNearKerbZ}) Band(mesh, kKerb, z - 0.1f, z + 0.12f, 0.03f);

    // The dashes break off between x = -7.5 and -1.9 to leave room for the crossing's five stripes
    // at -4.4.
    for (float x = -1.4f; x < 12; x += 2) mesh.Plate({x, 0.03f, kMiddle}, {1, 0.14f}, 0.06f);
    for (float x = -8; x > -12; x -= 2) mesh.Plate({x, 0.03f, kMiddle}, {1, 0.14f}, 0.06f);
    for (int stripe = -2; stripe <= 2; ++stripe)
        mesh.Plate({-4.4f, 0.03f, kMiddle + stripe * 0.76f}, {1.9f, 0.42f}, 0.08f);
    // Centred on x = 0.6, where HomeAnimation brings its bus to a stop, so the two must change
    // together.
    mesh.Use({kSun}).Border({0.6f, 0.035f, kStopLaneZ + 0.1f}, RoundedRectOutline({5.2f, 1.3f}, 0.25f, 3), 0.1f);
}

/// A bench for three under a striped canopy, and the stop's sign.
void AddStop(MeshBuilder& mesh) {
    constexpr Vec3 kBack{0.5f, 0, -0.7f};
    // The bench is centred on x = 0.5, the middle of HomeAnimation's three bench seats at -0.5,
    // 0.5 and 1.5.
    Bench(mesh.Push({0.5f, 0.03f, -1.15f}, Vec3(0), {5.3f, 2.5f, 3}));
    mesh.Pop().Push(kBack);
    mesh.Use(Plaster(Rgb(0xBDEBFF))).Box({0, 1.25f, 0.05f}, {3.5f, 1.7f, 0.04f});
    mesh.Use(Plaster(kSky)).Mirrored(Axis::X, [&] { mesh.Rod({1.8f, 0, 0}, {1.8f, 2.3f, 0}, 0.08f); });
    mesh.Use({kCoral}).Box({0, 2.4f, 0.15f}, {4, 0.16f, 0.5f}, {.bevel = 0.06f});
    Awning(mesh.Push({0, 2.42f, -0.1f}, Vec3(0), Vec3(2.4f)), Vec3(0), 1.66f, kCoral);
    mesh.Pop().Shadow({0, 0.3f, -0.1f}, {3.8f, 0.6f, 0.9f}).Pop();

    mesh.Push({3.7f, 0, -2.3f}).Use({kSlate}).Rod({}, kUp * 2.f, 0.06f).Shadow(kUp * 0.2f, Vec3(0.4f), 1);
    // Plates and discs lie flat, so this frame tips them up towards the camera; small steps along
    // its own up keep the sign's layers in order.
    mesh.Push({0, 2.2f, -0.1f}, {-75, 0, 0}).Use(Plaster(kWhite)).Disc({}, 0.58f, 20);
    mesh.Use(Plaster(Rgb(0x0D64F2))).Disc(kUp * 0.01f, 0.49f, 20);
    mesh.Use(Plaster(kWhite)).Plate({0, 0.02f, 0.03f}, {0.66f, 0.38f}, 0.08f);
    mesh.Mirrored(Axis::X, [&] { mesh.Disc({0.18f, 0.02f, -0.19f}, 0.085f); });
    mesh.Use(Plaster(Rgb(0x0D64F2)));
    for (const float x : {-0.19f, 0.f, 0.19f}) mesh.Plate({x, 0.03f, 0.09f}, Vec2(0.14f));
    mesh.Pop().Pop();
}

void AddShops(MeshBuilder& mesh) {
    constexpr struct {
        decltype(&Block) build;
        float x;
        Vec3 size;
        Colors colors;
    } kRow[] = {
        {Block, -9.6f, {1.3f, 1.5f, 0.9f}, {kTeal, kSlate, kSun}},
        {House, -6.5f, {1.2f, 0.8f, 0.9f}, {kIvory, kSky, kCoral}},
        {Block, -3.4f, {1.3f, 1.55f, 0.9f}, {kRose, kLilac, kTeal}},
        {House, -0.3f, {1.2f, 0.95f, 0.9f}, {kSun, kCoral, kSky}},
        {Block, 2.7f, {1.2f, 1.2f, 0.9f}, {kSky, kTeal, kSun}},
        {Block, 5.7f, {1.25f, 1.6f, 0.9f}, {kLilac, kRose, kCoral}},
        {House, 8.8f, {1.2f, 0.8f, 0.9f}, {kIvory, kCoral, kTeal}},
    };
    for (const auto& shop : kRow) Put(mesh, {shop.x, kShopsZ}, 1, shop.build, shop.size, shop.colors);
    for (const float x : {-4.4f, 5.2f, -8.2f, 8.4f}) Put(mesh, {x, 0.1f}, 1.15f, Tree, x < 0 ? kLeaf : kRose);
    for (const float x : {-3.1f, 6.4f, -7.f}) Put(mesh, {x, -2.3f}, 1.15f, Lamp);
    Put(mesh, {3.5f, 0.6f}, 1, Balloons);
}

/// Between the road and the camera; a tall screen shows all of it.
void AddPark(MeshBuilder& mesh) {
    constexpr Color kFlowers[] = {kRose, kSun, kWhite};
    constexpr float kBayZ = -10.1f;
    mesh.Use({kKerb}).Plate({-1.9f, 0.014f, kBayZ + 0.1f}, {10.4f, 4.3f}, 0.5f);
    mesh.Use({kAsphalt}).Plate({-1.9f, 0.02f, kBayZ + 0.1f}, {10, 3.9f}, 0.35f);
    mesh.Use({kKerb});
    // Lines at -4.9, -2.9, -0.9 and 1.1 fall midway between the five vehicles of ParkVehicles,
    // which stand from -5.9 to 2.1.
    for (float x = -4.9f; x < 2; x += 2) mesh.Plate({x, 0.03f, kBayZ}, {0.1f, 3.2f});
    for (int i = 0; i < 12; ++i) Put(mesh, {-12 + i * 1.7f, -13.1f}, 0.9f, Bush, kFlowers[i % 3]);
    for (const Vec2 at : {Vec2(4.6f, -10.4f), Vec2(-8.6f, -10), Vec2(-8.4f, -16), Vec2(1.4f, -18.5f), Vec2(6.4f, -12)})
        Put(mesh, at, 1.15f, Tree, kLeaf);
    Put(mesh, {-3.8f, -20.5f}, 1.3f, Pond);
}

/// Square to the camera, unlike the town, so that the horizon is level.
MeshRef BuildLandscape() {
    MeshBuilder mesh;
    Band(mesh, kGrass, -kReach - 6, kHorizonZ, 0);
    for (const Vec3 hill : {Vec3(-6.5f, 2, 4.6f), Vec3(0.2f, 1.2f, 4), Vec3(6.4f, 2.2f, 4.8f)})
        mesh.Use({Rgb(0x7CCF6E), Paint::None, 0, 0.5f}).Dome({hill.x, 0, kHorizonZ}, {hill.z, hill.y, 1.6f}, 28);
    for (int i = 0; i < 12; ++i) {
        const Vec2 at{-8 + i * 1.5f, 7.6f + (i % 3) * 0.5f};
        i % 3 == 1 ? Put(mesh, at, 0.8f, Pine, false) : Put(mesh, at, 0.85f, Tree, kLeaf.Shaded(i % 2 ? 0.9f : 1));
    }
    return mesh.Build();
}

void ParkVehicles(Node& street) {
    constexpr struct {
        int seats;
        ColorEnum color;
        float x, yaw;
    } kParked[] = {{kCarSeats, ColorEnum::Red, -5.9f, -90},
                   {kVanSeats, ColorEnum::Yellow, -3.9f, 90},
                   {kCarSeats, ColorEnum::Blue, -1.9f, -90},
                   {kCarSeats, ColorEnum::Pink, 0.1f, 90},
                   {kVanSeats, ColorEnum::Green, 2.1f, -90}};
    for (const auto& parked : kParked) {
        Node& bay = street.AddChild("Parked");
        bay.SetLocalPosition({parked.x, 0.02f, -10.2f});
        bay.SetLocalEuler({0, parked.yaw, 0});
        AddVehicle(bay, parked.seats, kPalette[static_cast<int>(parked.color)], Roof::WithArrow);
    }
}

/// With the game's name afloat over the hills.
void AddSky(Node& camera) {
    ui::Node& sky = ui::AddWorldCanvas(camera, {.scale = 1 / kCanvasUnits, .billboard = false, .depthTest = true});
    // Far enough ahead of the camera to lie behind the landscape, with depthTest on so that the
    // hills cover it.
    sky.SetLocalPosition({0, 0, 40});
    // Reaches from y = 450 to 1350. The grass ends 9.6 beyond kLookAt, which at a pitch of 34
    // degrees is about 537 up the screen, so it hides the lower edge; a canvas of 2340 has its top
    // at 1170.
    ui::AddImage(sky, Sprite()).Size(2 * kReach * kCanvasUnits, 900).At(0, 900).Gradient(kSkyTop, kSkyLow);
    for (const Vec3 cloud : {Vec3(-430, 800, 0.9f), Vec3(440, 880, 0.7f), Vec3(-120, 1120, 0.6f), Vec3(760, 760, 1)})
        kit::Bob(ui::AddImage(sky, "title/cloud").At(cloud).Scaled(cloud.z), 10, 4 + 3 * cloud.z);

    ui::Node& sign = ui::AddWorldCanvas(camera, {.scale = 1 / kCanvasUnits, .billboard = false});
    ui::Node& logo = ui::AddNode(sign, "Logo");
    logo.Add<LogoFit>();
    // Bob goes on the picture and not on logo, whose position LogoFit sets anew at each update.
    kit::Bob(ui::AddImage(logo, "title/logo").Size(560, 360).KeepAspect(), 8, 3.5f);
}

}  // namespace

Node& Build(Node& sceneRoot) {
    Node& eye = sceneRoot.AddChild("Camera");
    eye.SetLocalPosition(kLookAt);
    eye.SetLocalEuler({kPitch, 0, 0});
    eye.Add<Camera>().background = kSkyTop;
    eye.Add<CanvasFit>();
    AddSky(eye);

    // Static, so that both meshes are built on the first call and shared by later ones.
    static const MeshRef landscape = BuildLandscape();
    static const MeshRef town = [] {
        MeshBuilder mesh;
        for (const auto add : {AddRoad, AddStop, AddShops, AddPark}) add(mesh);
        return mesh.Build();
    }();
    sceneRoot.AddChild("Landscape").Add<MeshRenderer>(landscape);
    Node& street = sceneRoot.AddChild("Street");
    street.SetLocalEuler({0, kYaw, 0});
    street.Add<MeshRenderer>(town);
    ParkVehicles(street);
    return street;
}

Node& AddBoardFrame(Node& parent, float scale) {
    Node& frame = parent.AddChild("Model");
    frame.SetLocalEuler(Board::kFrameEuler);
    frame.SetLocalScale(scale);
    return frame;
}

// The roof decides which parts of the finished model are shown: Off hides the tops and the arrow,
// bares the interior and takes the scale for an open vehicle. Question is hidden in each case.
VehicleModel AddVehicle(Node& parent, int seats, Color paint, Roof roof) {
    constexpr float kScale = 3;
    const VehicleShape shape = OrdinaryShape(seats);
    VehicleModel model = BuildVehicleModel(AddBoardFrame(parent, kScale), seats);
    model.ModelCar->SetLocalScale(roof == Roof::Off ? shape.open : shape.closed);
    for (MeshRenderer* part : model.Painted) part->material.paint = paint;
    for (Node* top : model.CarTops) top->SetActive(roof != Roof::Off);
    for (Node* part : model.Interior) part->SetActive(roof == Roof::Off);
    model.Arrow->SetActive(roof == Roof::WithArrow);
    model.Question->SetActive(false);
    return model;
}

}  // namespace lanehop::Street
