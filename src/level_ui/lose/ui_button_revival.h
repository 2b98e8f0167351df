// The buttons that let a player who has just lost go on: free, for gold, or for an ad.
#pragma once

#include "toolkit/kit/kit.h"
#include "toolkit/popup/popup.h"

namespace lanehop {

class UIButtonRevival : public ui::Widget<UIButtonRevival> {
public:
    /// `holder` is closed by a free revive and by one paid in gold.
    explicit UIButtonRevival(Popup& holder) : holder_(holder) {}

    /// Chooses the offer by the revives of this attempt and of the player's whole career.
    void Setup();

    /// False when the player lacks the gold.
    bool OnContinueByGold();
    void OnContinueByAds();
    void OnContinueFree();
    /// Puts the level back into play.
    static void OnContinue(bool openSlot);

private:
    void OnCreated() override;

    Popup& holder_;
    kit::PushButton *btnAds_ = nullptr, *btnFree_ = nullptr, *btnGold_ = nullptr;
    int priceGoldToRevival_ = 0;
};

}  // namespace lanehop
