// The women's day packs' bubbles in the home screen's left column: a countdown to the pack's end, and a tap opens the
// popup on that pack. A bubble hides once its pack has ended or been bought.
#pragma once

#include "shop/packs/pack_bubble.h"

namespace lanehop {

/// W is the pack's wrapper; `kIndex` its number in the popup.
template <class W, int kIndex>
class WomenDayBubble : public PackBubble {
public:
    void OnClick() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// The bubble's idle cycle, while the pack is on sale.
    virtual Routine LoopIdle() = 0;
    virtual void OnEndEvent();
};

class WrapperWomenDay;
class WrapperWomenDayBonus;

class EBubbleWomenDay : public WomenDayBubble<WrapperWomenDay, 1> {
public:
    /// The bouquet, and the clips "idle" and "idle2".
    static Prefab Template();

private:
    Routine LoopIdle() override;
    /// The main bubble also lets the group go once both packs have.
    void OnEndEvent() override;
};

class EBubbleWomenDayBonus : public WomenDayBubble<WrapperWomenDayBonus, 2> {
public:
    /// The bouquet with a bow, and the clips "idle" and "Appear".
    static Prefab Template();

private:
    Routine LoopIdle() override;
};

}  // namespace lanehop
