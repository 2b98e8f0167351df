#include "events/progress/lucky_wheel/prize_wheel.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "toolkit/extensions/math/random_extensions.h"

namespace lanehop {
namespace {

/// Of the disc's radius: where the prizes sit, and how far the pointer overlaps the rim.
constexpr float kContentRadius = 0.6f;
constexpr float kPointerSize = 0.2f;
/// The pointer ticks back as each peg passes under it.
constexpr float kTickDegrees = 14;

}  // namespace

void PrizeWheel::OnCreated() {
    ui::Node& node = static_cast<ui::Node&>(GetNode());
    const float size = size_;
    Size(size);
    disc_ = &ui::AddNode(node, "Disc").Stretch().GetNode();
    ui::AddImage(*disc_, "lucky_wheel/wheel").Stretch();
    const float step = 360.f / Count();
    for (int i = 0; i < Count(); ++i) {
        // Clockwise from the top, as the elements are laid out on the art.
        const float angle = glm::radians(step * i);
        const float radius = size / 2 * kContentRadius;
        ui::Node& content = ui::AddNode(*disc_, "Element" + std::to_string(i))
                                .Size(size * 0.24f)
                                .At(radius * std::sin(angle), radius * std::cos(angle))
                                .Turned(-step * i);
        contents_.push_back(&content);
    }
    ui::AddImage(node, "lucky_wheel/hub").Size(size * 0.2f);
    pointer_ = &ui::AddImage(node, "lucky_wheel/pointer")
                    .Size(size * kPointerSize, size * kPointerSize * 180 / 140)
                    .Anchor(ui::Top)
                    .Pivot({0.5f, 0.75f})
                    .At(0, size * 0.02f)
                    .GetNode();
}

void PrizeWheel::OnEnabled() {
    spinning_ = false;
    OnStartGame();
}

void PrizeWheel::OnDisabled() {
    // A spin cut short by a close is done with: the wheel rests where it would have stopped.
    Tween::KillAll(this);
    if (spinning_) angle_ = std::fmod(angle_, 360.f);
    disc_->SetLocalEuler({0, 0, angle_});
    spinning_ = false;
}

int PrizeWheel::Pick() const { return RandomExtensions::GetRandomByWeight(probabilities_); }

float PrizeWheel::AngleOf(int index) const { return 360.f / Count() * index; }

void PrizeWheel::SpinTo(int index) {
    if (spinning_ || index < 0 || index >= Count()) return;
    StartRoutine(CoSpin(index));
}

void PrizeWheel::ShowAt(int index) {
    if (spinning_ || index < 0 || index >= Count()) return;
    angle_ = AngleOf(index);
    disc_->SetLocalEuler({0, 0, angle_});
}

Routine PrizeWheel::CoSpin(int index) {
    spinning_ = true;
    OnStartSpin();
    const float from = std::fmod(angle_, 360.f);
    // Always onward, counter-clockwise, several turns and then onto the element.
    float to = AngleOf(index) + 360.f * kTurns;
    while (to - from < 360.f * kTurns) to += 360.f;
    angle_ = to;
    const float pegStep = 360.f / (Count() * 2);
    lastPeg_ = from;
    co_await Tween::Value(this, from, to, kSpinSeconds, [this, pegStep](float angle) {
        disc_->SetLocalEuler({0, 0, angle});
        if (angle - lastPeg_ < pegStep) return;
        lastPeg_ = angle;
        pointer_->SetLocalEuler({0, 0, -kTickDegrees});
        Tween::RotateZ(pointer_, 0, 0.12f).Ease(Ease::OutQuad);
    }).Ease(Ease::OutQuart);
    angle_ = std::fmod(to, 360.f);
    disc_->SetLocalEuler({0, 0, angle_});
    spinning_ = false;
    OnSpinDone(index);
}

}  // namespace lanehop
