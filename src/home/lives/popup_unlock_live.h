// Introduces lives, once, with an hour of unlimited ones as a gift.
#pragma once

#include "common_ui/events/popup_event_tutorial_base.h"

namespace lanehop {

class PopupUnlockLive : public PopupEventTutorialBase<PopupUnlockLive> {
public:
    /// Takes the gift. The back action waits until it has arrived, since its flight closes every popup.
    void OnClickBack() override;

private:
    void Build(ui::Node& root) override;

    Node* goHeart_ = nullptr;
};

}  // namespace lanehop
