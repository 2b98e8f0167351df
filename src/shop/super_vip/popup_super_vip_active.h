// Tells the player, on the home screen, that ten wins have made them Super VIP. Its badge flies to the play button.
#pragma once

#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupSuperVIPActive : public BasePopup<PopupSuperVIPActive>, public IPopupDoFade {
private:
    void Build(ui::Node& root) override;
    void OnHidePopup() override;

    ui::Image* superVIPIcon_ = nullptr;
};

}  // namespace lanehop
