// The home screen's settings: the three switches, the privacy page and, where a store offers it, restoring purchases.
#pragma once

#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupSetting : public BasePopup<PopupSetting>, public IPopupBackOnFade {
public:
    void OnClickSound();
    void OnClickMusic();
    void OnClickHaptic();
    void OnClickTermsOfUse();
    void OnClickRestorePurchase();

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void ShowSwitches();

    kit::SwitchView *sound_ = nullptr, *music_ = nullptr, *haptic_ = nullptr;
    kit::PushButton* btnRestorePurchase_ = nullptr;
    kit::PushButton* btnPrivacy_ = nullptr;
};

}  // namespace lanehop
