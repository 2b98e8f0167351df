/*
 * Presents one pack by its number and settles its purchase. `indexPack_` decides the purchase
 * reason and which pack is withdrawn, while the registry decides whether the whole offer is over.
 * A claim announces the pack's end, removes its wrapper, then lets the group and the banner list
 * catch up.
 */
#include "shop/packs/women_day/popup_women_day.h"

#include "shop/banners/banner_lists.h"
#include "shop/packs/women_day/women_day.h"
#include "toolkit/context/messenger.h"

namespace lanehop {

PackPopupLook PopupWomenDay::Look() const {
    return {"Pack", kit::Purple, Sprite("packs/women_day"),
            "Flowers for every driver: a bouquet of gold and boosters for women's day!"};
}

Sprite PopupWomenDay::PictureOf(int indexPack) const {
    return Sprite(indexPack == 2 ? "packs/women_day_bonus" : "packs/women_day");
}

std::string PopupWomenDay::Why() const {
    return indexPack_ == 1 ? Why_SourceSink::WomenDayPack : Why_SourceSink::WomenDayBonusPack;
}

void PopupWomenDay::OnClaimed() {
    if (indexPack_ == 2) {
        // Sent while the pack is still registered: a handler run during the send, this popup's
        // OnEndEvent included, finds AllPackBought false and does not close the popup as ended.
        Messenger::Send<EndEventWomenDayBonus>();
        GameDataCenter::Remove<WrapperWomenDayBonus>();
    } else {
        Messenger::Send<EndEventWomenDay>();
        GameDataCenter::Remove<WrapperWomenDay>();
    }
    WrapperGroupWomenPack::RemoveIfAllGone();
    // Comes last, so the list refreshes against a registry without the pack; there may be no list
    // at all.
    if (MyBannerController* list = MyBannerController::TryInstance()) list->UpdateBannerActive();
}

void PopupWomenDay::Listen(bool on) {
    if (on) {
        Messenger::Subscribe<EndEventWomenDay>(Bind(&PopupWomenDay::OnEndEvent));
        Messenger::Subscribe<EndEventWomenDayBonus>(Bind(&PopupWomenDay::OnEndEvent));
    } else {
        Messenger::UnSubscribe<EndEventWomenDay>(Bind(&PopupWomenDay::OnEndEvent));
        Messenger::UnSubscribe<EndEventWomenDayBonus>(Bind(&PopupWomenDay::OnEndEvent));
    }
}

void PopupWomenDay::OnEndEvent() {
    // Both packs gone is what ends the offer: the main pack's bubble hears its end first, and may have let the group
    // go already.
    if (!WrapperGroupWomenPack::AllPackBought()) return;
    WrapperGroupWomenPack::RemoveIfAllGone();
    CloseAsEnded();
}

}  // namespace lanehop
