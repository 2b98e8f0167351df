// The two answers to a tap on a locked lot. Either opens the first one that is still locked.
#pragma once

#include "level_ui/boosters/purchase_popup.h"

namespace lanehop {

/// Sells it.
class PopupAddSlot : public PurchasePopup<PopupAddSlot> {
public:
    void BuyByGold();
    void BuyByAds();

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
};

/// Offers the slot booster, while the player has one. It looks as the paid offer does, over the same dimming.
class PopupSlot : public BasePopup<PopupSlot> {
public:
    void UseBooster();

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;
    Routine CoHint();

    ui::Group* canvasGroup_ = nullptr;
    kit::PushButton* slotButton_ = nullptr;
};

}  // namespace lanehop
