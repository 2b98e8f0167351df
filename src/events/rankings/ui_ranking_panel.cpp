#include "events/rankings/ui_ranking_panel.h"

#include "engine/ui/layout.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

constexpr float kSortWindow = 0.3f;  // seconds: many bot rounds, one sort
constexpr float kPodiumHeight = 470;
constexpr float kTopX[] = {0, -300, 300};  // first in the middle, second on the left
constexpr float kTopY[] = {120, 60, 30};
constexpr Color kTagFinish = Rgb(0xD91933);

}  // namespace

template <class W>
void UIRankingPanel<W>::OnCreated() {
    ui::Node& root = static_cast<ui::Node&>(this->GetNode());
    ui::Layout& column = ui::AddColumn(root, 16).Dock(ui::Top).StretchX();

    ui::Node& header = ui::AddNode(column, "Header").Size(900, 96);
    header_ = &header;
    ui::AddImage(header, "kit/pill").Stretch();
    kit::Picture(header, Icon::Clock, 70).Anchor(ui::Left).At(60, 0);
    countdown_ = &kit::Label(header, "", 48).Anchor(ui::Left).Pivot(ui::Left).At(110, 0);
    countdown_->Size(420, 70).Align(ui::Left);
    tag_ = &ui::AddImage(header, "kit/pill").Anchor(ui::Right).At(-240, 0).Size(240, 72);
    kit::RoundButton(header, kDaily ? "DailyInfo" : "WeeklyInfo", Icon::Info, kit::Blue,
                     this->Bind(&UIRankingPanel::OnClickInfo))
        .Scaled(0.8f)
        .Anchor(ui::Right)
        .At(-70, 0);
    tagText_ = &kit::Label(tag_->GetNode(), "", 40).Size(220, 60);
    tag_->GetNode().SetActive(false);

    podium_ = &ui::AddNode(column, "Podium").Size(900, kPodiumHeight);
    kit::Picture(*podium_, Sprite("leaderboard/podium"), 900).Anchor(ui::Bottom).At(0, 150);
    for (int i = 0; i < 3; ++i) {
        Top& top = top_[i];
        top.node = &ui::AddNode(*podium_, "Top" + std::to_string(i + 1)).Size(280, 300).At(kTopX[i], kTopY[i]);
        ui::Image& frame = kit::Picture(*top.node, Sprite("avatars/frame"), i == 0 ? 150 : 124).At(0, 70);
        top.avatar = &kit::Picture(frame.GetNode(), LeaderboardRow::AvatarOf(0), i == 0 ? 124 : 102);
        kit::Picture(*top.node, LeaderboardRow::BadgeOf(i + 1), 84).At(-78, 130);
        kit::Picture(*top.node, Icon::Chest, 70).At(84, 130);
        top.name = &kit::Label(*top.node, "", 36).Literal().At(0, -30);
        top.name->Size(270, 50);
        top.points = &kit::Label(*top.node, "", 40, kit::kNavy).At(0, -80);
        top.points->Size(200, 50);
        top.points->SetColor(kit::kGold);
        top.node->SetActive(false);
    }

    if constexpr (kDaily) {
        streak_ = &ui::AddRow(column, 6).GetNode();
        for (int i = 0; i < 5; ++i) {
            streakSteps_[i] = &ui::AddImage(*streak_, "leaderboard/streak_off").Size(170, 84);
            kit::Label(streakSteps_[i]->GetNode(), kStreakTexts[i], 38).Size(120, 60).At(-6, 0);
        }
    }

    // The list takes what is left down to the page's foot.
    const float listTop = 96 + kPodiumHeight + (kDaily ? 84 + 16 : 0) + 40;
    ui::ScrollView& view = ui::AddScrollList(root, 14, {0, 8}).Named(kDaily ? "DailyList" : "WeeklyList");
    view.Stretch({70, listTop, 70, 10});
    list_.emplace(view, "Points");

    waiting_ = &ui::AddNode(root, "Waiting").Dock(ui::Top).Size(900, 420).At(0, -260).GetNode();
    ui::Node& trophy = ui::AddNode(*waiting_, "Trophy").Size(360).At(0, 60);
    kit::Halo(trophy, 360);
    kit::Picture(trophy, Icon::Trophy, 240);
    kit::Label(*waiting_, "Waiting for the race...", 52).Size(860, 90).At(0, -150);
    waiting_->SetActive(false);

    claim_ = &kit::Button(root, "Claim", kit::Green, this->Bind(&UIRankingPanel::OnClaim)).Pulsing();
    claim_->Anchor(ui::Bottom).At(0, 90);
    claim_->GetNode().Named(kDaily ? "DailyClaim" : "WeeklyClaim");
    claim_->GetNode().SetActive(false);

    chest_ = &ui::AddWidget<UIChestOpen>(root, kDaily ? "DailyChest" : "WeeklyChest");
    chest_->GetNode().SetActive(false);
}

