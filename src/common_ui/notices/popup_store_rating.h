// Stands in for the rating dialog that a phone's store would show. The rating goes nowhere.
#pragma once

#include <vector>

#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupStoreRating : public BasePopup<PopupStoreRating> {
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void Rate(int stars);

    std::vector<ui::Image*> stars_;
    kit::PushButton* submit_ = nullptr;
};

}  // namespace lanehop
