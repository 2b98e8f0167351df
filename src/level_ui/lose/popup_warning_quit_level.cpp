/*
 * Makes the player press through each cost of quitting before the level is given up. Showing the
 * popup queues the warnings that apply and displays the first; a press of Quit takes the next one,
 * and a press on an empty queue books the loss, plays the streak's fall and moves on to the play
 * popup. One of the two Open methods has to run before the popup is shown, because they set the
 * buttons and the afterLoss_ flag that showing and hiding both read.
 */
#include "level_ui/lose/popup_warning_quit_level.h"

#include "common_ui/feature_hooks.h"
#include "core/game/game_manager.h"
#include "core/game/manager_cache_resource.h"
#include "core/game/manager_win_lose.h"
#include "core/play_log/ai_log_manager.h"
#include "engine/tween/tween.h"
#include "level_ui/hud/in_game_ui.h"
#include "level_ui/play/popup_play.h"
#include "player/config/game_context.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/tracking_level_manager.h"
#include "sdk/facade/log_lumetrix.h"
#include "sdk/records/game_logs.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr Vec2 kStageSize{kit::kInnerWidth, 600};
constexpr float kSwapSeconds = 0.2f, kSwapScale = 0.6f;
constexpr float kStreakStepSeconds = 0.4f;
constexpr int kResultLost = 0;

// Streaks 1, 2 and 3 give 0, 0.5 and 1. Chest anchors and the bar's value share this scale, so the
// fill ends exactly at the chest of the current streak.
float StreakFill(int streak) { return (streak - 1) * 0.5f; }

/// A picture over a line of text.
ui::Node& AddWarning(ui::Node& stage, std::string name, Sprite picture, std::string text) {
    ui::Node& warning = ui::AddNode(stage, std::move(name)).Size(kStageSize);
    kit::Showcase(warning, picture, 460).GetNode().ParentRect()->Dock(ui::Top);
    kit::Caption(warning, std::move(text), 52).Dock(ui::Bottom).At(0, 24);
    return warning;
}

// Acts on the group of the whole popup stack, not on this popup alone. The running fade is killed
// first, so a quick press and release do not pull the alpha two ways.
void FadeStack(float alpha) {
    auto& group = *PopupUIManager::Instance().StackPopupTrans().Get<ui::Group>();
    Tween::KillAll(group);
    Tween::Fade(group, alpha, 0.1f);
}

}  // namespace

void PopupWarningQuitLevel::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Are You Sure?", {.tone = kit::Red, .spacing = 22}).At(0, 50);
    ui::Node& stage = ui::AddNode(panel, "Warnings").Size(kStageSize);
    goLife_ = &AddWarning(stage, "Life", Icon::LifeBroken, "You will lose a life!");
    goLastJump_ = &AddWarning(stage, "LastJump", Icon::Trophy, "You will lose your event progress!");
    textLevelJump_ = &kit::Label(*goLastJump_, "", 80).At(0, -90);
    BuildStreakWarning(stage);

    groupRevive_ = &ui::AddWidget<UIButtonRevival>(panel, "Revival", *this);
    groupContinue_ =
        &kit::Button(panel, "Keep Playing", kit::Green, Bind(&PopupWarningQuitLevel::OnClickBack)).Pulsing();
    quit_ = &kit::Button(panel, "Quit", kit::Red, Bind(&PopupWarningQuitLevel::OnQuit)).Size(360, 130).FontSize(56);

    auto& peek = kit::Button(panel, "Hold to peek", kit::Blue, {}).Size(460, 120).FontSize(44).WithIcon(Icon::Eye);
    peek.Anchor(ui::Bottom).At(0, -90).OutsideLayout();
    // One handler hears both edges of the press: true as the finger goes down, false as it lifts.
    peek.Control().OnPressed.Add(Bind([this](bool held) { held ? OnHoldToSeeBoard() : OnReleaseToHideBoard(); }));
}

