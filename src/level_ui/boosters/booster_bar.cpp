/*
 * Makes the four booster buttons and answers, as their IBoosterScreen, what they ask of the level:
 * hints, the purchase popup and the banners. OnCreated hands this object to each button, so that a
 * booster can call back here without knowing the popups. It also writes into InGameUI, so the HUD
 * has to exist first.
 */
#include "level_ui/boosters/booster_bar.h"

#include "ads/ads_manager.h"
#include "level_ui/boosters/popup_buy_booster.h"
#include "level_ui/hud/in_game_ui.h"
#include "level_ui/notifiers/notifier_in_game_booster.h"
#include "level_ui/tutorials/tutorial_level_4.h"
#include "toolkit/context/messenger.h"

namespace lanehop {

void BoosterBar::OnCreated() {
    // Takes the pointer by reference, so the bar's own member is filled. The counter goes into
    // InGameUI's table under the booster's kind, where CollectBooster looks it up.
    const auto add = [&]<class T>(T*& booster, std::string name) {
        booster = &ui::AddWidget<T>(GetNode(), std::move(name), Handle<IBoosterScreen>(this));
        InGameUI::Instance().Booster[static_cast<int>(booster->Kind())] = booster->Button().Counter();
        Messenger::Subscribe<AdsManager::RemoveAdsPack>(booster->Bind(&Behavior_Booster::ValidateValue));
    };
    // In the order in which they unlock.
    add(SortBooster, "Sort");
    add(VIPBooster, "VIP");
    add(ShuffleBooster, "Shuffle");
    add(MergeBooster, "Merge");
    // Has to follow the calls above: the vector copies the pointers, and they are null until then.
    hint_ = &GetNode().Add<BoosterHint>(
        std::vector<Behavior_Booster*>{SortBooster, ShuffleBooster, VIPBooster, MergeBooster});
}

void BoosterBar::OnStarted() {
    constexpr float kIntroductionDelay = 2.15f;
    // Equality on purpose: later levels must not repeat the tutorial.
    if (GameContext::LevelCurrent() != VIPBooster->LevelUnlock()) return;
    After(WaitSeconds(kIntroductionDelay),
          [this] { ui::AddNode(VIPBooster->GetNode(), "Introduction").Add<Tutorial_Level_4>(*VIPBooster); });
}

void BoosterBar::ToggleBoosterHint(std::optional<bool> isActivate, Behavior_Booster* booster) {
    // No value stops the hint, true shows the activating one for `booster`, which may be null as
    // PopupSlot passes it, and false goes back to the general one.
    if (!isActivate) return hint_->StopBoosterHint();
    *isActivate ? hint_->ShowActivatingBoosterHint(booster) : hint_->ShowBoosterHint();
}

void BoosterBar::OfferToBuy(Behavior_Booster& booster) {
    PopupBuyBooster::Get()
        .SetupPopup(booster.BoosterName(), booster.BoosterSprite(), booster.BoosterBuyAmount,
                    booster.BoosterDescription(), booster.BoosterPrice())
        .SetupBuyButton(booster.Bind(&Behavior_Booster::OnBoughtByGold), booster.Bind(&Behavior_Booster::OnBoughtByAds))
        .ShowPopup();
}

Routine BoosterBar::AnnounceShuffle() {
    return NotifyManager::Instance().GetNotifier<NotifierInGameBooster>().DoShuffle();
}
Routine BoosterBar::AnnounceSort() { return NotifyManager::Instance().GetNotifier<NotifierInGameBooster>().DoSort(); }

}  // namespace lanehop
