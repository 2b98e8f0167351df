/*
 * Runs the page of the daily or the weekly race: podium, list, claim button, and the signs for a
 * locked or awaited race. SetInView() subscribes to the race's messages and calls CheckState(),
 * which picks what shows from the race's state and asks for sorts through SortSoon(); SortNow()
 * then fills the list and the podium. OnClaim() has the race grant the prize first, then leaves
 * the showing to a popup or, for the weekly top three, to a chest. The flags inView_ and
 * joiningHere_ and the time lastSort_ decide which messages and checks lead to new work.
 */
#include "events/rankings/ui_ranking_panel.h"

#include "common_ui/rewards/ui_tool_tip.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "events/racer_card.h"
#include "home/profile/popup_change_name.h"
#include "home/screen/home_collect_resource.h"
#include "home/screen/home_tab_manager.h"
#include "net/socket_client.h"
#include "player/config/game_context.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

constexpr float kPodiumHeight = 470, kPodiumDrop = 50;
constexpr float kTopX[] = {0, -300, 300};  // first in the middle, second on the left
constexpr float kTopY[] = {120, 60, 30};
constexpr float kPodiumReward = 76;  // a reward on the podium, across
constexpr float kStreakStep = 170, kStreakGap = 6;
constexpr const char* kStreakTexts[] = {"x1", "x2", "x5", "x10", "x20"};
// Where a claimed reward group stands in the reward frame, by place.
constexpr float kOpenRewardX[] = {50, 190, -60};
constexpr float kOpenRewardScale = 3;

// A null node becomes an empty handle, which the claim code reads as "no group to move".
Handle<Node> HandleOf(Node* node) { return node ? Handle<Node>(*node) : Handle<Node>(); }

}  // namespace

// ---- The weekly chest ----

std::vector<Vec2> UIClaimChestWeeklyRanking::GroupPosition(int numReward) const {
    constexpr int kColumns = 3;
    constexpr float kPitch = 270, kTopRow = 600, kOneRow = 480;
    std::vector<Vec2> places;
    // Rounds up, so 3 rewards make one row and 4 make two.
    const int rows = (numReward + kColumns - 1) / kColumns;
    for (int i = 0; i < numReward; ++i) {
        // A short last row is centred by its own count: 5 rewards stand at x -270, 0 and 270 in
        // the first row (y 600) and at -135 and 135 in the second (y 343.5).
        const int row = i / kColumns, inRow = std::min(kColumns, numReward - row * kColumns);
        places.push_back({(static_cast<float>(i % kColumns) - static_cast<float>(inRow - 1) / 2) * kPitch,
                          rows == 1 ? kOneRow : kTopRow - static_cast<float>(row) * kPitch * 0.95f});
    }
    return places;
}

Routine UIClaimChestWeeklyRanking::CoAnimAppear() {
    Node& box = chestSkeleton->GetNode();
    ui::Group& fade = box.GetOrAdd<ui::Group>();
    // The chest stays transparent through the base's appearing and the start of "idle2", and turns
    // opaque as the jump begins. The group is reused on a later claim, so the alpha has to be set
    // back to 0 here.
    fade.SetAlpha(0);
    box.SetLocalScale(0.3f);
    co_await NextFrame();
    co_await UIChestOpen::CoAnimAppear();
    chestSkeleton->Clips().Play("idle2", {.loop = false});
    co_await WaitSeconds(0.2f);
    // Up and over in one arc onto its place in the frame.
    Tween::LocalJump(box, Vec3(0, -110, 0), 500, 1, 0.5f);
    Tween::Scale(box, 1.f, 0.5f).Ease(Ease::InQuart);
    fade.SetAlpha(1);
    // The jump and the scaling are not awaited. They take 0.5 s, so this wait covers them and
    // leaves about 0.7 s of rest before the chest goes on.
    co_await WaitSeconds(1.2f);
}