void PopupWarningQuitLevel::BuildStreakWarning(ui::Node& stage) {
    goStreak_ = &ui::AddNode(stage, "Rewards").Size(kStageSize);
    lostArea_ = &ui::AddRow(kit::Well(*goStreak_, 260).Dock(ui::Top), 24).GetNode();
    fillBarWinStreak_ = &kit::ProgressBar(*goStreak_, kit::Orange).Size(500, 52).At(0, -90);
    // Streaks count from 1 and the vectors from 0, so the chest for streak n sits at index n - 1.
    // ShowStreakRow and Quit rely on this.
    for (int streak = 1; streak <= WrapperLevel::kMaxWinStreak; ++streak) {
        auto& chest = ChestView::AddTo(*fillBarWinStreak_, 190, ChestView::StreakSkin(streak));
        itemWinStreaks_.push_back(&chest.Anchor({StreakFill(streak), 0.5f}).At(0, 10));
        lockWinStreak_.push_back(&kit::Picture(chest, Icon::Lock, 76).At(60, -52));
    }
    kit::Caption(*goStreak_, "You will lose your rewards and streak!", 52).Dock(ui::Bottom).At(0, 24);
}

PopupWarningQuitLevel& PopupWarningQuitLevel::OpenByLose() {
    afterLoss_ = true;
    groupRevive_->Shown(true);
    groupContinue_->Shown(false);
    return *this;
}

PopupWarningQuitLevel& PopupWarningQuitLevel::OpenByButtonQuit() {
    afterLoss_ = false;
    groupRevive_->Shown(false);
    groupContinue_->Shown(true);
    return *this;
}

// Rebuilds the queue from the player's present state, in the order life, event, streak. With all
// three queued the first shows at once, two presses of Quit bring the others and the third press
// gives up.
Routine PopupWarningQuitLevel::OnShowPopup() {
    LogLumetrix::LogEvent("Show Popup", {{"Show popup", "Warning quit level"}}, GameContext::LevelCurrent());
    groupRevive_->Setup();
    if (afterLoss_) InGameUI::Instance().ShowBarTop(1, 0);
    // With no previous warning to swap out, ShowNextWarning puts the first one up without a tween.
    currentWarning_ = nullptr;
    // A warning left active by an earlier showing would otherwise lie under the new one.
    for (ui::Node* warning : {goLife_, goLastJump_, goStreak_}) warning->SetActive(false);

    if (!GameDataCenter::GetOrCreate<WrapperLive>().IsUnlimited()) warningsLeft_.push_back(goLife_);
    if (const std::optional<int> step = FeatureHooks::Instance().lastJumpLevel()) {
        textLevelJump_->SetText(fmt::format("{}/7", *step));
        warningsLeft_.push_back(goLastJump_);
    }
    if (ShowLostRewards()) {
        ShowStreakRow();
        warningsLeft_.push_back(goStreak_);
    }
    // With nothing to lose the stage stays empty, and the first press of Quit already gives up.
    if (!warningsLeft_.empty()) ShowNextWarning();
    co_return;
}

// Builds the tiles as well as answering. Gold 30, points 0 and streak 2 make two tiles and return
// true; three zeros make none and return false. Tiles are added to whatever the row holds, so it
// has to be empty beforehand, which OnHidePopup sees to.
bool PopupWarningQuitLevel::ShowLostRewards() {
    const Manager_CacheResource& cache = *GameManager::Get<Manager_CacheResource>();
    const int streak = GameContext::WrapperLevel().Data().winStreak;
    const struct {
        Icon icon;
        int amount;
    } losses[] = {
        {Icon::GoldPile, cache.GoldCollectCache}, {Icon::Car, cache.AdventurePointCache}, {Icon::Flame, streak}};

    bool any = false;
    for (const auto [icon, amount] : losses) {
        if (amount <= 0) continue;
        kit::RewardTile(*lostArea_, icon, std::to_string(amount));
        any = true;
    }
    return any;
}

