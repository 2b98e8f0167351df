// The daily and weekly ranking panels of the leaderboard page: the countdown, the first three on the podium with their
// chests, the rest in a list that opens at the player's row, the daily win streak, and the claim at the end. A panel
// only asks its race and shows it; it joins a race that waits, and the next one five seconds after a claim.
#pragma once

#include <optional>
#include <string>

#include "common_ui/events/popup_event_tutorial_base.h"
#include "common_ui/rewards/ui_chest_open.h"
#include "events/leaderboard/leaderboard_row.h"
#include "events/rankings/wrapper_daily_ranking.h"
#include "events/rankings/wrapper_weekly_ranking.h"

namespace lanehop {

/// The weekly race's chest of places 1 to 3: it shivers, sails up in an arc, opens and lets its rewards float out,
/// and flies them to the leaderboard's tab.
class UIClaimChestWeeklyRanking : public UIChestOpen {
protected:
    /// Rows of up to three above the chest: the first place's six rewards stand apart.
    std::vector<Vec2> GroupPosition(int numReward) const override;
    Routine CoAnimAppear() override;
    Routine CoAnimOpen() override;
    Routine CoFloatReward() override;
    Routine CoClaim() override;
    /// Its icons stay for the flight home, which may outlast the chest.
    void OnDisabled() override {}
};

template <class W>
class UIRankingPanel : public ui::Widget<UIRankingPanel<W>> {
public:
    /// The chest skins of places 1 to 3, on the game's chest colours.
    static constexpr const char* kChestSkins[] = {"purple", "blue", "green"};
    /// Seconds after the last sort after which a showing sorts again.
    static constexpr float kResortAfter = 8;

    /// Whether the panel is the one in view: it follows its race only then.
    void SetInView(bool inView);
    /// What the race's state asks of the panel: the join, the claim button, the list.
    void CheckState();
    void OnClaim();
    void OnClickInfo();
    /// The rewards of a podium place in the tooltip, places 1 to 3 (weekly).
    void OnShowRewardSky(int place);
    /// The places' numbers in the list as shown; for tests and the driver.
    const LeaderboardList& List() const { return *list_; }

private:
    static constexpr bool kDaily = std::is_same_v<W, WrapperDailyRanking>;

    void OnCreated() override;
    void OnDisabled() override;
    void Follow(bool on);
    bool Unlock();
    void SortNow();
    void SortSoon();
    void ShowWaiting(bool waiting);
    void SetTop3();
    /// The daily podium's rewards, made once the race's lists are known.
    void SetPodiumRewards();
    void SetWinStreak();
    void OnBot();
    void OnServer();
    void OnEnd();
    void OnJoin();
    void ShowRewardClaim(std::vector<Handle<UIReward>> uiRewards, RewardList rewards);
    Routine IEOpenReward(int place);
    Routine IEClaim(std::vector<Handle<UIReward>> uiRewards, RewardList rewards);
    void PutBackRewardGroup();
    void ClaimChest(int place);
    Routine JumpLater(std::size_t row);
    static W* Race() { return GameDataCenter::Get<W>(); }

    Node* unlock_ = nullptr;
    Node* notUnlock_ = nullptr;
    Node* podium_ = nullptr;
    struct Top {
        Node* node = nullptr;
        ui::Image* avatar = nullptr;
        Node* bgMe = nullptr;
        ui::Text* name = nullptr;
        ui::Text* points = nullptr;
        Node* rewardParent = nullptr;  // daily: the place's rewards
        std::vector<UIReward*> rewards;
        Node* sky = nullptr;  // weekly: the button that tells the place's rewards
    };
    Top top_[3];
    Node* streak_ = nullptr;
    ui::Image* streakSteps_[5] = {};
    Node* winStreakCurrent_ = nullptr;
    ui::Text* textWinStreakCurrent_ = nullptr;
    std::optional<LeaderboardList> list_;
    Node* waiting_ = nullptr;
    ui::Text* waitingText_ = nullptr;
    kit::PushButton* claim_ = nullptr;
    UIClaimChestWeeklyRanking* chestFly_[3] = {};  // weekly
    bool inView_ = false, following_ = false;
    /// While the panel itself joins a race it found waiting.
    bool joiningHere_ = false;
    std::int64_t lastSort_ = -1'000'000;
    int claimedPlace_ = 0;
    // The reward group being claimed, and where it stood before it moved into the reward frame.
    Handle<Node> transformRewardCurrent_;
    Handle<Node> cacheParent_;
    Vec3 cachePosition_{0}, cacheScale_{1};
};

/// How each race is run, told in four lines.
class PopupDailyRankingTutorial : public PopupEventTutorialBase<PopupDailyRankingTutorial> {
protected:
    void Build(ui::Node& root) override;
};
class PopupWeeklyRankingTutorial : public PopupEventTutorialBase<PopupWeeklyRankingTutorial> {
protected:
    void Build(ui::Node& root) override;
};

extern template class UIRankingPanel<WrapperDailyRanking>;
extern template class UIRankingPanel<WrapperWeeklyRanking>;
using UIDailyRanking = UIRankingPanel<WrapperDailyRanking>;
using UIWeeklyRanking = UIRankingPanel<WrapperWeeklyRanking>;

}  // namespace lanehop
