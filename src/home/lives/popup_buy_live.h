// Sells a full refill for gold, and single lives for an ad. Bought inside a level, they start it again.
#pragma once

#include "common_ui/widgets/countdown.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupBuyLive : public BasePopup<PopupBuyLive> {
public:
    void OnClickBuyGold();
    void OnClickBuyAds();

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;
    void OnDisabled() override;

    void Reload();
    Routine ShowAdsCooldown();
    void ShowRefillTime(std::int64_t secondsLeft);
    void OnAdWatched();
    void OnAdFailed();
    /// What follows a purchase with that button.
    void Deliver(int lives, Node& button);

    ui::Text* textLiveAmount_ = nullptr;
    CountdownView* countdown_ = nullptr;
    kit::PushButton *goButtonGold_ = nullptr, *goButtonAds_ = nullptr, *goButtonDisableAds_ = nullptr;
    RoutineHandle ieUpdateUI_;
};

}  // namespace lanehop