void PopupWarningQuitLevel::ShowStreakRow() {
    // A streak can run past the last chest, so it is capped before it serves as a count of chests.
    // A streak of 2 opens indices 0 and 1 and leaves locks on the rest.
    cacheWinStreak_ = std::min(GameContext::WrapperLevel().Data().winStreak, WrapperLevel::kMaxWinStreak);
    fillBarWinStreak_->SetValue(StreakFill(cacheWinStreak_));
    for (int i = 0; i < std::ssize(itemWinStreaks_); ++i) {
        lockWinStreak_[i]->Shown(i >= cacheWinStreak_);
        itemWinStreaks_[i]->Clips().Play(i < cacheWinStreak_ ? "idle_open" : "idle_close");
    }
}

// The queue must not be empty, since front() has no meaning then; both callers check.
void PopupWarningQuitLevel::ShowNextWarning() {
    ui::Node* const previous = std::exchange(currentWarning_, warningsLeft_.front());
    warningsLeft_.pop_front();
    // A shrink still running from an earlier swap would end by hiding this warning again.
    Tween::KillAll(currentWarning_);
    currentWarning_->Scaled(1).Shown(true);
    if (!previous) return;

    // On quick presses the outgoing warning may still be growing, and two tweens would fight over
    // its scale.
    Tween::KillAll(previous);
    Tween::Scale(previous, kSwapScale, kSwapSeconds).Ease(Ease::InBack).OnComplete(Bind([previous] {
        // The scale goes back to 1 only once the node is hidden, so the jump is not seen.
        previous->Shown(false).Scaled(1);
    }));
    Tween::Scale(currentWarning_, 1.f, kSwapSeconds).From(kSwapScale).Ease(Ease::OutBack);
}

void PopupWarningQuitLevel::OnQuit() {
    if (!warningsLeft_.empty()) return ShowNextWarning();
    // The first press past the last warning sets the flag; later ones return here, so the loss is
    // not booked again during the animation.
    if (std::exchange(givenUp_, true)) return;

    const GameManager& game = *GameManager::Instance();
    // The cast drops the fraction: 93.8 seconds are reported as 93.
    const int seconds = static_cast<int>(game.timeDuration);
    LevelBehaviorLog(GameContext::LevelCurrent(), kResultLost, seconds, game.RevivalCount).Send();
    AILogManager::Reset();
    GameContext::WrapperLevel().LoseLevel(false);
    TrackingLevelManager::TrackResultLevel(TrackingLevelManager::Result::Failed, seconds);
    // The loss is booked before this routine starts, so it does not depend on the animation
    // running to its end.
    StartRoutine(Quit());
}

Routine PopupWarningQuitLevel::Quit() {
    SoundManager::Play(SoundKey::TapButton);
    // Vehicles still on their way must not win or lose a level that has been given up.
    GameManager::Get<Manager_WinLose>()->ForceChangeGameState(GameState::Lose);
    groupRevive_->Shown(false);
    groupContinue_->Shown(false);
    quit_->SetInteractable(false);
    // The decrement comes first, which turns a streak into the index of its chest. From 2, chest 1
    // closes while the bar falls from 0.5 to 0, then chest 0 closes. Each wait lasts as long as
    // its tween, so the next step starts from a settled value.
    while (cacheWinStreak_ >= 1) {
        itemWinStreaks_[--cacheWinStreak_]->Clips().Play("close");
        Tween::Value(this, fillBarWinStreak_->Value(), StreakFill(cacheWinStreak_), kStreakStepSeconds,
                     [this](float fill) { fillBarWinStreak_->SetValue(fill); });
        co_await WaitSeconds(kStreakStepSeconds);
    }
    PopupPlay::Get().SetAsTryAgain().ShowPopupReplace(false);
}

void PopupWarningQuitLevel::OnHoldToSeeBoard() { FadeStack(0.02f); }
void PopupWarningQuitLevel::OnReleaseToHideBoard() { FadeStack(1); }

void PopupWarningQuitLevel::OnHidePopup() {
    if (afterLoss_) InGameUI::Instance().ShowBarTop(0, 0);
    // Warnings the player never reached would otherwise be queued a second time at the next
    // showing.
    warningsLeft_.clear();
    lostArea_->DestroyChildren();
    // If the popup closes while the peek button is held, the stack would stay almost invisible for
    // whichever popup comes next.
    OnReleaseToHideBoard();
}

}  // namespace lanehop
