/*
 * Each entrance waits a frame, remembers the node's current scale or place as its goal, jumps to
 * the starting state, and tweens back once the delay has passed.
 */
#include "toolkit/extensions/widgets/appear_effects.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace lanehop::inline KivVesparToolkit {

Routine UIScale::Appear() {
    co_await NextFrame();
    const Vec3 origin = GetNode().LocalScale();
    GetNode().SetLocalScale(from);
    co_await WaitSeconds(delayTime);
    Tween::Scale(GetNode(), origin, actionTime).Ease(curve);
}

Routine UISlide::Appear() {
    co_await NextFrame();
    const Vec2 home = GetNode().AnchoredPosition();
    const Vec2 screen = ui::CanvasSize();
    // A start replaces the coordinate and is not added to it: with home.x 40 on a 1080-wide
    // canvas, MoveLeft starts at 1080.
    GetNode().At(type & MoveLeft    ? screen.x
                 : type & MoveRight ? -screen.x
                                    : home.x,
                 type & MoveDown ? screen.y
                 : type & MoveUp ? -screen.y
                                 : home.y);
    co_await WaitSeconds(delayTime);
    Tween::AnchorMove(GetNode(), home, actionTime).Ease(curve).Snapping();
    co_await WaitSeconds(actionTime);
}

}  // namespace lanehop::inline KivVesparToolkit
