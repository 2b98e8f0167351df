/*
 * Fills in the shared pack popup for the two lunar packs, with indexPack_ deciding which one is
 * named, sold and taken off sale.
 */
#include "shop/packs/lunar/popup_lunar.h"

#include "shop/banners/banner_lists.h"
#include "shop/packs/lunar/lunar.h"
#include "toolkit/context/messenger.h"

namespace lanehop {

PackPopupLook PopupLunar::Look() const {
    return {"Lunar New Year", kit::Red, Sprite("packs/lunar"),
            "Lanterns are lit for the new year: lucky gold and boosters for the road ahead!"};
}

Sprite PopupLunar::PictureOf(int indexPack) const {
    return Sprite(indexPack == 2 ? "packs/lunar_bonus" : "packs/lunar");
}

std::string PopupLunar::Why() const {
    return indexPack_ == 1 ? Why_SourceSink::LunarPack : Why_SourceSink::LunarBonusPack;
}

void PopupLunar::OnClaimed() {
    if (indexPack_ == 1) {
        Messenger::Send<EndEventLunar>();
        // With the wrapper gone, a bubble enabled later finds no pack and hides itself.
        GameDataCenter::Remove<WrapperLunar>();
    } else {
        Messenger::Send<EndEventLunarBonus>();
        GameDataCenter::Remove<WrapperLunarBonus>();
    }
    // The banners are refreshed only after the removal, so they are judged without the bought
    // pack. There may be no banner list at all.
    if (MyBannerController* list = MyBannerController::TryInstance()) list->UpdateBannerActive();
}

void PopupLunar::Listen(bool on) {
    if (on) {
        // Both messages are followed whichever pack is shown, and the other branch undoes exactly
        // these two.
        Messenger::Subscribe<EndEventLunar>(Bind(&PopupLunar::OnEndEvent));
        Messenger::Subscribe<EndEventLunarBonus>(Bind(&PopupLunar::OnEndEvent));
    } else {
        Messenger::UnSubscribe<EndEventLunar>(Bind(&PopupLunar::OnEndEvent));
        Messenger::UnSubscribe<EndEventLunarBonus>(Bind(&PopupLunar::OnEndEvent));
    }
}

}  // namespace lanehop
