/*
 * Plays out on the board what a pack bought in a level brings. The granter first notes whether a
 * bonus slot was running; InLevelClaim later reads that note, animates the rewards, opens a lot
 * for a new slot, withdraws the pack and, if asked, hands over to BonusRevival. The note is a
 * single shared flag, so it describes the latest noted grant only.
 */
#include "shop/packs/revival/level_effects.h"

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/feedback/manager_emoji.h"
#include "core/game/game_manager.h"
#include "core/game/manager_win_lose.h"
#include "core/passengers/manager_passenger.h"
#include "engine/input/input_lock.h"
#include "level_ui/hud/in_game_ui.h"
#include "player/config/game_context.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop::PackLevelEffects {
namespace {

/// Between one reward's animation and the next; after the last, before the pack may leave the carousel.
constexpr float kBetweenRewards = 0.15f, kAfterClaim = 1.5f;

bool slotRanBeforeGrant = false;

void ResumePlay() {
    // Needs a live GameManager, which both callers check first. A game already in play is left
    // alone.
    if (GameManager::Instance()->GameState != GameState::Playing)
        GameManager::Get<Manager_WinLose>()->ForceChangeGameState(GameState::Playing);
}

bool Holds(const Handle<UIReward>& widget) { return widget && widget->RewardData; }

}  // namespace

void NoteBeforeGrant() { slotRanBeforeGrant = GameContext::WrapperLevel().IsBonusSlot(); }

bool SlotRanBeforeGrant() { return slotRanBeforeGrant; }

void BonusSlot() {
    if (!GameManager::Instance()) return;
    const auto& locked = GameManager::Get<Manager_Level>()->AdsParkingLots;
    if (locked.empty()) return;
    locked.front()->OnEnableParkingFromAds();
    ResumePlay();
}

void BonusSort() {
    if (!GameManager::Instance()) return;
    SoundManager::Play(SoundKey::BoosterSort);
    GameManager::Get<Manager_Emoji>()->ShowEmojiLooping();
    GameManager::Get<Manager_Passenger>()->SortQueueForSpecificalBus();
    SoundManager::Instance().ResumeMusic();
    ResumePlay();
}

Routine BonusRevival() {
    co_await NextFrame();
    // The sort is queued on the global host before the popups are hidden, so it does not hang on a
    // popup and runs a frame after they go.
    GlobalHost().After(NextFrame(), &BonusSort);
    if (auto* popups = PopupUIManager::TryInstance()) popups->HideAllPopup();
}

Routine InLevelClaim(std::vector<Handle<UIReward>> widgets, Handle<Node> parent, Action withdraw, bool revival) {
    // Copied before the first wait, since another grant could overwrite the shared flag while this
    // routine is suspended.
    const bool slotRan = SlotRanBeforeGrant();
    {
        const InputLock inputOff;
        for (const Handle<UIReward>& widget : widgets) {
            // Checked at each turn because a widget may be gone after the waits between rewards.
            if (!Holds(widget)) continue;
            const bool slot = dynamic_cast<const SlotReward*>(widget->RewardData.get());
            if (InGameUI* hud = InGameUI::TryInstance(); hud && widget->RewardData->Amount() > 0) {
                if (dynamic_cast<const GoldReward*>(widget->RewardData.get())) {
                    hud->DoCollectGold(*widget);
                } else if (parent) {
                    hud->DoCollectReward(*widget, *parent);
                }
            }
            // The icon has already flown by now; only the opening of a lot and the pause are
            // skipped.
            if (slot && slotRan) continue;
            if (slot) BonusSlot();
            co_await WaitSeconds(kBetweenRewards);
        }
        // With three rewards and none skipped, input stays off for about 3 x 0.15 + 1.5 = 1.95
        // seconds. The lock ends with this block, before the revival.
        co_await WaitSeconds(kAfterClaim);
        withdraw();
    }
    if (revival) co_await BonusRevival();
}

}  // namespace lanehop::PackLevelEffects
