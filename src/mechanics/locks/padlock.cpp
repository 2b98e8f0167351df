/*
 * Builds the meshes of frames, padlocks and keys in code, and plays the clips of a lock.
 * Padlock::OnCreated sets up the nodes Frame and Lock/Case/Shackle; the clips find them by these
 * paths, so names and clips have to change together. The derived locks run it first and then hang
 * a key target or a counter on the lock. Close makes a lock ready for use, and after an Open it
 * takes another Close before it can open again.
 */
#include "mechanics/locks/padlock.h"

#include "core/art/vehicle_parts.h"
#include "mechanics/obstacle/surfaces.h"

namespace lanehop {
namespace {

using namespace Obstacle;
using VehicleParts::Upright;

// White with Paint::First, so one mesh serves all pair colours: the colour comes from the
// renderer's material.
constexpr Surface kEnamel{kWhite, Paint::First, 0.7f, 0.3f};
constexpr Color kPairColors[] = {Rgb(0xFFC61F), Rgb(0x2FD5FF), Rgb(0xFF5FB0), Rgb(0x9BEA2E), Rgb(0xB583FF)};

/// Two hoops over the vehicle, joined along its roof.
MeshRef BuildFrame(int seats) {
    const Vec3 size = Board::VehicleSize(seats);
    const float top = size.z + 0.03f, hoop = size.x * 0.32f;
    MeshBuilder frame = Upright();
    frame.Use(kSteel).Box({0, top, 0}, {2 * hoop, 0.04f, 0.08f});
    frame.Mirrored(Axis::X, [&] {
        frame.Use(kSteel).Box({hoop, top, 0}, {0.08f, 0.06f, size.y + 0.04f}, {.bevel = 0.02f});
        frame.Mirrored(Axis::Z, [&] {
            // Centred at half its own height, a leg reaches from 0 to top + 0.04, just above the
            // hoop, which ends at top + 0.03.
            frame.Use(kDarkIron).Box({hoop, top / 2 + 0.02f, size.y / 2}, {0.1f, top + 0.04f, 0.06f});
        });
    });
    return frame.Build();
}

/// The lock lies on its back, with its shackle towards the top of the screen.
MeshRef BuildCase() {
    MeshBuilder lock = Upright();
    // Larger than the enamel by 0.05 both ways, which leaves a dark rim of 0.025 all round.
    lock.Use(kDarkIron).Box({0, -0.03f, -0.06f}, {0.45f, 0.08f, 0.38f}, {.cornerRadius = 0.1f, .steps = 2});
    lock.Use(kEnamel).Box({0, 0.02f, -0.06f}, {0.4f, 0.1f, 0.33f}, {.bevel = 0.03f, .cornerRadius = 0.08f, .steps = 2});
    lock.Use(kDarkIron).Disc({0, 0.074f, -0.02f}, 0.055f).Plate({0, 0.074f, -0.1f}, {0.05f, 0.12f});
    return lock.Build();
}

MeshRef BuildShackle() {
    MeshBuilder shackle = Upright();
    shackle.Use(kDarkIron).Torus({0, -0.04f, 0.13f}, 0.125f, 0.056f, 8, 6, 180);
    return shackle.Use(VehicleParts::kChrome).Torus({0, 0, 0.12f}, 0.125f, 0.04f, 8, 6, 180).Build();
}

MeshRef BuildKey() {
    MeshBuilder key;
    // Once in dark and a little fatter, as an outline, and once in its colour on top.
    for (const auto& [surface, y, fat] : {std::tuple(kDarkIron, -0.04f, 0.025f), {kEnamel, 0.f, 0.f}}) {
        key.Use(surface).Torus({0, y, 0.2f}, 0.12f, 0.05f + fat, 12);
        // Box sizes are full widths, so `fat` counts twice here and once in the ring's radius. The
        // shaft runs from z -0.36 to 0.1 and so ends inside the ring's band.
        key.Box({0, y, -0.13f}, {0.09f + 2 * fat, 0.08f, 0.46f + 2 * fat}, {.underside = true});
        for (const float z : {-0.32f, -0.19f})
            key.Box({0.09f, y, z}, {0.13f + 2 * fat, 0.08f, 0.075f + 2 * fat}, {.underside = true});
    }
    return key.Build();
}

Clip ShakeClip() {
    return Clip("Shake", 0.7f)
        .Offset("Lock", {{0, Vec3(0)}, {0.2f, {0, 0, -0.1f}}, {0.5f, {0, 0, -0.1f}}, {0.7f, Vec3(0)}})
        .RotationZ("Lock/Case", {{0, 0}, {0.08f, 18}, {0.2f, -16}, {0.32f, 11}, {0.42f, -6}, {0.5f, 0}})
        .RotationZ("Frame", {{0, 0}, {0.1f, -4}, {0.25f, 4}, {0.4f, -2}, {0.5f, 0}});
}

/// One second long; it is played at the speed that fits. The frame springs off; the lock shrinks away, or stays open.
Clip OpenClip(bool lockStays) {
    // Key times are shares of the opening: at 0.6 seconds the shackle starts to lift after 0.12
    // and is up after 0.27. The frame vanishes by being flattened to zero along z.
    Clip open =
        Clip("Open", 1)
            .Offset("Lock/Case/Shackle", {{0.2f, Vec3(0)}, {0.45f, {0, 0.1f, 0}, Ease::OutBack}})
            .Stretch("Frame", {{0.2f, Vec3(1)}, {0.6f, {1.1f, 1.5f, 1.1f}}, {1, {1.1f, 1.7f, 0}, Ease::InQuad}});
    if (!lockStays) open.Scale("Lock", {{0.5f, 1}, {1, 0, Ease::InBack}});
    return open;
}

}  // namespace

float LockHeight(int seats) { return seats <= kCarSeats ? 0.55f : seats <= kVanSeats ? 0.7f : 0.85f; }

void Padlock::OnCreated() {
    // Built when the first lock is created, then shared by all later ones.
    static const MeshRef car = BuildFrame(kCarSeats), van = BuildFrame(kVanSeats), bus = BuildFrame(kBusSeats);
    static const MeshRef lockCase = BuildCase(), shackle = BuildShackle();

    GetNode().AddChild("Frame").Add<MeshRenderer>(seats_ <= kCarSeats ? car : seats_ <= kVanSeats ? van : bus);
    lock_ = &GetNode().AddChild("Lock");
    // Up is -z here, hence the minus.
    lock_->SetLocalPosition({0, 0, -LockHeight(seats_)});
    lock_->AddChild("Case").Add<MeshRenderer>(lockCase).GetNode().AddChild("Shackle").Add<MeshRenderer>(shackle);
    animator_ = &GetNode().Add<Animator>().Add(ShakeClip()).Add(OpenClip(lockStays_));
}

void Padlock::Close(Color color) {
    open_ = false;
    // Open leaves the animator at its own speed. Without this reset, a lock that is used again
    // would rattle at that pace.
    animator_->Stop();
    animator_->SetSpeed(1);
    // A world rotation, so it doesn't matter which way the vehicle points.
    lock_->SetRotation(FromEuler(Board::kFrameEuler));
    // The Lock node has no renderer itself; the first one below it is that of the Case.
    lock_->GetInChildren<MeshRenderer>()->material.paint = color;
}

void Padlock::Shake() {
    // While it opens, the rattle plays over the opening.
    animator_->Play("Shake", {.layer = open_ ? 1 : 0});
}

void Padlock::Open(float seconds) {
    // A second call while it is open changes nothing, so the clip doesn't start over.
    if (std::exchange(open_, true)) return;
    // The clip lasts one second, so 0.2 seconds needs speed 5.
    animator_->SetSpeed(1 / seconds);
    animator_->Play("Open");
}

// The size is part of the name because OnCreated picks the frame by it: a lock made for one size
// doesn't fit another.
Prefab Behavior_LockKey::PrefabFor(int seats) {
    return Prefab::Of<Behavior_LockKey>(fmt::format("KeyLock{}", seats), seats);
}

Prefab Behavior_LockKey::KeyPrefab() {
    static const MeshRef key = BuildKey();
    return Prefab::Of<MeshRenderer>("Key", key);
}

Color Behavior_LockKey::PairColor(int index) { return kPairColors[index % std::size(kPairColors)]; }

void Behavior_LockKey::OnCreated() {
    Padlock::OnCreated();
    jinKey = &Lock().AddChild("Keyhole");
    jinKey->SetLocalPosition({0, -0.04f, -0.2f});
    // Cancels the turn that Close gives the lock.
    jinKey->SetLocalEuler(-Board::kFrameEuler);
}

Prefab Behavior_LockNumber::PrefabFor(int seats) {
    return Prefab::Of<Behavior_LockNumber>(fmt::format("NumberLock{}", seats), seats);
}

void Behavior_LockNumber::OnCreated() {
    Padlock::OnCreated();
    // Hangs on the Case, so the number swings with it in a rattle and shrinks with the lock on
    // opening.
    textAmount = &TurnCounter::AddTo(*Lock().Find("Case"), {0, -0.06f, -0.07f}, 0.33f);
}

}  // namespace lanehop
