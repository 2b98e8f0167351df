// The new year pack's bubble in the home screen's left column: fireworks over a gift, a countdown to the pack's end,
// and a tap opens its popup. It hides once the pack has ended or been bought.
#pragma once

#include "engine/ui/particles.h"
#include "shop/packs/pack_bubble.h"

namespace lanehop {

class EBubbleNewYear : public PackBubble {
public:
    /// The gift, the fireworks, and the clips "appear" and "idle".
    static Prefab Template();

    void OnClick() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Routine Cycle();
    void OnEndEvent() { GetNode().SetActive(false); }

    ui::Particles* fxFireWork = nullptr;
};

}  // namespace lanehop
