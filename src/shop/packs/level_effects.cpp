/*
 * Plays a bought pack out on the running level. InLevelClaim goes through the reward widgets one
 * at a time with input off, opens lots for slots and withdraws the pack. It then either revives
 * the level or, if a slot brought the level back, clears the popups. BonusSlot and BonusSort both
 * end in ResumePlay, which tells a stopped level from one already in play.
 */
#include "shop/packs/level_effects.h"

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/feedback/manager_emoji.h"
#include "core/game/game_manager.h"
#include "core/game/manager_win_lose.h"
#include "core/passengers/manager_passenger.h"
#include "engine/input/input_lock.h"
#include "level_ui/hud/in_game_ui.h"
#include "player/config/game_context.h"
#include "player/rewards/rewards.h"
#include "shop/packs/pack_purchase.h"
#include "toolkit/context/messenger.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop::PackLevelEffects {
namespace {

/// Between one reward's animation and the next; after the last, before the pack may leave the carousel.
constexpr float kBetweenRewards = 0.15f, kAfterClaim = 1.5f;

/// Whether the level was not in play and now is.
bool ResumePlay() {
    if (GameManager::Instance()->GameState == GameState::Playing) return false;
    GameManager::Get<Manager_WinLose>()->ForceChangeGameState(GameState::Playing);
    return true;
}

void ClosePopups() {
    if (auto* popups = PopupUIManager::TryInstance()) popups->HideAllPopup();
}

bool Holds(const Handle<UIReward>& widget) { return widget && widget->RewardData; }

/// The grant told the button already, so its counter is set to the stock rather than raised.
void FlyToButton(InGameUI& hud, const UIReward& widget, BoosterReward::Enum booster) {
    const Handle<UIResource> counter = hud.Booster[static_cast<int>(booster)];
    if (!counter || !widget.ImageReward) return;
    const int stock = GameContext::WrapperLevel().BoosterCount(BoosterReward::StockName(booster));
    counter->ReplaceValue(stock).DoCollectAnim(widget.ImageReward->GetNode().Position(), 1,
                                               [] { Messenger::Send<BoosterCountChanged>(); });
}

}  // namespace

bool BonusSlot() {
    if (!GameManager::Instance()) return false;
    const auto& locked = GameManager::Get<Manager_Level>()->AdsParkingLots;
    if (locked.empty()) return false;
    locked.front()->OnEnableParkingFromAds();
    // The result speaks of the level, not of the lot: it is false as well when a lot opened while
    // play was already on.
    return ResumePlay();
}

void BonusSort() {
    if (!GameManager::Instance()) return;
    SoundManager::Play(SoundKey::BoosterSort);
    GameManager::Get<Manager_Emoji>()->ShowEmojiLooping();
    // Sorted before play resumes, so the level comes back with the passengers already in their new
    // order.
    GameManager::Get<Manager_Passenger>()->SortQueueForSpecificalBus();
    SoundManager::Instance().ResumeMusic();
    ResumePlay();
}

Routine BonusRevival() {
    co_await NextFrame();
    // Handed to the global host before the popups close, so the sort does not hang on a popup that
    // is about to go. The popups close in this frame, and the sort runs in the next.
    GlobalHost().After(NextFrame(), &BonusSort);
    ClosePopups();
}

// The widgets and the callback are taken by value, because the routine goes on across its waits
// when the caller's own variables may be gone.
Routine InLevelClaim(std::vector<Handle<UIReward>> widgets, Handle<Node> parent, Action withdraw, bool revival,
                     bool anyGold, bool boostersToButtons) {
    // A granted slot makes the bonus slot run, so only the state before the grant tells whether this purchase did.
    const bool slotRan = PackPurchase::StateBeforeLastGrant().bonusSlot;
    bool resumed = false;
    {
        // The lock lasts to the end of this block: withdraw still runs under it, and it is
        // released before the revival. Three rewards that each pause hold it for 3 * 0.15 + 1.5 =
        // 1.95 seconds.
        const InputLock inputOff;
        for (const Handle<UIReward>& widget : widgets) {
            // Checked at each widget's turn, not up front, since a widget can vanish during the
            // waits.
            if (!Holds(widget)) continue;
            const IReward& reward = *widget->RewardData;
            const bool gold = dynamic_cast<const GoldReward*>(&reward), slot = dynamic_cast<const SlotReward*>(&reward);
            if (InGameUI* hud = InGameUI::TryInstance(); hud && (reward.Amount() > 0 || (gold && anyGold))) {
                const auto* booster = dynamic_cast<const BoosterReward*>(&reward);
                if (gold) {
                    hud->DoCollectGold(*widget);
                } else if (booster && boostersToButtons) {
                    FlyToButton(*hud, *widget, booster->Booster());
                } else if (parent) {
                    hud->DoCollectReward(*widget, *parent);
                }
            }
            // This also skips the pause, so the next reward follows at once.
            if (slot && slotRan) continue;
            // With several slots only the one that restarted play returns true, so the flag is set
            // and never cleared by a later one.
            if (slot && BonusSlot()) resumed = true;
            co_await WaitSeconds(kBetweenRewards);
        }
        co_await WaitSeconds(kAfterClaim);
        withdraw();
    }
    // BonusRevival closes the popups itself, so the other branch is not needed after it. A level
    // that was in play all along keeps its popups.
    if (revival) {
        co_await BonusRevival();
    } else if (resumed) {
        ClosePopups();
    }
}

}  // namespace lanehop::PackLevelEffects
