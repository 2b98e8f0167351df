// What the daily popup offers once the day's card is won: a ladder of four rewarded ads (50, 100, 140 gold, then ten
// minutes of the bonus lot), one a minute in order, and beside it 20 free gold once an hour.
#pragma once

#include <cstdint>
#include <vector>

#include "common_ui/rewards/ui_reward.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

/// One step of the ladder.
class UI_AdsGold_Daily_Ads : public ui::Widget<UI_AdsGold_Daily_Ads> {
public:
    enum class State { Locked = 0, Active = 1, Claimed = 2, CoolDown = 3 };

    explicit UI_AdsGold_Daily_Ads(int index) : index(index) {}

    void SetState(int index, int current);
    /// Shows the look of that state: 0 locked (also while cooling), 1 active, 2 claimed.
    void SetUIButton(int look);
    void SetRewardGold(int amount);
    void SetRewardSlot(int seconds);
    void OnButtonActive();
    void OnButtonLock();

    State GetState() const { return state; }
    Callback<void(UIReward&)> OnClaimed;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnCount(std::int64_t seconds);
    void OnCooled();

    std::vector<ui::Node*> goStateButton;
    ui::Text* textTime = nullptr;
    UIReward* uiReward = nullptr;
    int index;
    State state = State::Locked;
};

/// The free gold button.
class UI_AdsGold_Daily_Free : public ui::Widget<UI_AdsGold_Daily_Free> {
public:
    void UpdateTimer();
    void OnClaim();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCount(std::int64_t seconds);
    void OnReady();

    kit::PushButton* imageButton = nullptr;
    UIReward* uiReward = nullptr;
};

class DailyRewardAdsGold : public ui::Widget<DailyRewardAdsGold> {
public:
    static DailyRewardAdsGold& AddTo(Node& parent);

    /// Redraws every step from the record; the step that sent it is not needed.
    void OnUpdateLadder();
    void DoCollectGold(UIReward& widget);
    void DoCollectSlot(UIReward& widget);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Routine CatchUp(int claimed);
    Routine DoFloatOneReward(Handle<UIReward> widget);

    std::vector<UI_AdsGold_Daily_Ads*> goldAds;
    std::vector<ui::Image*> imageFillMilestones, imageFillLines;
    std::vector<ui::Node*> goIndexes, goTicks;
    std::vector<Handle<UIReward>> lsItemFloat;
    int cacheCurrent = 0;
    bool cacheTaken_ = false;
};

}  // namespace lanehop
