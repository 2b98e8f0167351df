// The level's heads-up display: title, gold bar, booster buttons, the count of waiting passengers and the settings.
#pragma once

#include <array>

#include "common_ui/rewards/ui_reward.h"
#include "toolkit/collect/ui_resource.h"
#include "toolkit/context/singleton.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class HideUIUxMKT;

/// Add it to a node that fills the screen layer.
class InGameUI : public MMSingleton<InGameUI> {
public:
    /// Once the level is built.
    void OnStart();
    void SetAmountLeft(int left);

    /// Fades the gold bar, which lies over every popup. It takes taps while `alpha` is above 0.
    void ShowBarTop(float alpha, float delay);
    float AlphaBarTop() const { return uiBarTop_->Alpha(); }

    /// Brings the gold counter up to the record, with coins that fly from the reward.
    void DoCollectGold(const UIReward& reward);
    /// Lets a copy of the reward rise and fade.
    void DoCollectReward(const UIReward& reward, Node& parent);
    /// Flies the node into that booster's button; `onArrival` runs in any case.
    void CollectBooster(BoosterReward::Enum booster, Node& item, Action onArrival);

    /// The sign on the board's light pole, where the count of passengers comes to stand.
    ui::Node& CanvasTarget();
    /// The row along the bottom that holds the booster buttons.
    ui::Node& BoosterRow() const { return *boosterBar_; }
    /// The player has bought the removal of ads: the room kept for the banner goes.
    void UpdateRemoveAds();

    void OnClickRemoveAds();
    void OnClickShop();
    /// The server has replaced the player's records.
    void OnUpdateAllData();

    UIResource* GoldOutGame = nullptr;
    /// By BoosterReward::Enum; empty for a booster that has no button.
    std::array<Handle<UIResource>, 5> Booster;
    Handle<ui::Text> TextLeft;
    ui::Node* ButtonSetting = nullptr;
    /// Hidden: nothing in play shows it.
    HideUIUxMKT* uiTestMKT = nullptr;

private:
    void OnCreated() override;
    /// The floating rewards go back to their pool.
    void OnDisabled() override;
    void BuildTopBar(Node& root);
    void BuildBottomBar(Node& root);
    void UpdateGold();
    Routine Float(Handle<UIReward> item);

    ui::Text* tLevel_ = nullptr;
    ui::Group* uiBarTop_ = nullptr;
    ui::Node *bottomBar_ = nullptr, *boosterBar_ = nullptr, *adsBanner_ = nullptr;
    Handle<ui::Node> canvasTarget_;
    std::vector<Handle<UIReward>> lsItemFloat_;
};

}  // namespace lanehop
