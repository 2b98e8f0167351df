// The starter pack's own popup: its rewards, the saving against the full price, the mark of a day of doubled gold,
// and the price on the pay button. Buying it here takes the pack off sale for good.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "shop/packs/pack_offer_view.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupStarterPack : public BasePopup<PopupStarterPack> {
public:
    void OnClickBuyPack();

    /// As shown: the product, and whether a purchase doubles the day's gold.
    const std::string& ShownProduct() const { return product_; }
    bool ShowsDoubleGold() const { return doubleGold_; }
    const PackOfferView& Offer() const { return *offer_; }

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnBackKey() override;
    /// The purchase has been granted: the notice takes this popup's place, and its closing plays the claim.
    void ClaimReward();
    /// The rewards fly to where they are kept, and the pack leaves the registry and the lists.
    void AnimationClaim();
    /// The gift pops in ("Appear"), and after a while sways ("idle") for as long as the popup stands.
    Routine Entrance();

    PackOfferView* offer_ = nullptr;
    ui::Node* doubleGoldLine_ = nullptr;
    Animator* animator_ = nullptr;
    std::string product_;
    bool doubleGold_ = false;
};

}  // namespace lanehop
