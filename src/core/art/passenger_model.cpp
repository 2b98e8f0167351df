/*
 * Builds a simple figure with an optional hat and moves it with short clips. On creation the
 * component puts the mesh on a child called Body and an animator on its own node; the clips find
 * the child by that name, so the two must agree. Meshes and clips are built once, on first use,
 * and shared by all figures, whereas each figure has its own material. The methods that change the
 * look use the pointers set in `OnCreated`, so they must not be called before it.
 */
#include "core/art/passenger_model.h"

#include "core/art/vehicle_parts.h"
#include "core/board/colors.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_builder.h"

namespace lanehop {

namespace {

constexpr Vec3 kHead{0, 0.355f, 0};
constexpr float kHeadRadius = 0.128f;

void AddHat(MeshBuilder& figure, int specialColor) {
    // Lies 0.079 above the middle of a head whose radius is 0.128, so the hats are sunk into the
    // head and leave no gap.
    const Vec3 crown = kHead + kUp * (kHeadRadius * 0.62f);
    if (specialColor == kVipColor) {
        figure.Use({Rgb(0x23252F)}).Cylinder(crown, 0.145f, 0.02f).Cylinder(crown + kUp * 0.07f, 0.09f, 0.14f);
        figure.Use({Rgb(0xD91933)}).Cylinder(crown + kUp * 0.03f, 0.094f, 0.04f);
    } else if (specialColor == kAmbulanceColor) {
        figure.Use({kWhite}).Cylinder(crown + kUp * 0.02f, 0.11f, 0.07f);
        figure.Use({Rgb(0xE5243B)});
        for (const Vec2 bar : {Vec2(0.15f, 0.05f), Vec2(0.05f, 0.15f)}) figure.Plate(crown + kUp * 0.058f, bar);
    } else if (specialColor == kFireTruckColor) {
        figure.Use({Rgb(0xFFD22E), Paint::None, 0.7f}).Dome(crown - kUp * 0.04f, {0.135f, 0.11f, 0.135f});
        figure.Cylinder(crown + Vec3(-0.015f, -0.04f, 0), 0.155f, 0.015f);
    }
}

MeshRef BuildFigure(int specialColor, VehicleParts::Detail detail) {
    const bool close = detail == VehicleParts::Detail::Close;
    MeshBuilder figure = VehicleParts::Upright();
    figure.Use({Rgb(0xF0F0F0), Paint::First, 0.4f, 0.35f})
        .Lathe(Vec3(0), {{0.075f, 0}, {0.108f, 0.08f}, {0.095f, 0.19f}, {0.05f, 0.26f}}, close ? 8 : 6);
    figure.Use({.paint = Paint::First, .gloss = 0.6f, .glow = 0.25f}).Sphere(kHead, kHeadRadius, close ? 10 : 7);
    figure.Mirrored(Axis::Z, [&] {
        figure.Use({.paint = Paint::First}).Ellipsoid({0.01f, 0.15f, 0.11f}, {0.04f, 0.07f, 0.04f}, close ? 5 : 4);
        // Turning the frame about the middle of the head carries its topmost point to the face, 72
        // degrees down and 22 to the side, so that the disc lies on the sphere.
        figure.Push(kHead, {0, -22, -72}).Use({Rgb(0x1B1F36)}).Disc(kUp * kHeadRadius, 0.019f, close ? 6 : 4).Pop();
    });
    AddHat(figure, specialColor);
    return figure.Shadow({0, 0.12f, 0}, Vec3(0.24f), 1).Build();
}

MeshRef BuildFigure(int specialColor) {
    using enum VehicleParts::Detail;
    return WithCoarser(BuildFigure(specialColor, Close), BuildFigure(specialColor, Board),
                       VehicleParts::kBoardDetailBelow);
}

const MeshRef& FigureMesh(int specialColor) {
    static const MeshRef meshes[] = {BuildFigure(0), BuildFigure(kVipColor), BuildFigure(kAmbulanceColor),
                                     BuildFigure(kFireTruckColor)};
    // The index is the negated colour, so the order of the array must follow the constants, and
    // `kFireTruckColor` must be the lowest. Any other colour, such as 0 or a positive one, gives
    // the plain figure.
    return meshes[specialColor < 0 && specialColor >= kFireTruckColor ? -specialColor : 0];
}

/// Hops that high, tilting first to one side and then to the other.
Clip Waddle(std::string name, float seconds, float height, float degrees) {
    const Vec3 ground(0), air{0, 0, -height}, tilt{degrees, 0, 0};
    // A run of 0.36 s is in the air at 0.09 and 0.27 and on the ground at 0, 0.18 and 0.36. The
    // tilt passes through zero at 0.18, and the last keys equal the first, so a loop joins without
    // a jump.
    const float step = seconds / 4;
    return Clip(std::move(name), seconds)
        .Position("Body", {{0, ground},
                           {step, air, Ease::OutQuad},
                           {2 * step, ground, Ease::InQuad},
                           {3 * step, air, Ease::OutQuad},
                           {seconds, ground, Ease::InQuad}})
        .Rotation("Body", {{0, Vec3(0)}, {step, tilt}, {3 * step, -tilt}, {seconds, Vec3(0)}});
}

/// Crouches, then draws itself up tall.
Clip Spring(std::string name, float seconds) {
    // Height is along z. What it loses the width gains, so the bulk hardly changes: 1.12 * 1.12 *
    // 0.82 is 1.03, and 0.92 * 0.92 * 1.18 is 1.00.
    return Clip(std::move(name), seconds)
        .Stretch("Body", {{0, Vec3(1)},
                          {seconds * 0.25f, {1.12f, 1.12f, 0.82f}},
                          {seconds * 0.65f, {0.92f, 0.92f, 1.18f}},
                          {seconds, Vec3(1)}});
}

/// Null for the still poses.
std::shared_ptr<const Clip> ClipOf(PassengerAnimation animation) {
    using enum PassengerAnimation;
    const auto share = [](Clip clip) { return std::make_shared<const Clip>(std::move(clip)); };
    static const OrderedMap<PassengerAnimation, std::shared_ptr<const Clip>> clips{
        {Run, share(Waddle("run", 0.36f, 0.05f, 8).Looping())},
        {Skip, share(Waddle("skip", 0.48f, 0.1f, 4).Looping())},
        {Jump, share(Spring("jump", 0.2f).Position("Body", {{0, Vec3(0)}, {0.1f, {0, 0, -0.25f}}, {0.2f, Vec3(0)}}))},
        {LookAround, share(Clip("look", 1.6f).RotationZ("Body", {{0, 0}, {0.4f, 50}, {1.1f, -50}, {1.6f, 0}}))},
        {Stretch, share(Spring("stretch", 1))},
        {Wave, share(Waddle("wave", 1, 0, 14))},
        {Bounce, share(Waddle("bounce", 0.7f, 0.09f, 0))},
    };
    const auto* clip = clips.Find(animation);
    return clip ? *clip : nullptr;
}

}  // namespace

void PassengerModel::OnCreated() {
    body_ = &GetNode().AddChild("Body").Add<MeshRenderer>(FigureMesh(specialColor_), OriginMaterial());
    animator_ = &GetNode().Add<Animator>();
}

void PassengerModel::SetMaterial(const Material& material) { body_->material = material; }

Material PassengerModel::OriginMaterial() const {
    if (specialColor_ == kVipColor) return {.paint = Rgb(0xF5B81C)};
    return {.paint = specialColor_ == kFireTruckColor ? Rgb(0xF0452B) : kWhite};
}

float PassengerModel::Play(PassengerAnimation animation) {
    // Set before the early return below, since sitting has no clip; any later pose turns the
    // shadow on again.
    body_->castsShadow = animation != PassengerAnimation::Sit;
    const auto clip = ClipOf(animation);
    if (!clip) {
        animator_->Stop();
        return 0;
    }
    animator_->Add(clip).Play(clip->Name());
    // For a looping gait this is one cycle: 0.36 s for a run.
    return clip->Length();
}

void PassengerModel::SetAnimated(bool animated) { animator_->SetEnabled(animated); }

}  // namespace lanehop
