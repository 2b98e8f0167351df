// Sells Super VIP in three tiers, side by side with what each adds. A bought tier shows as owned until all three are.
// The play popup acts a purchase out: its bar fills to 10, and then the tier's rewards fly.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shop/packs/super_vip_pack/super_vip_pack.h"
#include "shop/reward_flight.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupSuperVipPack : public BasePopup<PopupSuperVipPack>, public IPopupDoFade {
public:
    void OnClickBuyPack1() { Buy(1); }
    void OnClickBuyPack2() { Buy(2); }
    void OnClickBuyPack3() { Buy(3); }

private:
    struct Tier {
        std::string product;  // chosen when the popup is made
        std::vector<RewardFlight::Tile> tiles;
        kit::PushButton* buy = nullptr;
        ui::Node* owned = nullptr;
    };

    void Build(ui::Node& root) override;
    void BuildTier(Node& panel, int tier);
    Routine OnShowPopup() override;
    void Buy(int tier);
    /// The purchase is granted already: the notice, and then the play popup's bar and the rewards' flight.
    void ClaimReward();

    std::array<Tier, WrapperSuperVipPack::kTiers> tiers_;
    int indexPackBuy_ = 0;
};

}  // namespace lanehop
