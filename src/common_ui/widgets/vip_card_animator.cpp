/*
 * Gives the card a star burst, hidden until ShowFX, and a short rock that can be started again.
 */
#include "common_ui/widgets/vip_card_animator.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "toolkit/kit/sparks.h"

namespace lanehop {

void VIPCardAnimator::OnCreated() {
    Element::OnCreated();
    fx_ = &ui::AddParticles(GetNode(), kit::StarBurst(28, 320)).Shown(false);
}

void VIPCardAnimator::ShowFX() { fx_->Shown(true).Play(); }

void VIPCardAnimator::ShowSkeleton() {
    // Ends the punches of an earlier call, which are bound to this component, so that the card
    // rocks from rest.
    Tween::CompleteAll(this);
    Tween::PunchRotation(GetNode(), {0, 0, 9}, 1, 5).BindTo(this);
    Tween::PunchScale(GetNode(), Vec3(0.15f), 0.6f, 3).BindTo(this);
}

}  // namespace lanehop