Routine UIClaimChestWeeklyRanking::CoAnimOpen() {
    co_await UIChestOpen::CoAnimOpen();
    SoundManager::Play(SoundKey::OpenChest);
    chestSkeleton->Clips().Play("open", {.loop = false});
    co_await WaitSeconds(0.5f);
}

Routine UIClaimChestWeeklyRanking::CoFloatReward() {
    // A copy, because this routine suspends between icons and the member can be emptied meanwhile,
    // as the callback in CoClaim() does. Iterating over the member itself would then be invalid.
    const auto rewards = rewards_;
    // The icons share 0.2 s, so 4 of them start 0.05 s apart; an empty list must not reach the
    // division.
    const float step = rewards.empty() ? 0 : 0.2f / static_cast<float>(rewards.size());
    for (const auto& [icon, target] : rewards) {
        if (!icon) continue;
        Tween::LocalMove(icon->GetNode(), Vec3(target, 0), 0.3f).Ease(Ease::OutBack);
        Tween::Scale(icon->GetNode(), 1.1f, 0.3f).Ease(Ease::OutBack);
        co_await WaitSeconds(step);
    }
    co_await WaitSeconds(0.5f);
}

Routine UIClaimChestWeeklyRanking::CoClaim() {
    HomeCollectResource::Icons icons;
    for (const auto& reward : rewards_) icons.push_back(reward.icon);
    auto* home = HomeTabManager::TryInstance();
    if (!home) co_return;
    // The flight hides every popup, the reward frame with it; the chest then goes back where it stood.
    home->HomeCollectResource->DoAnimClaimRewardLeaderboard(std::move(icons), Bind([this] {
                                                                // The member is emptied as its icons are handed back
                                                                // to the pool, so a later claim cannot find icons
                                                                // that are already despawned. An icon whose handle
                                                                // has gone empty is passed over.
                                                                for (const auto& reward : std::exchange(rewards_, {}))
                                                                    if (reward.icon)
                                                                        Pool::Despawn(reward.icon->GetNode());
                                                                PutBack();
                                                                chestSkeleton->Shown(false);
                                                                GetNode().SetActive(false);
                                                            }));
}

// ---- The panel ----

