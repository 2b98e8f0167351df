// The trip wallet's popup and its home bubble. The popup shows the gold held on a bar with marks at 4000, 6000 and
// 12000, the multiplier reached, a full wallet's countdown and bundle, and the price; a purchase is granted by the
// store's grant (WrapperTripWallet::Grant), and the popup then shows the gold flying home or the bundle's chest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common_ui/rewards/ui_reward.h"
#include "engine/anim/animator.h"
#include "engine/ui/particles.h"
#include "events/progress/trip_wallet/wrapper_trip_wallet.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class EBubbleAnimCollect;

/// The full wallet's bundle: a tap lists it.
class UITarget3TripWallet : public ui::Widget<UITarget3TripWallet> {
public:
    void SetRewards(RewardList rewards) { Rewards = std::move(rewards); }
    void OnShowRewardSky();
    RewardList Rewards;

private:
    void OnCreated() override;
};

class PopupTripWallet : public BasePopup<PopupTripWallet>, public IPopupDoFade {
public:
    /// Published once a purchase has been paid out.
    struct EndNotify {};

    static constexpr int target_1 = 4000, target_2 = 6000, target_3 = 12000;
    static constexpr char kNotEnough[] = "Accumulate enough to receive big rewards!";
    static constexpr char kWindowOver[] = "Once the time is up, the process resets.";

    /// "x" and score / 4000 with one decimal, halves away from zero: x1.3 at 5000.
    static std::string GetMultiValue(int score);
    /// Where a score stands on the bar, 0..1; the marks sit at 0.3, 0.6 and 1.
    static float BarValue(int score);

    void SetUI();
    void SetPrice();
    void OnClickBuy();
    void ClaimReward();
    void OnClaimPiggy();

protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void DoCountTimer(std::int64_t seconds);
    void OnEndCountDown(const WrapperTripWallet::TimeResetEnd&);
    Routine CoEndCountDown();
    void AnimationClaimGold();
    void AnimationClaimChest();
    Routine CoClaimChest();
    void IdleWallet();

    ui::Text *t_ScoreCurrent = nullptr, *t_EndTimeClaim = nullptr, *t_Multi = nullptr;
    ui::Text *t_Price = nullptr, *t_OriginalPrice = nullptr;
    kit::ProgressView* progressBar = nullptr;
    ui::Node *g_Multi = nullptr, *countdownRow_ = nullptr, *goReward = nullptr;
    UIReward *uiGold = nullptr, *uiSort = nullptr, *uiSlot = nullptr;
    UITarget3TripWallet* uiTarget3 = nullptr;
    Animator* wallet_ = nullptr;
    kit::PushButton* buyButton_ = nullptr;
    // The chest that opens on the full wallet's bundle.
    ui::Node *g_AnimationPiggy = nullptr, *chest_ = nullptr, *g_ButtonClaimPiggy = nullptr;
    /// What the bundle's rewards rest on, in front of the panel's bar and reward row.
    ui::Node* rewardsPlate_ = nullptr;
    Animator* chestAnim_ = nullptr;
    std::vector<UIReward*> uiRewardsTarget3;
    ui::Particles *fxOpenPiggy = nullptr, *fxIdleOpenPiggy = nullptr;
    RewardList rewardsClaim;
    std::string productId;
    int shownScore_ = 0;
    CountdownFollow follow_;
    bool subscribed_ = false, closing_ = false;
    RoutineHandle idle_;
};

/// The wallet in the home screen's right column: its countdown or "Piggy", a red dot from 4000, and the gold of a won
/// level hopping in.
class ETripWalletBubble : public ui::Element {
public:
    static constexpr int target_1 = 4000;
    static Prefab Template();
    void OnClick();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void DoCountTimer(std::int64_t seconds);
    void OnEndCountDown(const WrapperTripWallet::TimeResetEnd&);
    void OnEndNotify(const PopupTripWallet::EndNotify&) { RefreshDot(); }
    void OnWallet(WrapperTripWallet*) { RefreshDot(); }
    void RefreshDot();
    Routine CoCollect();

    ui::Text* t_EndTimeClaim = nullptr;
    Node* g_Notify = nullptr;
    Animator* wallet_ = nullptr;
    EBubbleAnimCollect* animCollect_ = nullptr;
    RoutineHandle idle_;
    CountdownFollow follow_;
};

}  // namespace lanehop
