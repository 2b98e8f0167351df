// A lost level: revive, or give up.
#pragma once

#include "engine/input/input_lock.h"
#include "level_ui/lose/ui_button_revival.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupGameLose : public BasePopup<PopupGameLose> {
public:
    /// A new player simply starts the level again; a later one is warned of what it costs.
    void OnClickExit();

    /// Under the panel, for the shop's carousel of packs.
    ui::Node& PackSlot() const { return *packSlot_; }

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;
    void OnBackKey() override {}

    UIButtonRevival* revival_ = nullptr;
    ui::Node* packSlot_ = nullptr;
    std::optional<InputLock> leaving_;
};

}  // namespace lanehop
