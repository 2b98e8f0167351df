/*
 * Plays a pooled pop-up and returns it to the pool by either of two routes: a timer set from the
 * current clip when there is an Animator, or the end of the sequence that Tween starts.
 */
#include "core/feedback/behavior_combo.h"

#include "engine/base/time.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"

namespace lanehop {

void Behavior_Combo::OnEnabled() {
    constexpr float kSparkDelay = 5.f / 12;
    if (const Handle sparks = GetNode().GetInChildren<ParticleEmitter>())
        After(WaitRealSeconds(kSparkDelay), [sparks] { sparks->Play(); });
    if (const auto* animator = GetNode().GetInChildren<Animator>()) {
        // Two frames short of the clip's end: at 60 frames a second, a 1 s clip is cut at about
        // 0.97 s.
        const float seconds = animator->Length(animator->Current()) - 2 * Time::RealDelta();
        After(WaitRealSeconds(seconds), [this] { Pool::Despawn(GetNode()); });
    }
}

Behavior_Combo& Behavior_Combo::Tween(Vec3 position) {
    constexpr float kSeconds = 0.3f;
    Node& node = GetNode();
    node.SetPosition(position);
    node.SetLocalPosition(node.LocalPosition() + kUp);
    node.SetLocalScale(0.5f);
    // Joined moves run beside the scaling before them, so this takes 0.3 + 1 + 0.3 = 1.6 s.
    Tween::Sequence(this)
        .Append(Tween::Scale(node, 1.f, kSeconds).Ease(Ease::OutBack))
        .Join(Tween::LocalMoveY(node, 2, kSeconds).Relative().Ease(Ease::OutBack))
        .Interval(1)
        .Append(Tween::Scale(node, 0.f, kSeconds).Ease(Ease::InBack))
        .Join(Tween::LocalMoveZ(node, -0.5f, kSeconds).Relative().Ease(Ease::InBack))
        .OnComplete(Bind([this] { Pool::Despawn(GetNode()); }));
    return *this;
}

}  // namespace lanehop