template <class W>
void UIRankingPanel<W>::OnCreated() {
    ui::Node& root = static_cast<ui::Node&>(this->GetNode());

    // The race, the waiting sign and the lock are siblings under the root, so that Unlock() and
    // ShowWaiting() can swap them without touching their contents.
    unlock_ = &ui::AddNode(root, "Race").Stretch();
    // Below the page's countdowns, which the first place's medal would otherwise reach.
    ui::Layout& column = ui::AddColumn(*unlock_, 16).Dock(ui::Top).At(0, -kPodiumDrop).StretchX();

    podium_ = &ui::AddNode(column, "Podium").Size(900, kPodiumHeight);
    kit::Picture(*podium_, Sprite("leaderboard/podium"), 900).Anchor(ui::Bottom).At(0, 150);
    for (int i = 0; i < 3; ++i) {
        Top& top = top_[i];
        top.node = &ui::AddNode(*podium_, "Top" + std::to_string(i + 1)).Size(280, 300).At(kTopX[i], kTopY[i]);
        // The player's own place glows behind its avatar.
        top.bgMe = &kit::Halo(*top.node, i == 0 ? 250 : 210).At(0, 70);
        ui::Image& frame = kit::Picture(*top.node, Sprite("avatars/frame"), i == 0 ? 150 : 124).At(0, 70);
        top.avatar = &kit::Picture(frame.GetNode(), LeaderboardRow::AvatarOf(0), i == 0 ? 124 : 102);
        kit::Picture(*top.node, LeaderboardRow::BadgeOf(i + 1), 84).At(-78, 130);
        top.name = &kit::Label(*top.node, "", 36).Literal().At(0, -30);
        top.name->Size(270, 50);
        top.points = &kit::Label(*top.node, "", 40, kit::kNavy).At(0, -80);
        top.points->Size(200, 50);
        top.points->SetColor(kit::kGold);
        if constexpr (kDaily) {
            // What the place wins, in a row on its step; filled from the race once there is one.
            top.rewardParent = &ui::AddNode(*top.node, "Top" + std::to_string(i + 1) + "Rewards").Size(0).At(0, -140);
        } else {
            // A chest that tells what the place wins.
            kit::PushButton& sky = kit::RoundButton(*top.node, "RewardSky" + std::to_string(i + 1), Icon::Chest,
                                                    kit::Orange, this->Bind([this, i] { OnShowRewardSky(i + 1); }));
            sky.Scaled(0.7f).At(84, 130);
            top.sky = &sky.GetNode();
        }
        // Off until SetTop3() finds a racer for this place.
        top.node->SetActive(false);
    }
    kit::RoundButton(root, kDaily ? "DailyInfo" : "WeeklyInfo", Icon::Info, kit::Blue,
                     this->Bind(&UIRankingPanel::OnClickInfo))
        .Scaled(0.7f)
        .Dock(ui::TopRight)
        .At(-40, 20);

    if constexpr (kDaily) {
        // 874 across: five steps of 170 and four gaps of 6. SetWinStreak() moves the marker by the
        // same 176 from step to step, so both must use these constants.
        streak_ = &ui::AddNode(column, "Streak").Size(5 * kStreakStep + 4 * kStreakGap, 84);
        ui::Layout& steps = ui::AddRow(*streak_, kStreakGap);
        for (int i = 0; i < 5; ++i) {
            streakSteps_[i] = &ui::AddImage(steps, "leaderboard/streak_off").Size(kStreakStep, 84);
            kit::Label(streakSteps_[i]->GetNode(), kStreakTexts[i], 38).Size(120, 60).At(-6, 0).SetAlpha(0.45f);
        }
        // One marker on the step of the streak now.
        winStreakCurrent_ = &ui::AddImage(*streak_, "leaderboard/streak_on").Size(kStreakStep + 16, 96).GetNode();
        textWinStreakCurrent_ = &kit::Label(*winStreakCurrent_, "x1", 44).Size(130, 66).At(-6, 0);
    }

    // The list takes what is left down to the page's foot.
    const float listTop = kPodiumDrop + kPodiumHeight + (kDaily ? 84 + 16 : 0) + 40;
    ui::ScrollView& view = ui::AddScrollList(*unlock_, 14, {0, 8}).Named(kDaily ? "DailyList" : "WeeklyList");
    // The list starts 660 below the top on the daily page (50 + 470 + 100 + 40) and 560 on the
    // weekly one, which has no streak row.
    view.Stretch({70, listTop, 70, 10});
    // SortNow(), CheckState() and OnClaim() use list_ without testing it, so they may run only
    // after this.
    list_.emplace(view, "Points");

    waiting_ = &ui::AddNode(root, "Waiting").Dock(ui::Top).Size(900, 420).At(0, -260).GetNode();
    ui::Node& trophy = ui::AddNode(*waiting_, "Trophy").Size(360).At(0, 60);
    kit::Halo(trophy, 360);
    kit::Picture(trophy, Icon::Trophy, 240);
    waitingText_ = &kit::Label(*waiting_, "Waiting for the race...", 52).Size(860, 90).At(0, -150);
    waiting_->SetActive(false);

    notUnlock_ = &ui::AddNode(root, "Locked").Dock(ui::Top).Size(900, 520).At(0, -220).GetNode();
    ui::Node& lock = ui::AddNode(*notUnlock_, "Lock").Size(360).At(0, 90);
    kit::Halo(lock, 340, kit::kCream);
    kit::Picture(lock, Icon::Trophy, 230).SetAlpha(0.5f);
    kit::Picture(lock, Icon::Lock, 130).At(90, -80);
    kit::Label(*notUnlock_, "Reach Level " + std::to_string(W::levelUnlockDailyWeekly), 56).Size(860, 90).At(0, -150);
    kit::Caption(*notUnlock_, kDaily ? "to race rivals every day" : "to race rivals every week", 42)
        .Size(860, 70)
        .At(0, -230);
    notUnlock_->SetActive(false);

    // Hangs from the root, not from unlock_, so swapping the race for the waiting sign does not
    // hide it. CheckState() and OnClaim() have to switch it themselves.
    claim_ = &kit::Button(root, "Claim", kit::Green, this->Bind(&UIRankingPanel::OnClaim)).Pulsing();
    claim_->Anchor(ui::Bottom).At(0, 90);
    claim_->GetNode().Named(kDaily ? "DailyClaim" : "WeeklyClaim");
    claim_->GetNode().SetActive(false);

    if constexpr (!kDaily)
        for (int i = 0; i < 3; ++i) {
            // Also under the root: OnClaim() hides unlock_ right after the chest starts, and a
            // chest inside it would vanish with the podium.
            chestFly_[i] = &ui::AddWidget<UIClaimChestWeeklyRanking>(root, "WeeklyChest" + std::to_string(i + 1));
            chestFly_[i]->GetNode().SetActive(false);
        }
}

