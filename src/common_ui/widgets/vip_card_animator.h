// The Super VIP card's sparkle and rock.
#pragma once

#include "engine/ui/element.h"
#include "engine/ui/particles.h"

namespace lanehop {

/// For the Super VIP card, which is its node.
class VIPCardAnimator : public ui::Element {
public:
    void ShowFX();
    /// The card rocks and settles, once.
    void ShowSkeleton();

private:
    void OnCreated() override;

    ui::Particles* fx_ = nullptr;
};

}  // namespace lanehop
