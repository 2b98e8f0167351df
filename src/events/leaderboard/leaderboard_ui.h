// The leaderboard page of the home screen: the daily and weekly ranking panels and the local and world player lists,
// one at a time under four buttons. Turning to the page asks a player without a chosen name to choose one.
#pragma once

#include <optional>

#include "common_ui/widgets/countdown.h"
#include "events/leaderboard/leaderboard_data.h"
#include "events/leaderboard/leaderboard_row.h"
#include "events/rankings/ui_ranking_panel.h"
#include "toolkit/context/singleton.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

/// The local (1) or world (0) list of players, as the server ranks them; asked again after 30 seconds.
class UIPlayerRanking : public ui::Widget<UIPlayerRanking> {
public:
    explicit UIPlayerRanking(bool local) : local_(local) {}

    void SetInView(bool inView);

private:
    void OnCreated() override;
    void OnDisabled() override { SetInView(false); }
    void OnList();
    void Fill(const std::vector<LeaderboardElementPlayerData>& rows);
    Routine FillNextFrame();
    void Ask();
    /// Without a link there is no one to ask: the list says so and asks when the link returns.
    Routine AskOnceConnected();

    bool local_;
    bool following_ = false;
    Node* loading_ = nullptr;
    std::optional<LeaderboardList> list_;
};

class LeaderboardUI : public MMSingleton<LeaderboardUI> {
public:
    enum class Panel { Daily, Weekly, Local, World };

    /// Builds the page into a node the size of the screen.
    static void Build(ui::Node& page);

    void Choose(Panel panel);
    /// The page's focus: true when the player turns to it.
    void OnFocus(bool state);

    /// The status tags of the two races, beside their buttons.
    void DailyFinishTag(bool isOn, std::string content);
    void WeeklyFinishTag(bool isOn, std::string content);
    /// The countdowns' per-second handlers.
    void DoCountDailyTimer(std::int64_t seconds);
    void DoCountWeeklyTimer(std::int64_t seconds);

private:
    /// A race's countdown and tag on the page.
    struct RaceClock {
        CountdownView* countdown = nullptr;
        ui::Text* caption = nullptr;  // what the countdown counts to
        bool hasRace = false;
        ui::Image* finishTag = nullptr;
        ui::Text* finishText = nullptr;
        CountdownFollow follow;
    };

    void OnCreated() override;
    void UpdateViews();
    /// A race's countdown stands on its own tab, and only while that race exists.
    void ShowClocks();
    void FollowRaces(bool on);
    template <class W>
    void SetRace(RaceClock& clock, bool daily);
    void CallBackSCDaily();
    void CallBackSCWeekly();
    void CallBackJoinDaily();
    void CallBackJoinWeekly();
    static void CountTimer(RaceClock& clock, std::int64_t seconds);
    static void FinishTag(RaceClock& clock, bool isOn, std::string content);

    RaceClock daily_clock_, weekly_clock_;
    bool following_ = false;

    Panel chosen_ = Panel::Daily;
    bool focused_ = false;
    UIDailyRanking* daily_ = nullptr;
    UIWeeklyRanking* weekly_ = nullptr;
    UIPlayerRanking* local_ = nullptr;
    UIPlayerRanking* world_ = nullptr;
    kit::PushButton* buttons_[4] = {};
};

}  // namespace lanehop
