/*
 * Builds the helicopter's meshes, colours and spins them whenever the node is enabled, and flies a
 * whole trip as one coroutine. FlyTo strings together level flights by WaitForDubinPathMove and
 * vertical tweens: to the vehicle, up with it as a child node, to its lot, down, and away. The two
 * callbacks tell the owner when the vehicle is in the air and when the trip is over, so they must
 * be set before the flight starts.
 */
#include "mechanics/boosters/vip/behavior_helicopter.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "mechanics/boosters/take_vehicle.h"
#include "player/player_hooks.h"
#include "toolkit/extensions/math/dubins_paths.h"

namespace lanehop {
namespace {

constexpr float kSpeed = 6.5f;
constexpr float kHoverHeight = 1, kCruiseHeight = 3, kClimbSeconds = 0.3f;
constexpr float kLotHeading = -17;
constexpr Surface kMetal{Rgb(0x39405A)};

MeshRef BuildBody() {
    MeshBuilder body;
    body.Use({.paint = Paint::First, .gloss = 0.7f}).Ellipsoid({0.05f, 0.15f, 0}, {0.56f, 0.34f, 0.36f}, 14);
    body.Capsule({-0.3f, 0.22f, 0}, {-1.05f, 0.3f, 0}, 0.085f);
    body.Use({Rgb(0xBDEBFF), Paint::None, 1}).Ellipsoid({0.3f, 0.24f, 0}, {0.3f, 0.22f, 0.27f}, 12);
    body.Use({.paint = Paint::Second}).Box({-1, 0.32f, 0}, {0.16f, 0.04f, 0.5f}, {.bevel = 0.02f});
    body.Box({-1.06f, 0.44f, 0}, {0.16f, 0.28f, 0.05f}, {.topShift = {-0.06f, 0}});
    body.Use(kMetal).Rod({0, 0.4f, 0}, {0, 0.62f, 0}, 0.05f).Mirrored(Axis::Z, [&] {
        body.Capsule({-0.35f, -0.28f, 0.36f}, {0.5f, -0.28f, 0.36f}, 0.035f, 6);
        for (const float x : {-0.15f, 0.25f}) body.Rod({x, -0.05f, 0.2f}, {x, -0.28f, 0.36f}, 0.025f);
    });
    return body.Shadow({-0.1f, 0, 0}, {1.4f, 0.3f, 0.7f}, 1).Build();
}

// The second blade lies 0.004 higher, so that the two do not share a plane where they cross.
MeshRef BuildRotor() {
    MeshBuilder rotor;
    rotor.Use({kWhite}).Plate({}, {2, 0.13f}, 0.06f).Plate(kUp * 0.004f, {0.13f, 2}, 0.06f);
    return rotor.Use({.paint = Paint::First}).Dome({}, Vec3(0.11f), 8).Build();
}

}  // namespace

void Behavior_Helicopter::OnCreated() {
    static const MeshRef body = BuildBody(), rotor = BuildRotor();
    body_ = &GetNode().Add<MeshRenderer>(body);
    GetNode()
        .AddChild("Rotor")
        .Add<MeshRenderer>(rotor, Material{Rgb(0xFFD22E)})
        .GetNode()
        .SetLocalPosition(kUp * 0.62f);
}

void Behavior_Helicopter::OnEnabled() {
    // Asked on each enabling, since a pooled helicopter may return after the player's status has
    // changed.
    const bool super = PlayerHooks::Instance().isSuperVIP();
    body_->material = super ? Material{Rgb(0xFFC61F), Rgb(0x8A38E0)} : Material{Rgb(0xEE3440), Rgb(0xFFD22E)};
    Tween::LocalRotate(GetNode().Find("Rotor"), {0, 360, 0}, 0.28f, RotateMode::Beyond360)
        .Relative()
        .Ease(Ease::Linear)
        .Loops(Tween::kForever);
}

Routine Behavior_Helicopter::FlyTo(Behavior_Bus& bus, Vec3 startPosition, Vec3 endPosition) {
    Node &self = GetNode(), &vehicle = bus.GetNode();
    self.SetPosition(startPosition);
    self.SetLocalEuler({0, 180, 0});
    co_await WaitForDubinPathMove(vehicle.Position(), glm::degrees(std::atan2(vehicle.Right().x, vehicle.Right().z)));
    co_await Tween::MoveY(self, kHoverHeight, kClimbSeconds);
    // With its box on, the vehicle would go on blocking others while it hangs in the air.
    bus.SetBox(false);
    vehicle.SetParent(self);
    co_await Tween::MoveY(self, kCruiseHeight, kClimbSeconds).Ease(Ease::InOutSine);

    bus.ReloadBlocked();
    callbackWhenGetCar();
    co_await WaitForDubinPathMove(bus.ParkingLot->GetNode().Position(), kLotHeading);
    co_await Tween::MoveY(self, kHoverHeight, kClimbSeconds);
    // Handed to the lot before the climb, which would otherwise take the child node up again.
    SetDownInLot(bus);
    co_await Tween::MoveY(self, endPosition.y, kClimbSeconds).Ease(Ease::InOutSine);

    co_await WaitForDubinPathMove(endPosition, 0);
    callbackWhenFinish();
    Pool::Despawn(self);
}

Routine Behavior_Helicopter::WaitForDubinPathMove(Vec3 goal, float goalHeading) {
    Node& self = GetNode();
    goal.y = self.Position().y;
    // A setting shared by all users of DubinsMath, so it is set again before each search.
    Pathfinding::DubinsMath::turningRadius = 1;
    const auto paths = Pathfinding::DubinsPaths().GetAllDubinsPaths(
        self.Position(), std::atan2(self.Right().x, self.Right().z), goal, glm::radians(goalHeading));
    std::vector<Vec3> points = paths.empty() ? std::vector<Vec3>() : paths.front().pathCoordinates;
    // Ends the flight exactly on the goal, and is the whole route when no curve was found.
    points.push_back(goal);

    // Headings count from +z but the nose is +x, hence the 270: a way along +x gives 90 + 270 =
    // 360, no turn. The last points are left out, so with 10 points the last turn is at point 6.
    const auto faceAhead = [&self, points](int reached) {
        if (reached + 3 >= std::ssize(points)) return;
        const Vec3 way = points[reached + 1] - points[reached];
        self.SetLocalEuler({0, glm::degrees(std::atan2(way.x, way.z)) + 270, 0});
    };
    co_await Tween::Path(self, points, kSpeed).SpeedBased().Ease(Ease::InOutSine).OnWaypoint(Bind(faceAhead));
}

}  // namespace lanehop
