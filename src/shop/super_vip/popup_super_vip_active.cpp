/*
 * Shows the notice of the new status and, when it closes, sends a badge from its icon to the home
 * screen. The badge is a pooled widget apart from the popup, and its flight runs on the home
 * screen's collector, so neither ends with the popup.
 */
#include "shop/super_vip/popup_super_vip_active.h"

#include "common_ui/rewards/ui_reward.h"
#include "home/screen/home_tab_manager.h"

namespace lanehop {
namespace {

/// The badge alone: it grants nothing, it only shows where the status now lives.
Routine FlyToPlay(Handle<UIReward> badge) {
    if (auto* home = HomeTabManager::TryInstance()) co_await home->HomeCollectResource->CoClaimOneReward(badge, false);
    // Also reached when the home screen is gone, so the badge goes back to the pool either way.
    if (badge) Pool::Despawn(badge->GetNode());
}

}  // namespace

void PopupSuperVIPActive::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Super VIP!", {.tone = kit::Purple, .spacing = 26});
    superVIPIcon_ = &kit::Showcase(panel, Icon::SuperVip);
    kit::Body(panel, "Ten wins! Your VIP helicopter now lifts two vehicles at once.");
    kit::Button(panel, "Great", kit::Green, Bind(&PopupSuperVIPActive::OnClickBack)).Pulsing();
}

void PopupSuperVIPActive::OnHidePopup() {
    auto* home = HomeTabManager::TryInstance();
    if (!home) return;
    auto& badge = Pool::Named(Pool::kIcon)
                      .Spawn<UIReward>(UIReward::Template(), PopupUIManager::Instance().StackPopupTrans())
                      .Set(std::make_shared<BoosterReward>(1, BoosterReward::Enum::VIPBooster));
    // Set has dressed the badge as one VIP booster; picture and text are replaced after it.
    badge.ImageReward->SetSprite(Icon::SuperVip);
    badge.TextAmount->SetText({});
    badge.GetNode().SetPosition(superVIPIcon_->GetNode().Position());
    home->HomeCollectResource->StartRoutine(FlyToPlay(badge));
}

}  // namespace lanehop
