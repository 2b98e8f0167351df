// The lunar new year packs' bubbles in the home screen's left column: a lantern that glows and bursts into sparks, a
// countdown to the pack's end, and a tap opens the popup on that pack. A bubble hides once its pack has ended or been
// bought.
#pragma once

#include "engine/ui/particles.h"
#include "shop/packs/pack_bubble.h"

namespace lanehop {

/// W is the pack's wrapper; `kIndex` its number in the popup.
template <class W, int kIndex>
class LunarBubble : public PackBubble {
public:
    void OnClick() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEndEvent();
    /// Seconds before the first cycle.
    virtual float StartDelay() const = 0;
    /// "idle" with the glow for a while, then "Appear" and a burst of sparks, and again.
    Routine Cycle();

    ui::Particles* fxIdle = nullptr;
    ui::Particles* fxAppear = nullptr;
};

class WrapperLunar;
class WrapperLunarBonus;

class ELunarBubble : public LunarBubble<WrapperLunar, 1> {
public:
    /// The red lantern, its glow and sparks, and the clips "idle" and "Appear".
    static Prefab Template();

private:
    float StartDelay() const override { return 0; }
};

class ELunarBonusBubble : public LunarBubble<WrapperLunarBonus, 2> {
public:
    /// The golden lantern, its glow and sparks, and the clips "idle" and "Appear".
    static Prefab Template();

private:
    /// After the main bubble's first cycle, so that the two do not glow in step.
    float StartDelay() const override { return 8; }
};

}  // namespace lanehop
