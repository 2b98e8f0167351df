// The lucky wheel's popup: the wheel with its eight prizes, the free-spin or ad-spin button, and the won levels toward
// the next free spin. A spin is spent, drawn and granted by WrapperLuckyWheel before the wheel turns; the popup turns
// the wheel to it, and when it lands floats the prize up.
#pragma once

#include <memory>
#include <vector>

#include "common_ui/rewards/ui_reward.h"
#include "engine/ui/particles.h"
#include "events/progress/lucky_wheel/prize_wheel.h"
#include "events/progress/lucky_wheel/wrapper_lucky_wheel.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

/// A prize on the wheel: gold as a heap by its amount with a plain white number, any other reward as the common
/// widget shows it.
class UIRewardLuckyWheel : public UIReward {
public:
    static Prefab Template() { return Prefab::Of<UIRewardLuckyWheel, ui::Node>("UIRewardLuckyWheel"); }
    void InitializeRewardLuckyWheel(std::shared_ptr<IReward> reward);
};

class PopupLuckyWheel : public BasePopup<PopupLuckyWheel>, public IPopupDoFade {
public:
    static constexpr char kWinStreakText[] = "Beat <color=#FFCC00>{}/10</color> levels to spin the Wheel for free!";
    static constexpr char kNoAdsLeft[] = "No ads left to spin!";

    void OnClickBack() override;
    bool IsSpinning() const { return isSpinning_; }

protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void InitData();
    void RefreshButtons();
    void OnWheel(WrapperLuckyWheel*) { RefreshButtons(); }
    void OnSpinFree();
    void OnSpinAds();
    void CallBackAds();
    void DoSpin(int index);
    void OnStartSpin();
    void OnSpinDone(int indexReward);
    Routine IESpinDone(int indexReward);
    Routine DoFloatOneReward(const UIRewardLuckyWheel& reward);

    PrizeWheel* wheel_ = nullptr;
    std::vector<UIRewardLuckyWheel*> rewards_;
    kit::PushButton *buttonFree = nullptr, *buttonAds = nullptr;
    ui::Text* winStreak = nullptr;
    ui::Node* wheelSpinningParticle = nullptr;
    ui::Particles *wheelIdleParticle = nullptr, *wheelDoneParticle = nullptr;
    ui::Particles *arrowIdleParticle = nullptr, *arrowSpinningParticle = nullptr;
    std::vector<Handle<Node>> lsItemFloat;
    bool isSpinning_ = false;
};

}  // namespace lanehop
