// The daily login's popups: the daily popup (the card, or once it is won the ad-gold ladder, above the track), the
// reward popup shared by the card and the chests, and the first-time how-to.
#pragma once

#include <vector>

#include "common_ui/events/popup_event_tutorial_base.h"
#include "common_ui/rewards/ui_reward.h"
#include "events/progress/daily_login/daily_reward_ads_gold.h"
#include "events/progress/daily_login/daily_reward_minigame.h"
#include "events/progress/daily_login/daily_reward_progressing.h"
#include "events/progress/daily_login/wrapper_daily_login.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupDailyLogin : public BasePopup<PopupDailyLogin>, public IPopupDoFade {
public:
    /// The card turns to the ladder after a claimed win; or the popup closes, if the day ended meanwhile.
    void AnimationSwitch();
    /// After a chest's claim: closes the popup if the day ended meanwhile.
    void SettleDayEnd();
    void OnClickTutorial();

    DailyRewardProgressing* Progressing = nullptr;

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEndEvent();
    /// Ignored while a won card or an opened chest is being shown: the key would leave its reward popup behind
    /// whatever the queue opens next.
    void OnBackKey() override;

    DailyRewardMinigame* goMiniGame = nullptr;
    DailyRewardAdsGold* goAdsGold = nullptr;
    ui::Text* subtitle_ = nullptr;
    /// A day change that came while a reward was being shown; it closes the popup once the reward is claimed.
    bool dayEnded_ = false;
};

/// Closes only through Claim: neither the back key nor the backdrop closes it.
class PopupDailyLoginReward : public BasePopup<PopupDailyLoginReward>, public IPopupDoFade {
public:
    /// Shows it with its buttons hidden, and runs `onOpen` once it is up.
    void Open(Action onOpen);
    void SetReward(std::vector<Handle<UIReward>> rewards) { lsRewardGo = std::move(rewards); }
    void ShowButton();
    void Claim();
    /// The times-two offer: kept hidden, so it is never pressed.
    void ClickAds();

    Action ClaimAction, OpenAction, AdsAction;

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;
    void OnBackKey() override {}

    kit::PushButton* bClaim = nullptr;
    kit::PushButton* bAds = nullptr;
    std::vector<Handle<UIReward>> lsRewardGo;
};

class PopupDailyLoginTutorial : public PopupEventTutorialBase<PopupDailyLoginTutorial>, public IPopupDoFade {
private:
    void Build(ui::Node& root) override;
};

}  // namespace lanehop
