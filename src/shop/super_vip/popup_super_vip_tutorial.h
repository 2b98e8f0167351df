// Explains Super VIP from the play popup, and then offers the pack that buys it to a player who is not.
#pragma once

#include "common_ui/events/popup_event_tutorial_base.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class PopupSuperVIPTutorial : public PopupEventTutorialBase<PopupSuperVIPTutorial>, public IPopupDoFade {
public:
    /// Closes it, and a moment later shows the pack if it is on offer and the player is not Super VIP.
    void OnClickBack() override;
    static void ShowPopupBuySuperVip();

private:
    void Build(ui::Node& root) override;
};

}  // namespace lanehop
