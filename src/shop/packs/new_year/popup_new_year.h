// The new year popup: the pack's first reward alone, at the pack's price. It reads the pack once, the first time it
// opens with the pack on sale, and keeps what it read for as long as it lives.
#pragma once

#include "shop/packs/pack_popup.h"

namespace lanehop {

class PopupNewYear : public PackPopup<PopupNewYear> {
private:
    PackPopupLook Look() const override;
    std::string TitleOf(int) const override { return Look().title; }
    std::string Why() const override;
    void OnOpened() override;
    /// At home the bubble goes; in a level the gold counts up on the HUD.
    void OnClaimed() override;
    void Listen(bool on) override;
    /// The one reward, its amount as a plain number, and the price alone: no saving is told.
    void OnFilled(PackOfferView& offer) override;
    /// The pack has ended, or been bought: nothing is left to offer.
    void OnEndEvent() { OnClickBack(); }

    bool read_ = false;
};

}  // namespace lanehop