template <class W>
void UIRankingPanel<W>::OnDisabled() {
    Follow(false);
}

template <class W>
void UIRankingPanel<W>::SetInView(bool inView) {
    inView_ = inView;
    Follow(inView);
    if (inView) CheckState();
}

template <class W>
void UIRankingPanel<W>::Follow(bool on) {
    if (on == following_) return;
    following_ = on;
    using Bot = typename W::BotData;
    if (on) {
        Messenger::Subscribe<Bot>(this->Bind(&UIRankingPanel::OnBot));
        Messenger::Subscribe<typename W::EndEvent>(this->Bind(&UIRankingPanel::OnEnd));
        Messenger::Subscribe<typename W::JoinEvent>(this->Bind(&UIRankingPanel::OnJoin));
        if constexpr (kDaily)
            Messenger::Subscribe<SCDailyRanking>(this->Bind(&UIRankingPanel::OnServer));
        else
            Messenger::Subscribe<SCWeeklyRanking>(this->Bind(&UIRankingPanel::OnServer));
    } else {
        Messenger::UnSubscribe<Bot>(this->Bind(&UIRankingPanel::OnBot));
        Messenger::UnSubscribe<typename W::EndEvent>(this->Bind(&UIRankingPanel::OnEnd));
        Messenger::UnSubscribe<typename W::JoinEvent>(this->Bind(&UIRankingPanel::OnJoin));
        if constexpr (kDaily)
            Messenger::UnSubscribe<SCDailyRanking>(this->Bind(&UIRankingPanel::OnServer));
        else
            Messenger::UnSubscribe<SCWeeklyRanking>(this->Bind(&UIRankingPanel::OnServer));
        endTimer_.Leave();
    }
}

template <class W>
void UIRankingPanel<W>::CheckState() {
    W* race = Race();
    if (!race || !race->data || !race->Unlock()) {
        // Before the server's first record there is nothing to show but the wait.
        countdown_->SetText("");
        header_->SetActive(false);
        tag_->GetNode().SetActive(false);
        claim_->GetNode().SetActive(false);
        ShowWaiting(true);
        return;
    }
    endTimer_.Join(W::Key(), this->Bind(&UIRankingPanel::DoCountTimer));
    // Between a claim and the next race the waiting indicator covers the list.
    if (race->WaitsForNextRace()) return ShowWaiting(true);
    // Joining starts the race's timer.
    if (race->GetState() == RankingState::InPrepare) race->Join();
    endTimer_.Join(W::Key(), this->Bind(&UIRankingPanel::DoCountTimer));
    ShowWaiting(false);
    header_->SetActive(true);
    const RankingState state = race->GetState();
    tag_->GetNode().SetActive(state == RankingState::Claim);
    tagText_->SetText("Finish");
    tag_->Tint(kTagFinish);
    if (state == RankingState::Claim) {
        countdown_->SetText("Finished");
        const int place = race->GetRank(CurrentUserCode());
        claim_->SetText(place >= 1 && place <= (kDaily ? 3 : 10) ? "Claim" : "Try Again");
        claim_->GetNode().SetActive(true);
        SetTop3();
        if constexpr (kDaily) SetWinStreak();
        return;
    }
    claim_->GetNode().SetActive(false);
    if (WrapperTime::CurrentSecond() - lastSort_ > static_cast<std::int64_t>(kResortAfter) ||
        list_->View().Content().Children().empty())
        SortNow();
    if constexpr (kDaily) SetWinStreak();
}

template <class W>
void UIRankingPanel<W>::SortNow() {
    W* race = Race();
    if (!race || !race->data) return;
    lastSort_ = WrapperTime::CurrentSecond();
    const auto rows = race->GetState() == RankingState::Claim ? std::vector<typename W::Row>() : race->SortTopRank();
    const int me = CurrentUserCode();
    std::size_t focus = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LeaderboardRow& row = list_->Row(i);
        row.UpdateContent(rows[i].code, rows[i].rank, rows[i].score, rows[i].avatar, rows[i].name);
        row.ShowPrize(!kDaily && rows[i].rank >= 4 && rows[i].rank <= 10);
        if (rows[i].code == me) focus = i;
    }
    list_->Trim(rows.size());
    list_->JumpTo(focus);
    // Once the list has its size on screen, the player's row is where it opens.
    this->StartRoutine(JumpLater(focus));
    SetTop3();
}

template <class W>
Routine UIRankingPanel<W>::JumpLater(std::size_t row) {
    co_await WaitFrames(1);
    list_->JumpTo(row);
}

template <class W>
void UIRankingPanel<W>::SortSoon() {
    DoAllTheSameThingOneTime::DoAction(kDaily ? "UIDailyRankingSort" : "UIWeeklyRankingSort", {},
                                       this->Bind(&UIRankingPanel::SortNow));
    (void)kSortWindow;
}

