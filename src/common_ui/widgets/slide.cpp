/*
 * Puts the node a screen away, waits out the delay and then tweens it to its remembered place.
 */
#include "common_ui/widgets/slide.h"

#include "engine/ui/ui.h"

namespace lanehop {

Routine Slide::Enter() {
    constexpr Vec2 kComesFrom[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // by Type
    SetAlpha(0);
    co_await NextFrame();
    if (!originalLocation_) originalLocation_ = GetNode().AnchoredPosition();
    // On a canvas of 1000 x 2000, MoveUp starts 2000 units below the resting place.
    GetNode().At(*originalLocation_ + kComesFrom[static_cast<int>(effectType)] * ui::CanvasSize());
    co_await WaitSeconds(delayTime);
    SetAlpha(1);
    motion_ = Tween::AnchorMove(GetNode(), *originalLocation_, actionTime).Ease(curve).Snapping();
    if (IsSpeedBase) motion_.SpeedBased();
}

void Slide::SetAlpha(float alpha) {
    if (auto* group = GetNode().Get<ui::Group>()) group->SetAlpha(alpha);
}

}  // namespace lanehop
