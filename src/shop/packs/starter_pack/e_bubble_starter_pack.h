// The starter pack's bubble in the home screen's left column. It opens the popup, and hides once the pack has been
// bought anywhere.
#pragma once

#include "shop/packs/pack_bubble.h"

namespace lanehop {

class EBubbleStarterPack : public PackBubble {
public:
    /// The bubble: the gift, the caption "Starter", and the clips "Appear2" and "idle3".
    static Prefab Template();

    void OnClick() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Routine LoopIdle();
    void OnEndStarterPack();
};

}  // namespace lanehop