template <class W>
void UIRankingPanel<W>::OnDisabled() {
    // Ends the subscriptions even when the panel is disabled without a SetInView(false) before it.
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
    // SetInView() and OnDisabled() can ask for the same state twice in a row. Without this test a
    // handler could be subscribed a second time, or dropped when it was not subscribed.
    if (on == following_) return;
    following_ = on;
    using Bot = typename W::BotData;
    if (on) {
        Messenger::Subscribe<Bot>(this->Bind(&UIRankingPanel::OnBot));
        Messenger::Subscribe<typename W::EndEvent>(this->Bind(&UIRankingPanel::OnEnd));
        Messenger::Subscribe<typename W::JoinEvent>(this->Bind(&UIRankingPanel::OnJoin));
        // The player's row reads the name just chosen, as the other panel will when it fills.
        Messenger::Subscribe<PopupChangeName>(this->Bind(&UIRankingPanel::SortSoon));
        if constexpr (kDaily)
            Messenger::Subscribe<SCDailyRanking>(this->Bind(&UIRankingPanel::OnServer));
        else
            Messenger::Subscribe<SCWeeklyRanking>(this->Bind(&UIRankingPanel::OnServer));
    } else {
        // The list mirrors the one above: a message added there needs its line here, with the same
        // type and handler.
        Messenger::UnSubscribe<Bot>(this->Bind(&UIRankingPanel::OnBot));
        Messenger::UnSubscribe<typename W::EndEvent>(this->Bind(&UIRankingPanel::OnEnd));
        Messenger::UnSubscribe<typename W::JoinEvent>(this->Bind(&UIRankingPanel::OnJoin));
        Messenger::UnSubscribe<PopupChangeName>(this->Bind(&UIRankingPanel::SortSoon));
        if constexpr (kDaily)
            Messenger::UnSubscribe<SCDailyRanking>(this->Bind(&UIRankingPanel::OnServer));
        else
            Messenger::UnSubscribe<SCWeeklyRanking>(this->Bind(&UIRankingPanel::OnServer));
    }
}

// Shows exactly one of the lock, the waiting sign and the race, and returns whether it is the
// race. Below the level the lock shows; at the level, a missing record shows the waiting sign, and
// a record whose race is not unlocked shows the lock again.
template <class W>
bool UIRankingPanel<W>::Unlock() {
    const W* race = Race();
    const bool levelReached = GameContext::LevelCurrent() >= W::levelUnlockDailyWeekly;
    // Below the level the race is locked; from it on, without the server's first record, the panel waits.
    const bool open = levelReached && race && race->data && race->Unlock();
    notUnlock_->SetActive(!levelReached || (race && race->data && !race->Unlock()));
    waiting_->SetActive(levelReached && !(race && race->data));
    // The first record comes from the server: without a link, waiting for it is waiting for the link.
    waitingText_->SetText(SocketClient::Instance().Connected() ? "Waiting for the race..." : kNoConnection);
    unlock_->SetActive(open);
    return open;
}

