// The lunar new year popup: one of the two packs at a time, its number in the title. Bought here, the pack is off
// sale for the rest of the run.
#pragma once

#include "shop/packs/lunar/lunar.h"
#include "shop/packs/pack_popup.h"

namespace lanehop {

class PopupLunar : public PairedPackPopup<PopupLunar, WrapperLunar, WrapperLunarBonus> {
private:
    PackPopupLook Look() const override;
    Pair Packs() const override;
    /// Either pack's end, whichever it shows: the popup says so and closes.
    void OnEndEvent() override { CloseAsEnded(); }
};

}  // namespace lanehop
