// Sells one booster, for gold or, once a level, for an ad.
#pragma once

#include <map>

#include "level_ui/boosters/purchase_popup.h"

namespace lanehop {

class PopupBuyBooster : public PurchasePopup<PopupBuyBooster> {
public:
    PopupBuyBooster& SetupPopup(std::string boosterName, Sprite icon, int amount, std::string description,
                                int goldPrice);
    PopupBuyBooster& SetupBuyButton(Action onBoughtByGold, Action onBoughtByAds);

    void BuyByGold();
    void BuyByAds();

private:
    void Build(ui::Node& root) override;
    void LogPurchase(std::string_view means) const;

    kit::RibbonView* title_ = nullptr;
    ui::Image* icon_ = nullptr;
    ui::Text *quantity_ = nullptr, *description_ = nullptr;
    std::string boosterName_;
    Action onBoughtByGold_, onBoughtByAds_;
    std::map<std::string, int> boosterNumBuy_;  // by ad, in this level
};

}  // namespace lanehop
