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

template <class W>
class UIRankingPanel : public ui::Widget<UIRankingPanel<W>> {
public:
    /// The chest skins of places 1 to 3, on the game's chest colours.
    static constexpr const char* kChestSkins[] = {"purple", "blue", "green"};
    /// The bonus steps of the daily streak as shown.
    static constexpr const char* kStreakTexts[] = {"x1", "x2", "x5", "x10", "x20"};
    /// Seconds after the last sort after which a showing sorts again.
    static constexpr float kResortAfter = 8;

    /// Whether the panel is the one in view: it follows its race only then.
    void SetInView(bool inView);
    /// The page's countdown and tag of this race: the remaining seconds, or none without a race.
    void CheckState();
    void OnClaim();
    void OnClickInfo();
    /// The places' numbers in the list as shown; for tests and the driver.
    const LeaderboardList& List() const { return *list_; }

private:
    void OnCreated() override;
    void OnDisabled() override;
    void Follow(bool on);
    void SortNow();
    void SortSoon();
    void ShowWaiting(bool waiting);
    void SetTop3();
    void SetWinStreak();
    void OnBot();
    void OnServer();
    void OnEnd();
    void DoCountTimer(std::int64_t seconds);
    void OnJoin();
    Routine JumpLater(std::size_t row);
    static W* Race() { return GameDataCenter::Get<W>(); }
    static constexpr bool kDaily = std::is_same_v<W, WrapperDailyRanking>;

    Node* header_ = nullptr;
    ui::Text* countdown_ = nullptr;
    ui::Image* tag_ = nullptr;
    ui::Text* tagText_ = nullptr;
    Node* podium_ = nullptr;
    struct Top {
        Node* node = nullptr;
        ui::Image* avatar = nullptr;
        ui::Text* name = nullptr;
        ui::Text* points = nullptr;
    };
    Top top_[3];
    Node* streak_ = nullptr;
    ui::Image* streakSteps_[5] = {};
    std::optional<LeaderboardList> list_;
    Node* waiting_ = nullptr;
    kit::PushButton* claim_ = nullptr;
    UIChestOpen* chest_ = nullptr;
    bool inView_ = false, following_ = false;
    CountdownFollow endTimer_;
    std::int64_t lastSort_ = -1'000'000;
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
