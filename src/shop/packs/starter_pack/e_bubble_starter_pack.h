// The starter pack's bubble in the home screen's left column. It opens the popup, and hides once the pack has been
// bought anywhere.
#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/pool.h"

namespace lanehop {

class EBubbleStarterPack : public Component {
public:
    /// The bubble: a glossy button with the gift, its caption, and the clips "Appear2" and "idle3".
    static Prefab Template();

    void OnClick();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Routine LoopIdle();
    void OnEndStarterPack();

    /// Null for a bubble without one; it then stands still.
    Animator* skeletonGraphic_ = nullptr;
    RoutineHandle idle_;
};

}  // namespace lanehop
