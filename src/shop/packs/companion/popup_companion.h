// The companion's offer, at the start of a level lost three times in a row: what it gives, what it saves, and its
// price on the pay button. Closing it declines the offer for a week.
#pragma once

#include <string>

#include "shop/packs/pack_offer_view.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupCompanion : public BasePopup<PopupCompanion> {
public:
    /// Declines the offer, and goes on with the level's opening.
    void OnClickBack() override;
    const std::string& ProductID() const { return productID; }

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnBackKey() override;
    void OnClickBuy();
    /// The purchase has been granted: the lives fly to the HUD, the success notice takes this popup's place, and
    /// its closing opens every extra lot of this level.
    void OnBought();

    PackOfferView* offer_ = nullptr;
    std::string productID;
};

}  // namespace lanehop
