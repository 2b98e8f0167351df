/*
 * Picks the booster that this level should introduce, shows it in a popup, and on closing sends
 * its picture flying to its button. The start-of-level queue enters through WrapperUnlockBooster
 * and waits for its callback, which therefore runs whether or not a popup opens. The chosen
 * booster is held in booster_ from SetupPopup until OnHidePopup takes it out.
 */
#include "level_ui/boosters/popup_unlock_booster.h"

#include "common_ui/feature_hooks.h"
#include "common_ui/flow/queue_action_show.h"
#include "level_ui/boosters/booster_bar.h"
#include "toolkit/collect/ui_collect_effect.h"

namespace lanehop {
namespace {

Behavior_Booster* BoosterToIntroduce() {
    const BoosterBar& bar = BoosterBar::Instance();
    const int level = GameContext::LevelCurrent();
    // The VIP booster is not among these, since BoosterBar introduces it with a tutorial of its
    // own. If two of them unlocked at the same level, the first in this list would win.
    for (Behavior_Booster* booster :
         std::array<Behavior_Booster*, 3>{bar.ShuffleBooster, bar.SortBooster, bar.MergeBooster})
        if (booster->LevelUnlock() == level) return booster;
    const bool superVip = level >= bar.VIPBooster->LevelUnlock() && Behavior_VIPBooster::IsSuperVIP();
    // The hook is asked only when the player has the Super VIP form and the level allows it,
    // because && stops at the first false.
    return superVip && FeatureHooks::Instance().isSuperVipNoticeDue(true) ? bar.VIPBooster : nullptr;
}

}  // namespace

void PopupUnlockBooster::OpenPopupUnlock(Action callBack) {
    Behavior_Booster* booster = BoosterToIntroduce();
    // Only one branch runs, so the callback is either moved into the popup or called here, not
    // both.
    booster ? Get().SetupPopup(*booster).SetOnBack(std::move(callBack)).ShowPopup() : callBack();
}

void PopupUnlockBooster::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "New Booster!", {.tone = kit::Purple, .spacing = 22});
    boosterIcon_ = &kit::Showcase(panel, Sprite(), 460);
    boosterName_ = &kit::Label(panel, "", 84);
    boosterDescription_ = &kit::Body(panel, "");
    kit::Button(panel, "Claim", kit::Green, Bind(&PopupUnlockBooster::OnClickBack)).Pulsing();
}

PopupUnlockBooster& PopupUnlockBooster::SetupPopup(Behavior_Booster& booster) {
    booster_ = booster;
    boosterIcon_->SetSprite(booster.BoosterSprite());
    boosterName_->SetText(booster.BoosterName());
    boosterDescription_->SetText(booster.BoosterDescription());
    return *this;
}

void PopupUnlockBooster::OnHidePopup() {
    // Emptying the handle while taking it means that one setup gives one flight; a further hide
    // finds null and returns.
    Behavior_Booster* booster = std::exchange(booster_, nullptr).Get();
    if (!booster) return;
    const Vec3 start = boosterIcon_->GetNode().Position();
    ui::Image& target = booster->Button().IconImage();
    // The VIP booster gets here only in its Super VIP form, as BoosterToIntroduce returns it for
    // nothing else. So its arrival plays the upgrade, where the others play their unlocking.
    if (auto* vip = dynamic_cast<Behavior_VIPBooster*>(booster)) {
        UICollectEffect::Instance().DoCollect(start, target,
                                              vip->Bind(&Behavior_VIPBooster::UpgradeToSuperVIPAnimation), 0, 1, 0.7f,
                                              Ease::InBack, vip->BoosterSprite());
    } else {
        UICollectEffect::Instance().DoCollectFromToScale(start, target,
                                                         booster->Bind(&Behavior_Booster::UnlockBoosterAnimation), 0,
                                                         1.5f, 1.2f, 0.9f, Ease::InBack, booster->BoosterSprite());
    }
}

void WrapperUnlockBooster::ActionShowPopup() { PopupUnlockBooster::OpenPopupUnlock(&QueueActionShow::HandOver); }

}  // namespace lanehop
