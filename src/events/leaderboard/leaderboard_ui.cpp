/*
 * Runs the leaderboard page: four buttons choose one of four panels, and two race countdowns
 * follow the daily and weekly events. OnFocus and Choose change focused_ and chosen_, and
 * UpdateViews turns those two values into active nodes, in-view panels and visible clocks. A
 * player list starts listening when it comes into view, then fills from the cache in
 * LeaderboardManager or asks the server, whose answer arrives through OnList. Race messages are
 * followed only while the page has focus, and SetRace rebuilds a clock from the data held in
 * GameDataCenter.
 */
#include "events/leaderboard/leaderboard_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "home/profile/popup_change_name.h"
#include "home/screen/home_tab_manager.h"
#include "net/socket_client.h"
#include "player/records/client_data.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

constexpr float kTitleTop = 70;
constexpr float kPanelsTop = 440;  // below the title, the buttons and the races' countdowns
constexpr const char* kPanelNames[] = {"Daily", "Weekly", "Local", "World"};
constexpr Color kFinishTag = Rgb(0xD91933), kStartTag = Rgb(0x2FA84F);

}  // namespace

// ---- The players' lists ----

void UIPlayerRanking::OnCreated() {
    ui::Node& root = static_cast<ui::Node&>(GetNode());
    ui::ScrollView& view = ui::AddScrollList(root, 14, {0, 8}).Named(local_ ? "LocalList" : "WorldList");
    view.Stretch({70, 0, 70, 10});
    list_.emplace(view, "Level");
    loading_ = &kit::Label(root, "Loading...", 56).Dock(ui::Top).At(0, -300).Size(760, 100).GetNode();
}

// Switches listening on or off and, on coming into view, picks one of three ways to fill: the
// cache if fresh, a wait for the link, or a question to the server. The guard makes repeated calls
// harmless, which matters because hiding the panel calls this through OnDisabled and UpdateViews
// then calls it again.
void UIPlayerRanking::SetInView(bool inView) {
    if (inView == following_) return;
    following_ = inView;
    if (!inView) {
        if (local_)
            Messenger::UnSubscribe<SCPlayerLocalLeaderboard>(Bind(&UIPlayerRanking::OnList));
        else
            Messenger::UnSubscribe<SCPlayerLeaderboard>(Bind(&UIPlayerRanking::OnList));
        return;
    }
    // Subscribing comes before any question is sent, so the answer finds a listener.
    if (local_)
        Messenger::Subscribe<SCPlayerLocalLeaderboard>(Bind(&UIPlayerRanking::OnList));
    else
        Messenger::Subscribe<SCPlayerLeaderboard>(Bind(&UIPlayerRanking::OnList));
    const std::int64_t now = WrapperTime::CurrentSecond();
    auto& cached = local_ ? LeaderboardManager::PlayerLocalLeaderboard : LeaderboardManager::PlayerWorldLeaderboard;
    std::int64_t& askedAt =
        local_ ? LeaderboardManager::TimePlayerLocalCache : LeaderboardManager::TimePlayerWorldCache;
    // Both conditions count: a recent question with no stored list still leads to a new question,
    // and a stored list that has aged is not shown again.
    if (cached && LeaderboardManager::Fresh(askedAt, now)) {
        StartRoutine(FillNextFrame());
        return;
    }
    loading_->SetActive(true);
    list_->View().GetNode().SetActive(false);
    if (!SocketClient::Instance().Connected()) {
        loading_->Get<ui::Text>()->SetText(kNoConnection);
        StartRoutine(AskOnceConnected());
        return;
    }
    Ask();
}

// Sends the question and notes its time. The text is reset at the end because the label may still
// carry the no-connection message.
void UIPlayerRanking::Ask() {
    // The time of the question, not of the answer, starts the thirty seconds.
    CSPlayerLeaderboard ask;
    ask.local = local_ ? 1 : 0;
    ask.Send();
    (local_ ? LeaderboardManager::TimePlayerLocalCache : LeaderboardManager::TimePlayerWorldCache) =
        WrapperTime::CurrentSecond();
    loading_->Get<ui::Text>()->SetText("Loading...");
}

// Checks the link once a second. Leaving the view ends the loop, and the second test of following_
// keeps a list that is no longer in view from asking.
Routine UIPlayerRanking::AskOnceConnected() {
    while (following_ && !SocketClient::Instance().Connected()) co_await WaitSeconds(1.f);
    if (following_) Ask();
}

