// The shop over a level: the page of the home screen, its pack banners included, whose purchases count up on the
// HUD's gold counter. A win or a loss while it is open closes it.
#pragma once

#include "shop/shop_ui.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupShopInGame : public BasePopup<PopupShopInGame>, public IPopupNotBlackFade {
private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;

    ShopUI* shopUI_ = nullptr;
    float cacheAlphaTopBar_ = 0;
};

}  // namespace lanehop
