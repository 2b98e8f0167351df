// The countdown of an ambulance or a fire truck.
#pragma once

#include "level_ui/notifiers/mission_banner.h"

namespace lanehop {

class NotifierBusTimeMission : public MissionBanner {
public:
    void Show(int color);
    /// Throbs red until it is hidden.
    void PlayWarning() { fxWarning_->SetActive(true); }
    void Hide() override;

private:
    void OnCreated() override;

    ui::Image* imgIcon_ = nullptr;
    ui::Node* fxWarning_ = nullptr;
};

}  // namespace lanehop