// Looks the cache up again after the wait instead of carrying a reference across the frame, and
// does nothing if the list has gone by then.
Routine UIPlayerRanking::FillNextFrame() {
    co_await WaitFrames(1);
    const auto& cached =
        local_ ? LeaderboardManager::PlayerLocalLeaderboard : LeaderboardManager::PlayerWorldLeaderboard;
    if (cached) Fill(*cached);
}

// Takes no message argument: it reads the list from LeaderboardManager, so that store has to be
// updated before this handler runs.
void UIPlayerRanking::OnList() {
    const auto& received =
        local_ ? LeaderboardManager::PlayerLocalLeaderboard : LeaderboardManager::PlayerWorldLeaderboard;
    if (!received || received->empty()) {
        loading_->SetActive(false);
        list_->View().GetNode().SetActive(true);
        if (local_)
            Log::Warning("Player local leaderboard is empty.");
        else
            Log::Warning("Player world leaderboard is empty.");
        return;
    }
    Fill(*received);
}

void UIPlayerRanking::Fill(const std::vector<LeaderboardElementPlayerData>& rows) {
    loading_->SetActive(false);
    list_->View().GetNode().SetActive(true);
    for (std::size_t i = 0; i < rows.size(); ++i)
        list_->Row(i).UpdateContent(rows[i].code, rows[i].rank, rows[i].level, rows[i].avatar, rows[i].name);
    // A shorter list than last time leaves surplus rows, which are hidden here. This has to
    // precede JumpTo, which measures the content by the number of rows shown.
    list_->Trim(rows.size());
    list_->JumpTo(0);
}

// ---- The page ----

void LeaderboardUI::Build(ui::Node& page) { ui::AddNode(page, "LeaderboardUI").Stretch().Add<LeaderboardUI>(); }

void LeaderboardUI::OnCreated() {
    ui::Node& root = static_cast<ui::Node&>(GetNode());
    ui::Bleed(ui::AddImage(root, "leaderboard/backdrop").Stretch().GetNode());
    kit::Ribbon(root, "Leaderboard", kit::Blue).Size(700, 170).Dock(ui::Top).At(0, -kTitleTop);
    ui::Layout& buttons = ui::AddRow(root, 12).Dock(ui::Top).At(0, -kTitleTop - 180);
    for (int i = 0; i < 4; ++i) {
        // A copy made in each pass, so each button's handler keeps its own panel rather than the
        // loop's changing counter.
        const Panel panel = static_cast<Panel>(i);
        buttons_[i] = &kit::Button(buttons, kPanelNames[i], kit::Grey, Bind([this, panel] {
                                       SoundManager::Play(SoundKey::TapButton);
                                       Choose(panel);
                                   }))
                           .FontSize(44);
        buttons_[i]->Size(240, 120);
    }
    // Each race's countdown under the buttons with what it counts to, and its tag on its button's corner.
    for (int i = 0; i < 2; ++i) {
        RaceClock& clock = i == 0 ? daily_clock_ : weekly_clock_;
        // The centre of the race's button in the row: buttons are 240 wide with gaps of 12, so the
        // daily one is at -1.5 * 252 = -378 and the weekly one at -126. The tag sits 90 to the
        // right of that.
        const float x = (i - 1.5f) * (240 + 12);
        clock.caption = &kit::Label(root, "Race ends in", 40).Dock(ui::Top).Size(300, 70);
        clock.caption->At(-150, -kTitleTop - 180 - 128).Align(ui::Right);
        clock.countdown = &ui::AddWidget<CountdownView>(root, i == 0 ? "DailyTime" : "WeeklyTime")
                               .Dock(ui::Top)
                               .At(150, -kTitleTop - 180 - 128);
        clock.countdown->GetNode().SetLocalScale(0.8f);
        clock.finishTag = &ui::AddImage(root, "kit/pill").Dock(ui::Top).Size(150, 58).At(x + 90, -kTitleTop - 180 + 24);
        clock.finishText = &kit::Label(clock.finishTag->GetNode(), "", 34).Size(140, 50);
        clock.finishTag->GetNode().SetActive(false);
    }
    const auto area = [&](const char* name) -> ui::Node& {
        return ui::AddNode(root, name).Stretch({0, kPanelsTop, 0, HomeTabManager::kTabBarHeight});
    };
    daily_ = &area("DailyPanel").Add<UIDailyRanking>();
    weekly_ = &area("WeeklyPanel").Add<UIWeeklyRanking>();
    local_ = &area("LocalPanel").Add<UIPlayerRanking>(true);
    world_ = &area("WorldPanel").Add<UIPlayerRanking>(false);
    // Runs for each page shown, so turning to another page delivers false and ends the following.
    HomePages::Instance().onShown.Add(Bind([this](HomePage page) { OnFocus(page == HomePage::Leaderboard); }));
    // focused_ is still false here, so the daily panel becomes the active one but no panel is told
    // it is in view, and no list asks the server yet.
    UpdateViews();
}

