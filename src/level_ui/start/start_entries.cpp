/*
 * Holds the steps that run one after another when a level opens. Each takes its turn through
 * ActionShowPopup, starts its work on QueueActionShow and calls HandOver to let the next one
 * begin. Every path has to reach HandOver, or the steps behind it keep waiting.
 */
#include "level_ui/start/start_entries.h"

#include "common_ui/feature_hooks.h"
#include "common_ui/flow/queue_action_show.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/passengers/manager_passenger.h"
#include "level_ui/boosters/booster_bar.h"
#include "level_ui/notifiers/notifier_in_game_booster.h"
#include "level_ui/notifiers/notifier_in_game_target.h"
#include "level_ui/notifiers/notifier_in_game_win_streak.h"
#include "level_ui/tutorials/manager_tutorial.h"
#include "player/config/game_context.h"

namespace lanehop {

void WrapperShowLevel::ActionShowPopup() {
    QueueActionShow::Instance().StartRoutine([]() -> Routine {
        co_await NextFrame();
        // Level 1 opens its board without the banner.
        if (GameContext::LevelCurrent() >= 2) {
            auto& banner = NotifyManager::Instance().GetNotifier<NotifierInGameTarget>();
            co_await banner.SetTarget(GameManager::Get<Manager_Passenger>()->Count()).Show();
        }
        // Awaited, so the next step begins only after OpenBoard has finished.
        co_await GameManager::Get<Manager_Level>()->OpenBoard();
        QueueActionShow::HandOver();
    });
}

WrapperTutorialLevel::WrapperTutorialLevel() : currentTutorial_(GameManager::Get<Manager_Tutorial>()->Get()) {}

void WrapperTutorialLevel::ActionShowPopup() {
    // The tutorial is captured by value, so the callback does not rely on this entry still
    // existing a frame later.
    QueueActionShow::Instance().After(NextFrame(), [tutorial = currentTutorial_] {
        tutorial->GetNode().SetActive(true);
        tutorial->StartTutorial();
        tutorial->OnTutorialComplete.Add(&QueueActionShow::HandOver);
    });
}

bool WrapperBonusSlot::ConditionStartLevelPopup() {
    return GameContext::WrapperLevel().IsBonusSlot() && !FeatureHooks::Instance().isFullSlotBonus();
}

void WrapperBonusSlot::ActionShowPopup() {
    QueueActionShow::Instance().StartRoutine([]() -> Routine {
        // With no such parking lot there is nothing to present, and the turn is handed over at
        // once. Otherwise just the first lot is used.
        if (const auto& locked = GameManager::Get<Manager_Level>()->AdsParkingLots; !locked.empty())
            co_await NotifyManager::Instance().GetNotifier<NotifierInGameBooster>().DoBonusSlot(*locked.front());
        QueueActionShow::HandOver();
    });
}

bool WrapperWinStreak::ConditionStartLevelPopup() {
    return GameContext::WrapperLevel().Data().winStreak >= WrapperLevel::kMaxWinStreak;
}

void WrapperWinStreak::ActionShowPopup() {
    Behavior_Booster& shuffle = *BoosterBar::Instance().ShuffleBooster;
    auto& chest = NotifyManager::Instance().GetNotifier<NotifierInGameWinStreak>();
    // The callback runs as the shuffle reaches its button, about a second before the chest has
    // closed and flown off, so the next step can overlap with its exit.
    QueueActionShow::Instance().StartRoutine(
        chest.CoShowWinStreak_3_Booster(shuffle.GetNode(), shuffle.Bind([&shuffle] {
            // The bonus is applied before the hand-over, so the next step already finds it in
            // place.
            shuffle.BonusWinStreak();
            QueueActionShow::HandOver();
        })));
}

}  // namespace lanehop