// Brings the whole panel in line with the race's state. It is called again on server news, at the
// race's end and on a join, so each run must give the right picture whatever the last one left.
template <class W>
void UIRankingPanel<W>::CheckState() {
    if (!Unlock()) {
        claim_->GetNode().SetActive(false);
        return;
    }
    // Not null from here on: Unlock() returns true only with a race and its record.
    W* race = Race();
    // Between a claim and the next race the waiting indicator covers the list.
    if (race->WaitsForNextRace()) return ShowWaiting(true);
    ShowWaiting(false);
    if constexpr (kDaily) {
        SetPodiumRewards();
        SetWinStreak();
    }
    switch (race->GetState()) {
        case RankingState::Claim: {
            // A race never joined pays nothing, whatever place the list gives.
            const int place = race->CanClaim() ? race->GetRank(CurrentUserCode()) : 0;
            // Paid places are 1 to 3 in the daily race and 1 to 10 in the weekly one, so fourth
            // place reads "Try Again" in the first and "Claim" in the second. Place 0, a race not
            // joined, reads "Try Again" in both. Either text leads to OnClaim().
            claim_->SetText(place >= 1 && place <= (kDaily ? 3 : 10) ? "Claim" : "Try Again");
            claim_->GetNode().SetActive(true);
            // The final order, as it was sorted at the end.
            SortSoon();
            return;
        }
        case RankingState::InRace: claim_->GetNode().SetActive(false); break;
        case RankingState::InPrepare: {
            // The daily list stays as it is until the first bot round; the weekly one sorts at once.
            claim_->GetNode().SetActive(false);
            // Raised around Join() so that OnJoin() ignores the join made here; otherwise it would
            // start a second CheckState() inside this one. The old value is put back rather than
            // false, so an outer call keeps its mark.
            const bool wasJoining = std::exchange(joiningHere_, true);
            race->Join();
            joiningHere_ = wasJoining;
            if constexpr (!kDaily) SortSoon();
            return;
        }
    }
    // During the race a check sorts only when the last sort is older than kResortAfter seconds or
    // the list has no rows yet. OnClaim() and OnJoin() set lastSort_ far back to get past this
    // test.
    if (WrapperTime::CurrentSecond() - lastSort_ > static_cast<std::int64_t>(kResortAfter) ||
        list_->View().Content().Children().empty())
        SortSoon();
}

template <class W>
void UIRankingPanel<W>::SortNow() {
    W* race = Race();
    // SortSoon() hands this method on as a callback, so it tests the race and its record for
    // itself instead of relying on the caller's check.
    if (!race || !race->data) return;
    lastSort_ = WrapperTime::CurrentSecond();
    // Once the race is over its order stands: the rows are read, not sorted again.
    const auto rows = race->GetState() == RankingState::Claim ? race->Rows() : race->SortTopRank();
    const int me = CurrentUserCode();
    // Stays 0 when no row is the player's, and the list then opens at its first row.
    std::size_t focus = 0;
    // The prizes go by the race's order; the numbers shown give equal scores the same place.
    std::vector<int> scores;
    for (const auto& entry : rows) scores.push_back(entry.score);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LeaderboardRow& row = list_->Row(i);
        row.UpdateContent(rows[i].code, SharedPlace(rows[i].score, scores), rows[i].score, rows[i].avatar,
                          rows[i].name);
        // The prize mark goes by rank, not by the number shown: with equal scores at ranks 10 and
        // 11 both rows read the same place, but only the first carries a prize.
        row.ShowPrize(!kDaily && rows[i].rank >= 4 && rows[i].rank <= 10);
        if (rows[i].code == me) focus = i;
    }
    // Drops the rows left over from a longer list.
    list_->Trim(rows.size());
    list_->JumpTo(focus);
    // Once the list has its size on screen, the player's row is where it opens.
    this->StartRoutine(JumpLater(focus));
    // The podium reads the record's topRank, so it is filled after the sort above and not before.
    SetTop3();
}

