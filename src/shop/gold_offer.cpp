/*
 * Chooses by the game process where to send the player; the starter pack's offer lives in one
 * shared slot, which NotEnough calls first in a level.
 */
#include "shop/gold_offer.h"

#include "engine/base/immortal.h"
#include "home/screen/home_tab_manager.h"
#include "player/config/game_context.h"
#include "shop/popup_shop_in_game.h"

namespace lanehop::GoldOffer {

Callback<bool()>& StarterPackInLevel() {
    // A type of its own keeps this callback apart from other immortal objects.
    struct Slot {
        Callback<bool()> offer;
    };
    return Immortal<Slot>().offer;
}

void NotEnough() {
    if (GameContext::GameProcess() == GameProcess::InGame) {
        if (StarterPackInLevel()()) return;
        return PopupShopInGame::Show();
    }
    if (auto* home = HomeTabManager::TryInstance()) home->GoToScreen(HomePage::Shop);
}

}  // namespace lanehop::GoldOffer
