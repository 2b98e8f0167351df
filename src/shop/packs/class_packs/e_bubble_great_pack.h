// The great pack's bubble in the home screen's left column. It opens the popup, and hides once every class pack
// has been bought.
#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/pool.h"

namespace lanehop {

class EBubbleGreatPack : public Component {
public:
    /// The bubble: a glossy button with the tickets, its caption, and the clips "idle2" and "idle".
    static Prefab Template();

    void OnClick();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void IdleCycle();
    Routine LoopIdle();
    void OnBuyPack();

    /// Null for a bubble without one; it then stands still.
    Animator* skeletonGraphic_ = nullptr;
    RoutineHandle idle_;
};

}  // namespace lanehop