template <class W>
void UIRankingPanel<W>::SetTop3() {
    const W* race = Race();
    const std::size_t racers = race && race->data ? race->data->topRank.size() : 0;
    for (std::size_t i = 0; i < 3; ++i) {
        Top& top = top_[i];
        // With fewer than three racers, the rest of the podium stays empty.
        top.node->SetActive(i < racers);
        if (i >= racers) continue;
        const int code = race->data->topRank[i];
        top.avatar->SetSprite(LeaderboardRow::AvatarOf(race->GetAvatar(code)));
        top.name->SetText(race->GetName(code));
        top.points->SetText(std::to_string(race->GetPoint(code)));
    }
}

template <class W>
void UIRankingPanel<W>::SetWinStreak() {
    if constexpr (kDaily) {
        const W* race = Race();
        const int streak = race ? race->WinStreak() : 0;
        for (int i = 0; i < 5; ++i)
            streakSteps_[i]->SetSprite(Sprite(i <= streak ? "leaderboard/streak_on" : "leaderboard/streak_off"));
    }
}

template <class W>
void UIRankingPanel<W>::ShowWaiting(bool waiting) {
    waiting_->SetActive(waiting);
    list_->View().GetNode().SetActive(!waiting);
    podium_->SetActive(!waiting);
    if (streak_) streak_->SetActive(!waiting);
}

template <class W>
void UIRankingPanel<W>::OnBot() {
    if (inView_) SortSoon();
}

template <class W>
void UIRankingPanel<W>::OnServer() {
    if (inView_) CheckState();
}

template <class W>
void UIRankingPanel<W>::OnEnd() {
    if (inView_) CheckState();
}

template <class W>
void UIRankingPanel<W>::DoCountTimer(std::int64_t seconds) {
    countdown_->SetText(seconds > 0 ? TimeExtension::ToTime(seconds) : std::string("Finishing"));
}

template <class W>
void UIRankingPanel<W>::OnClaim() {
    SoundManager::Play(SoundKey::TapButton);
    W* race = Race();
    if (!race) return;
    // The claim leaves Claim at once: showing the panel again, or a restart, cannot claim twice.
    const int place = race->Claim();
    if (place == 0) return;
    claim_->GetNode().SetActive(false);
    if (place <= 3 || (!kDaily && place <= 10)) {
        const RewardList& rewards = race->GetRewardsClaim(place);
        chest_->SetReward(rewards).SetSkin(place <= 3 ? kChestSkins[place - 1] : "wood").OpenChest();
    }
    ShowWaiting(true);
    lastSort_ = -1'000'000;
}

template <class W>
void UIRankingPanel<W>::OnJoin() {
    lastSort_ = -1'000'000;
    if (inView_) CheckState();
}

template <class W>
void UIRankingPanel<W>::OnClickInfo() {
    SoundManager::Play(SoundKey::TapButton);
    if constexpr (kDaily)
        PopupDailyRankingTutorial::Show();
    else
        PopupWeeklyRankingTutorial::Show();
}

namespace {

struct Rule {
    Sprite icon;
    const char* text;
};

void BuildTutorial(ui::Node& root, const char* title, const Action& onBack, std::initializer_list<Rule> rules,
                   std::vector<Node*>& listShow, ui::Button*& closeBtn) {
    auto& panel = kit::Panel(root, title, {.onClose = onBack, .spacing = 22});
    for (const Rule& rule : rules) {
        ui::Node& row = kit::ListRow(panel, rule.icon, rule.text);
        row.GetInChildren<ui::Text>()->StretchX(150, 30);
        listShow.push_back(&row);
    }
    auto& ok = kit::Button(panel, "Got It", kit::Green, onBack);
    listShow.push_back(&ok.GetNode());
    closeBtn = &ok.Control();
}

}  // namespace

void PopupDailyRankingTutorial::Build(ui::Node& root) {
    BuildTutorial(root, "Daily Ranking", Bind(&PopupDailyRankingTutorial::OnClickBack),
                  {{Icon::Clock, "Race 19 rivals for one day"},
                   {Icon::Star, "Win levels: hard ones score more"},
                   {Icon::Flame, "Wins in a row add a bonus, up to x20"},
                   {Icon::Chest, "The top three win boosters"}},
                  listShow, closeBtn);
}

void PopupWeeklyRankingTutorial::Build(ui::Node& root) {
    BuildTutorial(root, "Weekly Ranking", Bind(&PopupWeeklyRankingTutorial::OnClickBack),
                  {{Icon::Clock, "Race 49 rivals for a week"},
                   {Icon::Star, "Win levels: hard ones score more"},
                   {Icon::Chest, "The top three win chests"},
                   {Icon::Shuffle, "Places 4 to 10 win a shuffle"}},
                  listShow, closeBtn);
}

template class UIRankingPanel<WrapperDailyRanking>;
template class UIRankingPanel<WrapperWeeklyRanking>;

}  // namespace lanehop
