// The women's day popup: one of the two packs at a time, its number in the title. Bought here, the pack is off sale
// for the rest of the run; once both packs are gone, so is their group.
#pragma once

#include "shop/packs/pack_popup.h"
#include "shop/packs/women_day/women_day.h"

namespace lanehop {

class PopupWomenDay : public PairedPackPopup<PopupWomenDay, WrapperWomenDay, WrapperWomenDayBonus> {
private:
    PackPopupLook Look() const override;
    Pair Packs() const override;
    void AfterClaimed() override { WrapperGroupWomenPack::RemoveIfAllGone(); }
    /// Either pack's end: with both gone the offer is over, and the popup says so and closes.
    void OnEndEvent() override;
};

}  // namespace lanehop
