/*
 * Draws a hand and three rings at one node and loops a tapping motion; PointAt moves the node, so
 * hand and rings travel together.
 */
#include "level_ui/tutorials/hand_cursor.h"

#include "engine/tween/tween.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

void HandCursor::OnCreated() {
    Element::OnCreated();
    constexpr Vec2 kFingertip{0.26f, 0.86f};
    for (ui::Image*& ring : rings_) ring = &kit::Picture(GetNode(), Sprite("particles/ring"), 240).Scaled(0);
    hand_ = &kit::Picture(GetNode(), Icon::Hand, 200).Named("Hand Cursor").Pivot(kFingertip).At(0, 0);
}

void HandCursor::PointAt(Vec3 canvasPoint) {
    GetNode().SetPosition(canvasPoint);
    Shown(true);
}

Routine HandCursor::IEHandAnim() {
    constexpr Vec2 kWindUp{50, -50};
    constexpr float kRingSeconds = 0.4f;
    // One round lasts 0.3 + 0.05 + 0.1 + 0.4 = 0.85 seconds. The last pause equals kRingSeconds,
    // which gives the third ring time to fade before the next round resets all three.
    constexpr std::array kPauseAfterRing{0.05f, 0.1f, 0.4f};
    for (;;) {
        Tween::KillWithin(GetNode());
        for (ui::Image* ring : rings_) ring->Scaled(0).SetAlpha(1);
        Tween::AnchorMove(hand_->GetNode(), Vec2(0), 0.5f).From(kWindUp);
        co_await WaitSeconds(0.3f);
        for (std::size_t i = 0; i < rings_.size(); ++i) {
            Tween::Fade(rings_[i], 0, kRingSeconds).Ease(Ease::InQuad);
            Tween::Scale(rings_[i]->GetNode(), 1.f, kRingSeconds);
            co_await WaitSeconds(kPauseAfterRing[i]);
        }
    }
}

}  // namespace lanehop
