#include "core/art/passenger_model.h"

#include "core/board/colors.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_builder.h"

namespace lanehop {

namespace {

const MeshRef& FigureMesh() {
    static const MeshRef mesh = MeshBuilder()
                                    .Push(Vec3(0), {-90, 0, 0})
                                    .Use({.paint = Paint::First, .gloss = 0.4f})
                                    .Capsule({0, 0.1f, 0}, {0, 0.2f, 0}, 0.1f)
                                    .Sphere({0, 0.39f, 0}, 0.125f)
                                    .Shadow({0, 0.1f, 0}, Vec3(0.2f), 1)
                                    .Build();
    return mesh;
}

const std::shared_ptr<const Clip>& Bob() {
    static const auto clip = std::make_shared<const Clip>(
        Clip("bob", 0.25f).Position("Body", {{0, Vec3(0)}, {0.125f, {0, 0, -0.06f}}, {0.25f, Vec3(0)}}));
    return clip;
}

}  // namespace

void PassengerModel::OnCreated() {
    body_ = &GetNode().AddChild("Body").Add<MeshRenderer>(FigureMesh(), OriginMaterial());
    animator_ = &GetNode().Add<Animator>().Add(Bob());
}

void PassengerModel::SetMaterial(const Material& material) { body_->material = material; }

Material PassengerModel::OriginMaterial() const {
    if (specialColor_ == kVipColor) return {.paint = Rgb(0xF5B81C)};
    return {.paint = specialColor_ == kFireTruckColor ? Rgb(0xF0452B) : kWhite};
}

float PassengerModel::Play(PassengerAnimation animation) {
    using enum PassengerAnimation;
    if (animation == Idle || animation == Sit) {
        animator_->Stop();
        return 0;
    }
    animator_->Play(Bob()->Name(), {.loop = animation == Run || animation == Skip});
    return Bob()->Length();
}

void PassengerModel::SetAnimated(bool animated) { animator_->SetEnabled(animated); }

}  // namespace lanehop
