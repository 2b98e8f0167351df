// The women's day popup: one of the two packs at a time, its number in the title. Bought here, the pack is off sale
// for the rest of the run; once both packs are gone, so is their group.
#pragma once

#include "shop/packs/pack_popup.h"

namespace lanehop {

class PopupWomenDay : public PackPopup<PopupWomenDay> {
private:
    PackPopupLook Look() const override;
    /// The bonus pack has its own.
    Sprite PictureOf(int indexPack) const override;
    std::string Why() const override;
    void OnClaimed() override;
    void Listen(bool on) override;
    /// Either pack's end: with both gone the offer is over, and the popup says so and closes.
    void OnEndEvent();
};

}  // namespace lanehop
