/*
 * Plays a single step in which a helicopter flies to the node's origin, starts the booster's
 * unlock animation and shrinks away; completing the tutorial destroys the node.
 */
#include "level_ui/tutorials/tutorial_level_4.h"

#include "engine/ui/canvas.h"
#include "mechanics/boosters/behavior_booster.h"
#include "toolkit/extensions/tween_extension.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

void Tutorial_Level_4::OnCreated() {
    ui::Lift(static_cast<ui::Node&>(GetNode()), LayerOrder::kOverlayCanvas);
    AddStep("Flight").OnTutorialStepStart.Add(Bind([this] { StartRoutine(Fly()); }));
    OnTutorialComplete.Add(GetNode().Bind(&Node::Destroy));
}

Routine Tutorial_Level_4::Fly() {
    // Starts 250 beyond half the canvas width to the left: on a canvas 1080 wide, x is -790.
    ui::Node& helicopter = kit::Picture(GetNode(), Icon::Vip, 300).At(-250 - ui::CanvasSize().x / 2, 700);
    kit::Sway(helicopter, 6, 0.9f);
    SoundManager::Play(SoundKey::Helicopter);
    co_await DoLocalMoveBezier(helicopter, Vec3(0), {900, 300, 0}, 2).Ease(Ease::InOutSine);
    booster_->UnlockBoosterAnimation();
    co_await Tween::Scale(helicopter, 0.f, 0.3f);
    NextStep();
}

}  // namespace lanehop