void LeaderboardUI::Choose(Panel panel) {
    chosen_ = panel;
    UpdateViews();
}

// Starts or stops the race messages first, so hasRace is current when UpdateViews decides which
// clock to show.
void LeaderboardUI::OnFocus(bool state) {
    focused_ = state;
    FollowRaces(state);
    UpdateViews();
    if (!state) return;
    // A player who has never chosen a name chooses one before the lists show it.
    const UserInfo& user = ClientData::UserInfo();
    // Asks when there is no name, or when the name still contains "Player #" and was never
    // changed. "Player #1042" with a change count of 0 is asked; with a count of 1 it is kept.
    const bool unnamed =
        !user.displayName || (user.changeNameCount <= 0 && user.displayName->find("Player #") != std::string::npos);
    if (unnamed) PopupChangeName::Get().SetButtonClose(false).ShowPopup();
}

// Derives the whole page state from chosen_ and focused_, so it can be called after either
// changes. Nodes are switched before SetInView, so the chosen panel is already active when it
// starts to load.
void LeaderboardUI::UpdateViews() {
    for (int i = 0; i < 4; ++i) buttons_[i]->SetTone(static_cast<int>(chosen_) == i ? kit::Blue : kit::Grey);
    daily_->GetNode().SetActive(chosen_ == Panel::Daily);
    weekly_->GetNode().SetActive(chosen_ == Panel::Weekly);
    local_->GetNode().SetActive(chosen_ == Panel::Local);
    world_->GetNode().SetActive(chosen_ == Panel::World);
    daily_->SetInView(focused_ && chosen_ == Panel::Daily);
    weekly_->SetInView(focused_ && chosen_ == Panel::Weekly);
    local_->SetInView(focused_ && chosen_ == Panel::Local);
    world_->SetInView(focused_ && chosen_ == Panel::World);
    ShowClocks();
}

// Called from both UpdateViews and SetRace, since visibility depends on the chosen tab and on
// hasRace, and either can change alone.
void LeaderboardUI::ShowClocks() {
    const auto show = [](RaceClock& clock, bool chosen) {
        clock.countdown->GetNode().SetActive(chosen && clock.hasRace);
        clock.caption->GetNode().SetActive(chosen && clock.hasRace);
    };
    show(daily_clock_, chosen_ == Panel::Daily);
    show(weekly_clock_, chosen_ == Panel::Weekly);
}

void LeaderboardUI::FollowRaces(bool on) {
    // OnFocus may repeat the same state; without this guard the handlers would be subscribed
    // again.
    if (on == following_) return;
    following_ = on;
    if (!on) {
        Messenger::UnSubscribe<SCDailyRanking>(Bind(&LeaderboardUI::CallBackSCDaily));
        Messenger::UnSubscribe<SCWeeklyRanking>(Bind(&LeaderboardUI::CallBackSCWeekly));
        Messenger::UnSubscribe<WrapperDailyRanking::JoinDailyRankingEvent>(Bind(&LeaderboardUI::CallBackJoinDaily));
        Messenger::UnSubscribe<WrapperWeeklyRanking::JoinWeeklyRankingEvent>(Bind(&LeaderboardUI::CallBackJoinWeekly));
        daily_clock_.follow.Leave();
        weekly_clock_.follow.Leave();
        return;
    }
    Messenger::Subscribe<SCDailyRanking>(Bind(&LeaderboardUI::CallBackSCDaily));
    Messenger::Subscribe<SCWeeklyRanking>(Bind(&LeaderboardUI::CallBackSCWeekly));
    Messenger::Subscribe<WrapperDailyRanking::JoinDailyRankingEvent>(Bind(&LeaderboardUI::CallBackJoinDaily));
    Messenger::Subscribe<WrapperWeeklyRanking::JoinWeeklyRankingEvent>(Bind(&LeaderboardUI::CallBackJoinWeekly));
    // Messages sent while the page was away were not heard, so both clocks are rebuilt from the
    // stored data at once.
    SetRace<WrapperDailyRanking>(daily_clock_, true);
    SetRace<WrapperWeeklyRanking>(weekly_clock_, false);
}

