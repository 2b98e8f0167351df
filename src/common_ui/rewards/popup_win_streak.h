// Explains what one, two and three wins in a row bring.
#pragma once

#include <vector>

#include "common_ui/rewards/chest_view.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupWinStreak : public BasePopup<PopupWinStreak> {
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;

    std::vector<ChestView*> itemWinStreaks_;
};

}  // namespace lanehop
