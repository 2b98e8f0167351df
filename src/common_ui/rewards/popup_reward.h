// The dark frame in which a chest opens. The chest's widget moves in, and closes the frame when it is done.
#pragma once

#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupReward : public BasePopup<PopupReward>, public IPopupNotBlackFade {
public:
    /// Shows the frame with its button hidden, and runs `onOpen`.
    static PopupReward& Open(Action onOpen, Action onClaim);

    void ClickButton();
    /// Fades out first.
    void OnClickBack() override;

    kit::PushButton* Button = nullptr;
    Action OpenAction, ClaimAction;

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnBackKey() override {}

    ui::Image* fade_ = nullptr;
};

}  // namespace lanehop
