/*
 * Runs decorative motion on a node: a slide to its resting place, gleam and wiggle loops that
 * never end by themselves, and a card's burst and rock.
 */
#include "common_ui/widgets/flourishes.h"

#include "engine/ui/ui.h"
#include "toolkit/kit/sparks.h"

namespace lanehop {

Routine Slide::Enter() {
    constexpr Vec2 kComesFrom[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // by Type
    SetAlpha(0);
    co_await NextFrame();
    // Kept from the first run only, since a later run may find the node where a cut-off slide left
    // it.
    if (!originalLocation_) originalLocation_ = GetNode().AnchoredPosition();
    GetNode().At(*originalLocation_ + kComesFrom[static_cast<int>(effectType)] * ui::CanvasSize());
    co_await WaitSeconds(delayTime);
    SetAlpha(1);
    motion_ = Tween::AnchorMove(GetNode(), *originalLocation_, actionTime).Ease(curve).Snapping();
    if (IsSpeedBase) motion_.SpeedBased();
}

void Slide::SetAlpha(float alpha) {
    if (auto* group = GetNode().Get<ui::Group>()) group->SetAlpha(alpha);
}

Routine UIGroupSkinyEffect::Gleam() {
    for (;;) {
        for (ui::Image* image : GetNode().GetAllInChildren<ui::Image>()) image->PlayShine();
        co_await WaitSeconds(3);
    }
}

Routine HintLoop(Node& node) {
    for (;;) {
        // Finishes whatever still runs on the node, so that each punch starts from its resting
        // pose.
        Tween::CompleteAll(node);
        Tween::PunchScale(node, Vec3(0.09f), 0.8f, 4, 0.5f);
        Tween::PunchRotation(node, {0, 0, 3}, 0.8f, 6);
        co_await WaitSeconds(7);
    }
}

void VIPCardAnimator::OnCreated() {
    Element::OnCreated();
    fx_ = &ui::AddParticles(GetNode(), kit::StarBurst(28, 320)).Shown(false);
}

void VIPCardAnimator::ShowFX() { fx_->Shown(true).Play(); }

void VIPCardAnimator::ShowSkeleton() {
    // The punches below are bound to this component, so a second call first completes those of the
    // one before.
    Tween::CompleteAll(this);
    Tween::PunchRotation(GetNode(), {0, 0, 9}, 1, 5).BindTo(this);
    Tween::PunchScale(GetNode(), Vec3(0.15f), 0.6f, 3).BindTo(this);
}

}  // namespace lanehop
