/*
 * Plays short tweens on the vehicle's model node, while the vehicle's own node is only read for
 * its frame and position. The public effects call Settle before they start, directly or through
 * Shake and PunchScale. Punches finish by calling Rest, whereas the longer sequences steer back to
 * zero offset and the rest scale with their own last steps.
 */
#include "core/vehicle/effect_bus.h"

#include "core/feedback/manager_effect.h"
#include "core/game/game_manager.h"
#include "engine/base/random.h"
#include "toolkit/extensions/pose_setters.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

/// A hit farther than this from the middle line is a hit on the side.
constexpr float kFlankY = 0.17f;
constexpr float kHitDegrees = 8;
constexpr float kHitShove = 0.04f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kPunchSeconds = 0.2f;

constexpr float kCrouchSeconds = 0.05f;
constexpr float kCrouchScale = 0.95f;
constexpr float kCrouchBack = -0.025f;

constexpr float kBeatSeconds = 0.1f;
constexpr float kSquashedScale = 0.3f;
constexpr float kHopZ = -0.2f;

}  // namespace

void Effect_Bus::DoBeHit(Vec3 point) {
    // The side is judged in the vehicle's own frame, so its heading does not matter. A hit at y =
    // 0.3 is on the flank: away is -1, which gives -8 degrees about z and a shove of -0.04 in y.
    const float y = GetNode().ToLocal(point).y;
    if (std::abs(y) > kFlankY) {
        const float away = y > 0 ? -1 : 1;
        Shake({0, 0, away * kHitDegrees}, {0, away * kHitShove, -kHitShove}, 6);
    } else {
        Shake({0, -kHitDegrees, 0}, {kHitShove, 0, -kHitShove}, 6);
    }
}

void Effect_Bus::DoBeingBlockedDueFull() {
    Shake({0, 0, -2}, {0, -0.01f, -0.01f}, 8);
    SoundManager::Play(SoundName(SoundKey::CantMove, CosmeticRandom().Range(1, 3)));
}

void Effect_Bus::DoGetPassenger() { PunchScale(Vec3(0.08f), 1); }
void Effect_Bus::DoStartShuffle() { PunchScale({0.1f, -0.1f, 0.1f}, 2); }

void Effect_Bus::DoStartMoving() {
    Settle();
    // The first pair runs together, to 0.95 of the rest depth and 0.025 back, and the second
    // undoes it: 0.1 seconds in all.
    Tween::Sequence(model_)
        .Append(Tween::ScaleZ(model_, restScale_.z * kCrouchScale, kCrouchSeconds))
        .Join(Tween::LocalMoveX(model_, kCrouchBack, kCrouchSeconds))
        .Append(Tween::ScaleZ(model_, restScale_.z, kCrouchSeconds))
        .Join(Tween::LocalMoveX(model_, 0, kCrouchSeconds));
}

void Effect_Bus::DoShowColor(Action callback, float delay) {
    Settle();
    // The position is taken before the delay, so the sparkle appears where the vehicle stood when
    // the effect was asked for.
    const auto sparkle = [where = GetNode().Position()] {
        GameManager::Get<Manager_Effect>()->GetEffectAndPlay(EffectType::BusShowColor, nullptr, where);
    };
    // With a delay of 0.2, the squash ends at 0.3 seconds, the hop at 0.4, and the callback and
    // sparkle come at 0.5.
    Tween::Sequence(model_)
        .Interval(delay)
        .Append(Squash())
        .Append(SpringBack())
        .Join(Tween::LocalMoveZ(model_, kHopZ, kBeatSeconds).Ease(Ease::InQuad))
        .Interval(kBeatSeconds)
        .Call(std::move(callback))
        .Call(Bind(sparkle))
        .Append(Tween::LocalMoveZ(model_, 0, kBeatSeconds));
}

void Effect_Bus::DoBeingMerge(Action callback) {
    Settle();
    Tween::Sequence(model_)
        .Append(Squash())
        .Append(SpringBack())
        .Interval(kBeatSeconds)
        .Call(std::move(callback))
        .Append(Tween::LocalMoveZ(model_, 0, kBeatSeconds));
}

void Effect_Bus::SetRestScale(Vec3 scale) {
    // Settling comes before the new scale is stored, so a punch that is cut short rests at the old
    // one first.
    Settle();
    restScale_ = scale;
    Rest();
}

// A punch returns to wherever it began, which may be the middle of a hop; so each ends by going to rest.

void Effect_Bus::Shake(Vec3 rotation, Vec3 position, int vibrato) {
    Settle();
    Tween::PunchRotation(model_, rotation, kShakeSeconds, vibrato).BindTo(this);
    // Both punches last equally long, so one completion is enough: Rest resets position, rotation
    // and scale together.
    Tween::PunchPosition(model_, position, kShakeSeconds, vibrato).BindTo(this).OnComplete(Bind(&Effect_Bus::Rest));
}

void Effect_Bus::PunchScale(Vec3 punch, int vibrato) {
    Settle();
    Tween::PunchScale(model_, punch, kPunchSeconds, vibrato).BindTo(this).OnComplete(Bind(&Effect_Bus::Rest));
}

Tween Effect_Bus::Squash() { return Tween::ScaleY(model_, kSquashedScale, kBeatSeconds); }

Tween Effect_Bus::SpringBack() {
    // The roof may come off, and the rest scale change, while this waits its turn.
    const auto spring = [this](float t) { SetLocalScaleY(model_, Lerp(kSquashedScale, restScale_.y, t)); };
    return Tween::Value(model_, 0.f, 1.f, kBeatSeconds, spring).Ease(Ease::OutBack);
}

void Effect_Bus::Settle() { Tween::CompleteAll(this); }

void Effect_Bus::Rest() {
    model_.SetLocalPosition(Vec3(0));
    model_.SetLocalRotation(kNoRotation);
    model_.SetLocalScale(restScale_);
}

}  // namespace lanehop