template <class W>
Routine UIRankingPanel<W>::JumpLater(std::size_t row) {
    co_await WaitFrames(1);
    list_->JumpTo(row);
}

template <class W>
void UIRankingPanel<W>::SortSoon() {
    // The key differs by race, so a daily and a weekly request are not taken for the same one.
    DoAllTheSameThingOneTime::DoAction(kDaily ? "UIDailyRankingSort" : "UIWeeklyRankingSort", {},
                                       this->Bind(&UIRankingPanel::SortNow));
}

template <class W>
void UIRankingPanel<W>::SetTop3() {
    const W* race = Race();
    // Counts 0 without a race or its record. The loop then switches off all three places and skips
    // the lines that read the race.
    const std::size_t racers = race && race->data ? race->data->topRank.size() : 0;
    const int me = CurrentUserCode();
    for (std::size_t i = 0; i < 3; ++i) {
        Top& top = top_[i];
        // With fewer than three racers, the rest of the podium stays empty.
        top.node->SetActive(i < racers);
        if (i >= racers) continue;
        const int code = race->data->topRank[i];
        top.avatar->SetSprite(LeaderboardRow::AvatarOf(race->GetAvatar(code)));
        top.bgMe->SetActive(code == me);
        top.name->SetText(race->GetName(code));
        top.points->SetText(std::to_string(race->GetPoint(code)));
    }
}

template <class W>
void UIRankingPanel<W>::SetPodiumRewards() {
    const W* race = Race();
    if (!race) return;
    for (int i = 0; i < 3; ++i) {
        Top& top = top_[i];
        // A place that already has its widgets keeps them, so CheckState() can call this on each
        // run without adding a second set.
        if (!top.rewardParent || !top.rewards.empty()) continue;
        const RewardList& rewards = race->GetRewardsClaim(i + 1);
        for (std::size_t j = 0; j < rewards.size(); ++j) {
            UIReward& widget = ui::AddWidget<UIReward>(*top.rewardParent, "Reward");
            widget.Set(rewards[j]);
            widget.GetNode().SetLocalScale(kPodiumReward / UIReward::kSize);
            // Centres the row on its step: 2 rewards stand at -38 and 38, 3 at -76, 0 and 76.
            const float x = (static_cast<float>(j) - static_cast<float>(rewards.size() - 1) / 2) * kPodiumReward;
            widget.GetNode().SetLocalPosition(Vec3(x, 0, 0));
            top.rewards.push_back(&widget);
        }
    }
}

template <class W>
void UIRankingPanel<W>::SetWinStreak() {
    if constexpr (kDaily) {
        const W* race = Race();
        const int streak = race ? race->WinStreak() : 0;
        // The middle step is x 0, so a streak of 0 puts the marker at -352, 2 at 0 and 4 at 352.
        // The streak also indexes the factor table below, so it must stay within 0..4.
        winStreakCurrent_->SetLocalPosition(Vec3((static_cast<float>(streak) - 2) * (kStreakStep + kStreakGap), 0, 0));
        textWinStreakCurrent_->SetText("x" + std::to_string(W::FactorByWinStreak[static_cast<std::size_t>(streak)]));
    }
}

template <class W>
void UIRankingPanel<W>::ShowWaiting(bool waiting) {
    // Swaps the race and the waiting sign and leaves the lock alone, so it belongs after an
    // Unlock() that returned true.
    waiting_->SetActive(waiting);
    unlock_->SetActive(!waiting);
}

template <class W>
void UIRankingPanel<W>::OnBot() {
    // Bot news asks for a sort alone; the other race messages go through the full CheckState().
    if (inView_) SortSoon();
}

template <class W>
void UIRankingPanel<W>::OnServer() {
    // When this brings the first record, CheckState() takes the panel from the waiting sign to the
    // race.
    if (inView_) CheckState();
}

template <class W>
void UIRankingPanel<W>::OnEnd() {
    if (inView_) CheckState();
}

