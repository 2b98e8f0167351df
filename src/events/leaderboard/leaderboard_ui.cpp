#include "events/leaderboard/leaderboard_ui.h"

#include "engine/ui/layout.h"
#include "home/profile/popup_change_name.h"
#include "home/screen/home_tab_manager.h"
#include "player/records/client_data.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kTitleTop = 70;
constexpr float kPanelsTop = 390;  // below the title and the buttons
constexpr const char* kPanelNames[] = {"Daily", "Weekly", "Local", "World"};

}  // namespace

// ---- The players' lists ----

void UIPlayerRanking::OnCreated() {
    ui::Node& root = static_cast<ui::Node&>(GetNode());
    ui::ScrollView& view = ui::AddScrollList(root, 14, {0, 8}).Named(local_ ? "LocalList" : "WorldList");
    view.Stretch({70, 0, 70, 10});
    list_.emplace(view, "Level");
    loading_ = &kit::Label(root, "Loading...", 56).Dock(ui::Top).At(0, -300).Size(700, 100).GetNode();
}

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
    if (local_)
        Messenger::Subscribe<SCPlayerLocalLeaderboard>(Bind(&UIPlayerRanking::OnList));
    else
        Messenger::Subscribe<SCPlayerLeaderboard>(Bind(&UIPlayerRanking::OnList));
    const std::int64_t now = WrapperTime::CurrentSecond();
    auto& cached = local_ ? LeaderboardManager::PlayerLocalLeaderboard : LeaderboardManager::PlayerWorldLeaderboard;
    std::int64_t& askedAt =
        local_ ? LeaderboardManager::TimePlayerLocalCache : LeaderboardManager::TimePlayerWorldCache;
    if (cached && LeaderboardManager::Fresh(askedAt, now)) {
        StartRoutine(FillNextFrame());
        return;
    }
    // The time of the question, not of the answer, starts the thirty seconds.
    CSPlayerLeaderboard ask;
    ask.local = local_ ? 1 : 0;
    ask.Send();
    askedAt = now;
    loading_->SetActive(true);
    list_->View().GetNode().SetActive(false);
}

Routine UIPlayerRanking::FillNextFrame() {
    co_await WaitFrames(1);
    const auto& cached =
        local_ ? LeaderboardManager::PlayerLocalLeaderboard : LeaderboardManager::PlayerWorldLeaderboard;
    if (cached) Fill(*cached);
}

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
    list_->Trim(rows.size());
    list_->JumpTo(0);
}

// ---- The page ----

void LeaderboardUI::Build(ui::Node& page) { ui::AddNode(page, "LeaderboardUI").Stretch().Add<LeaderboardUI>(); }

void LeaderboardUI::OnCreated() {
    ui::Node& root = static_cast<ui::Node&>(GetNode());
    ui::AddImage(root, "leaderboard/backdrop").Stretch();
    kit::Ribbon(root, "Leaderboard", kit::Blue).Size(700, 170).Dock(ui::Top).At(0, -kTitleTop);
    ui::Layout& buttons = ui::AddRow(root, 12).Dock(ui::Top).At(0, -kTitleTop - 180);
    for (int i = 0; i < 4; ++i) {
        const Panel panel = static_cast<Panel>(i);
        buttons_[i] = &kit::Button(buttons, kPanelNames[i], kit::Grey, Bind([this, panel] {
                                       SoundManager::Play(SoundKey::TapButton);
                                       Choose(panel);
                                   }))
                           .FontSize(44);
        buttons_[i]->Size(240, 120);
    }
    const auto area = [&](const char* name) -> ui::Node& {
        return ui::AddNode(root, name).Stretch({0, kPanelsTop, 0, HomeTabManager::kTabBarHeight});
    };
    daily_ = &area("DailyPanel").Add<UIDailyRanking>();
    weekly_ = &area("WeeklyPanel").Add<UIWeeklyRanking>();
    local_ = &area("LocalPanel").Add<UIPlayerRanking>(true);
    world_ = &area("WorldPanel").Add<UIPlayerRanking>(false);
    HomePages::Instance().onShown.Add(Bind([this](HomePage page) { OnFocus(page == HomePage::Leaderboard); }));
    UpdateViews();
}

void LeaderboardUI::Choose(Panel panel) {
    chosen_ = panel;
    UpdateViews();
}

void LeaderboardUI::OnFocus(bool state) {
    focused_ = state;
    UpdateViews();
    if (!state) return;
    // A player who has never chosen a name chooses one before the lists show it.
    const UserInfo& user = ClientData::UserInfo();
    const bool unnamed =
        !user.displayName || (user.changeNameCount <= 0 && user.displayName->find("Player #") != std::string::npos);
    if (unnamed) PopupChangeName::Get().SetButtonClose(false).ShowPopup();
}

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
}

}  // namespace lanehop
