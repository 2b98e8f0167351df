// Introduces a booster at the start of its unlock level, and once the Super VIP form of the helicopter.
#pragma once

#include "common_ui/flow/flow_roles.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class Behavior_Booster;

class PopupUnlockBooster : public BasePopup<PopupUnlockBooster> {
public:
    /// `callBack` runs when the popup closes, or at once if this level has nothing to introduce.
    static void OpenPopupUnlock(Action callBack);

private:
    void Build(ui::Node& root) override;
    PopupUnlockBooster& SetupPopup(Behavior_Booster& booster);
    /// However it closes, the picture flies to the button.
    void OnHidePopup() override;

    ui::Image* boosterIcon_ = nullptr;
    ui::Text *boosterName_ = nullptr, *boosterDescription_ = nullptr;
    Handle<Behavior_Booster> booster_;
};

/// The start-of-level entry that opens it.
class WrapperUnlockBooster : public Object, public IShowTutorialStartLevel {
public:
    bool ConditionStartLevelPopup() override { return true; }
    void ActionShowPopup() override;
};

}  // namespace lanehop
