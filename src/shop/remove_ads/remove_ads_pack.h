// The removal of ads, as the popups offer it: at login and on return home from its level on, and by the home
// bubble and the level's banner button one level earlier. Every offer ends once ads are removed.
#pragma once

#include "common_ui/flow/flow_roles.h"
#include "engine/anim/animator.h"
#include "engine/ui/element.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {

/// Made by WrapperShop. It holds nothing: the pack is WrapperShop::RemoveAdsPack.
class WrapperRemoveAdsPack : public Object, public IShowPopupLogin, public IShowPopupBackHome {
public:
    bool ConditionLoginPopup() override { return IsDue(); }
    bool ConditionBackHomePopup() override { return IsDue(); }
    void ActionShowPopup() override;

private:
    static bool IsDue();
};

/// WrapperShop's bubble on the home page: opens the offer. While it stands it hops ("idle2") and then sways
/// ("idle") for 6 s, over and over.
class EBubbleRemoveAds : public ui::Widget<EBubbleRemoveAds> {
public:
    static constexpr float kSize = 190;

    void OnClickRemoveAds();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdateRemoveAds();

    Animator* animator_ = nullptr;
    RoutineHandle idle_;
};

}  // namespace lanehop