template <class W>
void UIRankingPanel<W>::OnClaim() {
    SoundManager::Play(SoundKey::TapButton);
    W* race = Race();
    // A press that comes after the race has left Claim ends here, before anything is granted.
    if (!race || race->GetState() != RankingState::Claim) return;
    claim_->GetNode().SetActive(false);
    // The grant and the record's move out of Claim happen here, at the press; what follows only shows them.
    const int place = race->Claim();
    claimedPlace_ = place;
    const RewardList& rewards = race->GetRewardsClaim(place);
    // A place that wins nothing skips the showing and goes straight to the waiting sign.
    if (!rewards.empty()) {
        if constexpr (kDaily) {
            // Counts on the daily race giving rewards to places 1 to 3 alone; another place with
            // rewards would index outside the podium.
            Top& top = top_[place - 1];
            transformRewardCurrent_ = HandleOf(top.rewardParent);
            std::vector<Handle<UIReward>> widgets;
            for (UIReward* widget : top.rewards) widgets.emplace_back(*widget);
            ShowRewardClaim(std::move(widgets), rewards);
        } else if (place <= 3) {
            ClaimChest(place);
        } else {
            // The prize of places 4 to 10 leaves from the player's row, or from the list's middle when it is off
            // screen.
            UIReward& widget =
                Pool::Named(Pool::kGeneral).Spawn<UIReward>(UIReward::Template(), static_cast<Node&>(this->GetNode()));
            // One widget stands for the prize, so only the first reward of the list is shown
            // flying. IEClaim() stops at the shorter of its two lists to match.
            widget.Set(rewards.front());
            const LeaderboardRow* row = list_->RowOf(CurrentUserCode());
            widget.GetNode().SetPosition(row ? row->Prize().Position() : list_->View().GetNode().Position());
            widget.GetNode().SetLocalScale(0.45f);
            // Hidden until ShowRewardClaim() has opened the popup and switches the group on.
            widget.GetNode().SetActive(false);
            transformRewardCurrent_ = Handle<Node>(widget.GetNode());
            ShowRewardClaim({Handle<UIReward>(widget)}, rewards);
        }
    }
    // The race starts the next one five seconds after the press, and its join brings the list back.
    ShowWaiting(true);
    // Far enough back that the first check of the next race sorts at once instead of waiting out
    // kResortAfter.
    lastSort_ = -1'000'000;
}

template <class W>
void UIRankingPanel<W>::ShowRewardClaim(std::vector<Handle<UIReward>> uiRewards, RewardList rewards) {
    const int place = claimedPlace_;
    // The first callback carries the reward group into the popup, the second sends it flying. They
    // capture the place and the lists by value, because the routines they start need them after
    // this call has returned.
    PopupReward& popup =
        PopupReward::Open(this->Bind([this, place] { this->StartRoutine(IEOpenReward(place)); }),
                          this->Bind([this, uiRewards, rewards] { this->StartRoutine(IEClaim(uiRewards, rewards)); }));
    (void)popup;
    if (transformRewardCurrent_) transformRewardCurrent_->SetActive(true);
}

template <class W>
Routine UIRankingPanel<W>::IEOpenReward(int place) {
    if (!transformRewardCurrent_) co_return;
    Node& group = *transformRewardCurrent_;
    group.SetActive(true);
    // Parent, position and scale are noted before SetParent() and the tweens change them;
    // PutBackRewardGroup() uses them to return the daily group to its podium step.
    cacheParent_ = HandleOf(group.Parent());
    cachePosition_ = group.LocalPosition();
    cacheScale_ = group.LocalScale();
    PopupReward& popup = PopupReward::Get();
    group.SetParent(popup.GetNode());
    const float x = kDaily && place >= 1 && place <= 3 ? kOpenRewardX[place - 1] : 0;
    // Not awaited, but it lasts the same 0.8 s as the move below, so both end together.
    Tween::Scale(group, cacheScale_ * kOpenRewardScale, 0.8f).Ease(Ease::InBack);
    co_await Tween::LocalMove(group, Vec3(x, 0, 0), 0.8f).Ease(Ease::InQuart);
    // The button is shown after the awaited move, when the group has reached its place in the
    // popup.
    popup.Button->Shown(true);
}

