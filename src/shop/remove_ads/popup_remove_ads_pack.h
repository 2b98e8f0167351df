// Offers the removal of ads, with 1 000 gold and one of each booster. Over a level the rewards fly to the HUD,
// at home to the gold counter and the play button.
#pragma once

#include <vector>

#include "shop/reward_flight.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupRemoveAdsPack : public BasePopup<PopupRemoveAdsPack>, public IPopupDoFade {
public:
    void OnClickBuy();

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    /// The purchase is granted already: the notice takes this popup's place, and when it closes the rewards fly.
    void ClaimReward();

    std::vector<RewardFlight::Tile> tiles_;
    ui::Layout* icons_ = nullptr;
    kit::PushButton* tPrice_ = nullptr;
};

}  // namespace lanehop
