#include "shop/packs/women_day/popup_women_day.h"

namespace lanehop {

PackPopupLook PopupWomenDay::Look() const {
    return {"Pack", kit::Purple, Sprite("packs/women_day"),
            "Flowers for every driver: a bouquet of gold and boosters for women's day!"};
}

PopupWomenDay::Pair PopupWomenDay::Packs() const {
    return {"packs/women_day", "packs/women_day_bonus", Why_SourceSink::WomenDayPack,
            Why_SourceSink::WomenDayBonusPack};
}

void PopupWomenDay::OnEndEvent() {
    // Both packs gone is what ends the offer: the main pack's bubble hears its end first, and may have let the group
    // go already.
    if (!WrapperGroupWomenPack::AllPackBought()) return;
    WrapperGroupWomenPack::RemoveIfAllGone();
    CloseAsEnded();
}

}  // namespace lanehop
