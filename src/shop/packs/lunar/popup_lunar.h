// The lunar new year popup: one of the two packs at a time, its number in the title. Bought here, the pack is off
// sale for the rest of the run.
#pragma once

#include "shop/packs/pack_popup.h"

namespace lanehop {

class PopupLunar : public PackPopup<PopupLunar> {
private:
    PackPopupLook Look() const override;
    /// The bonus pack has its own.
    Sprite PictureOf(int indexPack) const override;
    std::string Why() const override;
    void OnClaimed() override;
    void Listen(bool on) override;
    /// Either pack's end, whichever it shows: the popup says so and closes.
    void OnEndEvent() { CloseAsEnded(); }
};

}  // namespace lanehop
