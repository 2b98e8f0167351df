// The daily login's 28-point track: a bar with five milestone slots, each with its chest, the points it needs and a
// claim button once reached. A claimed slot opens its chest over the reward popup.
#pragma once

#include <span>
#include <vector>

#include "common_ui/rewards/chest_view.h"
#include "common_ui/rewards/ui_reward.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/rewards/rewards.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class WrapperDailyLogin;
class EChestDailyLogin;

/// One milestone slot. Its state is set by its bar; only a claim changes it from inside.
class ProgressReward : public ui::Widget<ProgressReward> {
public:
    enum class State { None = 0, Locked = 1, Unlocked = 2, Claimed = 3 };

    void SetState(State state) { CurrentState = state; }
    /// Redraws only when the state changed since the last redraw.
    void UpdateUIByState();
    void SetReward(RewardList rewards) { Rewards = std::move(rewards); }
    ProgressReward& SetProgressNeeded(int progressNeeded);
    ProgressReward& SetIndex(int index);
    /// The claim button: records the claim and opens the chest, from Unlocked only.
    void OnClaimReward();
    /// The tooltip with the slot's rewards.
    void OnShowRewardSky();

    State CurrentState = State::None, CacheState = State::None;
    RewardList Rewards;

private:
    void OnCreated() override;
    void OnDisabled() override;

    ui::Node* RewardSkeleton = nullptr;  // the reached chest's eager wobble
    kit::PushButton* _claimButton = nullptr;
    ui::Text* _progressNeededText = nullptr;
    std::vector<ui::Node*> _claimedImages;
    ui::Image* imageChest = nullptr;
    EChestDailyLogin* chest = nullptr;
    int index = 0;
};

/// A bar whose fill runs piecewise between its slots' places on it.
class RewardProgressing : public ui::Widget<RewardProgressing> {
public:
    struct Needed {
        ProgressReward* slot;
        int progress;
        float barStart, barEnd;
    };

    virtual ~RewardProgressing() = default;
    virtual int CurrentProgress() const = 0;
    virtual int MaxProgress() const = 0;
    virtual std::span<const Needed> RewardProgressNeededs() const = 0;

    float GetRealProgress() const { return RealProgress(CurrentProgress(), MaxProgress(), RewardProgressNeededs()); }
    /// 1 at the most; otherwise within the stretch of the first slot that needs more.
    static float RealProgress(int progress, int maxProgress, std::span<const Needed> needs);

    /// Raised when the fill has come to a new progress.
    Signal<> OnProgressChanged;

protected:
    /// Set by the concrete bar when it builds; the fill shows GetRealProgress.
    kit::ProgressView* _progressBar = nullptr;
};

class DailyRewardProgressing : public RewardProgressing {
public:
    static constexpr float kWidth = 780;
    static DailyRewardProgressing& AddTo(Node& parent);

    int CurrentProgress() const override { return cachedProgress_; }
    int MaxProgress() const override;
    std::span<const Needed> RewardProgressNeededs() const override { return needs_; }

    /// Redraws from the record, and animates the fill when the points rose.
    void OnUpdateProgress();
    void OnUpdateState();
    void OnUpdateUI();
    void DoPunchTextNumber();

    /// The rewards of milestone i's chest.
    static RewardList RewardsOf(int milestone);

private:
    void OnCreated() override;

    std::vector<Needed> needs_;
    int cachedProgress_ = 0;
    ui::Text* _currentProgressText = nullptr;
};

/// A milestone's chest: hidden in its slot until claimed, then it flies into the reward popup, opens and lets its
/// rewards out, which fly to their counters on Claim.
class EChestDailyLogin : public ui::Widget<EChestDailyLogin> {
public:
    /// Grants the rewards now and opens the reward popup.
    void OpenChest(const RewardList& rewards);
    void OpenReward();
    void ClaimReward();

private:
    void OnCreated() override;
    Routine CoOpen();
    Routine CoClaim();

    ChestView* view_ = nullptr;
    Handle<Node> cacheParent;
    Vec3 cachePosition{0};
    RewardList rewards_;
    std::vector<Vec2> targets_;
    std::vector<Handle<UIReward>> listUIReward;
};

}  // namespace lanehop
