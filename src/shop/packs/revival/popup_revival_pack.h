// The offer in place of the lose popup when a level runs out of space: one of the revival packs, chosen at random
// among those on sale. Buying it revives the level; closing it brings the lose popup.
#pragma once

#include <array>

#include "shop/packs/pack_offer_view.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupRevivalPack : public BasePopup<PopupRevivalPack> {
public:
    /// Whether one of the packs is registered and unlocked. Pack1 sells WrapperRevival's, Pack2 WrapperRevival_2's
    /// and Pack3 WrapperRevival_3's.
    static bool AnyOnSale();

    /// The one shown, from 0; -1 before the first show.
    int IndexPack() const { return _indexPack; }
    void OnClickBack() override;

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnBackKey() override;
    void OnClickBuy(int index);
    /// The purchase has been granted: the notice, and then the level's claim.
    void ClaimReward(int index);

    kit::RibbonView* title_ = nullptr;
    std::array<PackOfferView*, 3> packs_{};
    int _indexPack = -1;
};

}  // namespace lanehop