// Rebuilds one race's clock: drops the old countdown, notes whether a race exists, joins the
// countdown under the wrapper's key and sets the tag from the race's state. The template picks the
// data, while `daily` picks the per-second handler and the tag rule.
template <class W>
void LeaderboardUI::SetRace(RaceClock& clock, bool daily) {
    const W* race = GameDataCenter::Get<W>();
    clock.follow.Leave();
    clock.hasRace = race && race->data;
    ShowClocks();
    if (!clock.hasRace) return;
    const bool joined = clock.follow.Join(
        W::Key(), daily ? Bind(&LeaderboardUI::DoCountDailyTimer) : Bind(&LeaderboardUI::DoCountWeeklyTimer));
    const RankingState state = race->GetState();
    // A race whose end has passed has no countdown left to follow; one not yet begun has none at all.
    if (!joined) {
        // Passing 0 takes the "Finishing" branch of CountTimer, so a race waiting to be claimed
        // reads "Finishing" beside its "Finish" tag.
        if (state == RankingState::Claim)
            CountTimer(clock, 0);
        else
            clock.countdown->Show("");
    }
    if (state == RankingState::Claim)
        FinishTag(clock, true, "Finish");
    else if (!daily && state == RankingState::InPrepare)
        FinishTag(clock, true, "Start");
    else
        FinishTag(clock, false, "");
}

void LeaderboardUI::CallBackSCDaily() { SetRace<WrapperDailyRanking>(daily_clock_, true); }
void LeaderboardUI::CallBackSCWeekly() { SetRace<WrapperWeeklyRanking>(weekly_clock_, false); }

// Joining the race restarts the follow: the old one is left first, then joined anew under the same
// key, and the tag is cleared.
void LeaderboardUI::CallBackJoinDaily() {
    daily_clock_.follow.Leave();
    daily_clock_.follow.Join(WrapperDailyRanking::Key(), Bind(&LeaderboardUI::DoCountDailyTimer));
    DailyFinishTag(false, "");
}

void LeaderboardUI::CallBackJoinWeekly() {
    weekly_clock_.follow.Leave();
    weekly_clock_.follow.Join(WrapperWeeklyRanking::Key(), Bind(&LeaderboardUI::DoCountWeeklyTimer));
    WeeklyFinishTag(false, "");
}

void LeaderboardUI::DailyFinishTag(bool isOn, std::string content) {
    FinishTag(daily_clock_, isOn, std::move(content));
}
void LeaderboardUI::WeeklyFinishTag(bool isOn, std::string content) {
    FinishTag(weekly_clock_, isOn, std::move(content));
}

void LeaderboardUI::FinishTag(RaceClock& clock, bool isOn, std::string content) {
    clock.finishTag->GetNode().SetActive(isOn);
    // The colour is chosen by the text itself: "Start" is green and anything else red. The
    // comparison must stay before the move in the next statement, which gives the string away.
    clock.finishTag->Tint(content == "Start" ? kStartTag : kFinishTag);
    clock.finishText->SetText(std::move(content));
}

void LeaderboardUI::DoCountDailyTimer(std::int64_t seconds) { CountTimer(daily_clock_, seconds); }
void LeaderboardUI::DoCountWeeklyTimer(std::int64_t seconds) { CountTimer(weekly_clock_, seconds); }

// Zero and negative seconds both read "Finishing", written straight to the text; a positive count
// goes through the time format.
void LeaderboardUI::CountTimer(RaceClock& clock, std::int64_t seconds) {
    if (seconds <= 0) {
        clock.countdown->textTime->SetText("Finishing");
        return;
    }
    clock.countdown->Show(TimeExtension::ToTime(seconds));
}

}  // namespace lanehop
