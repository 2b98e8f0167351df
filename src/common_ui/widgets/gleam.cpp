/*
 * Two endless loops, a gleam and a wiggle, each acting at once and then waiting.
 */
#include "common_ui/widgets/gleam.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace lanehop {

Routine UIGroupSkinyEffect::Gleam() {
    for (;;) {
        // The images are gathered anew each round, so ones added later join in.
        for (ui::Image* image : GetNode().GetAllInChildren<ui::Image>()) image->PlayShine();
        co_await WaitSeconds(3);
    }
}

Routine HintLoop(Node& node) {
    for (;;) {
        Tween::CompleteAll(node);
        Tween::PunchScale(node, Vec3(0.09f), 0.8f, 4, 0.5f);
        Tween::PunchRotation(node, {0, 0, 3}, 0.8f, 6);
        co_await WaitSeconds(7);
    }
}

}  // namespace lanehop