template <class W>
Routine UIRankingPanel<W>::IEClaim(std::vector<Handle<UIReward>> uiRewards, RewardList rewards) {
    // Going by the shorter list keeps both indexes in range when there are more rewards than
    // widgets.
    for (std::size_t i = 0; i < uiRewards.size() && i < rewards.size(); ++i) {
        if (!uiRewards[i]) continue;
        uiRewards[i]->RewardData = rewards[i];
        uiRewards[i]->SetText();
    }
    const auto* home = HomeTabManager::TryInstance();
    if (!home) {
        // Without the home screen there is no flight and so no callback. The group is put back
        // here, or it would stay in the popup.
        PutBackRewardGroup();
        co_return;
    }
    home->HomeCollectResource->DoAnimClaimRewardLeaderboard(uiRewards, this->Bind([this, uiRewards] {
        // The widgets come home to their group, which goes back where it stood.
        for (const auto& widget : uiRewards) {
            if (!widget || widget->GetNode().Parent() == nullptr) continue;
            // Only the daily widgets are kept for the next race, so they regain their place, size
            // and visibility. The weekly one is despawned by PutBackRewardGroup().
            if (kDaily) {
                widget->ResetPosition();
                widget->GetNode().SetLocalScale(kPodiumReward / UIReward::kSize);
                widget->GetNode().SetActive(true);
            }
        }
        PutBackRewardGroup();
    }));
}

template <class W>
void UIRankingPanel<W>::PutBackRewardGroup() {
    if (!transformRewardCurrent_) return;
    Node& group = *transformRewardCurrent_;
    if constexpr (kDaily) {
        if (cacheParent_) group.SetParent(*cacheParent_);
        // Set after SetParent(), since the noted position and scale are local to the old parent.
        group.SetLocalPosition(cachePosition_);
        group.SetLocalScale(cacheScale_);
    } else {
        Pool::Despawn(group);  // the fresh widget of places 4 to 10
    }
    // Emptied so that a second call returns at its first test and does not touch a node already
    // given back to the pool.
    transformRewardCurrent_ = {};
}

template <class W>
void UIRankingPanel<W>::ClaimChest(int place) {
    if constexpr (!kDaily) {
        if (place < 1 || place > 3) return;
        UIClaimChestWeeklyRanking& chest = *chestFly_[place - 1];
        // The chest switches its node off again when the flight in its CoClaim() ends, so nothing
        // here has to hide it.
        chest.GetNode().SetActive(true);
        chest.SetReward(Race()->GetRewardsClaim(place)).SetSkin(kChestSkins[place - 1]).OpenChest();
    }
}

template <class W>
void UIRankingPanel<W>::OnShowRewardSky(int place) {
    SoundManager::Play(SoundKey::TapButton);
    if constexpr (!kDaily) {
        Top& top = top_[place - 1];
        if (const W* race = Race())
            UIToolTip::Instance().Clear().SetRewards(race->GetRewardsClaim(place)).Open(*top.sky);
    }
}

template <class W>
void UIRankingPanel<W>::OnJoin() {
    // A join this panel asked for as it found the race waiting has been dealt with there.
    if (joiningHere_) return;
    // A join from elsewhere starts a new race, so the age of the last sort must not hold back the
    // next one. Out of view this still takes effect, at the check that SetInView() makes.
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

// Builds either tutorial from its rules. onBack serves both the panel's close control and "Got
// It". The rows and then the button go into listShow in the order they stand, and closeBtn is
// taken by reference so that the caller's own pointer is set.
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

// The members are defined in this source file, so both panels are instantiated here; a panel for
// another race would need its own line or fail to link.
template class UIRankingPanel<WrapperDailyRanking>;
template class UIRankingPanel<WrapperWeeklyRanking>;

}  // namespace lanehop
