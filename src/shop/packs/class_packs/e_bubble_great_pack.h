// The great pack's bubble in the home screen's left column. It opens the popup, and hides once every class pack
// has been bought.
#pragma once

#include "shop/packs/pack_bubble.h"

namespace lanehop {

class EBubbleGreatPack : public PackBubble {
public:
    /// The bubble: the tickets, the caption "Classes", and the clips "idle2" and "idle".
    static Prefab Template();

    void OnClick() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnBuyPack();
};

}  // namespace lanehop
