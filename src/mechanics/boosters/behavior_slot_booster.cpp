/*
 * Opens the first lot on the level's locked list in exchange for one use, which comes from the
 * free first use while that is unspent and otherwise from the player's stock.
 */
#include "mechanics/boosters/behavior_slot_booster.h"

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "player/config/game_context.h"
#include "sdk/facade/vocabulary.h"

namespace lanehop::Behavior_SlotBooster {
namespace {

// Kept apart from BoosterID, whose record FreeBoosterAmount creates just by being asked; under one
// key, that query would use up the free first use.
constexpr char kFreeUseKey[] = "UsedFreeSlotBooster";

}  // namespace

int FreeBoosterAmount() {
    WrapperLevel& player = GameContext::WrapperLevel();
    // The stock starts at none, and the server hears of it as the other boosters' do.
    if (!player.Data().boosterFreeUsageTimeByName.contains(BoosterID)) player.SaveBoosterFreeTimeUsage(BoosterID, 0);
    return player.BoosterCount(BoosterID);
}

bool FreeBooster() { return !GameContext::WrapperLevel().Data().boosterFreeUsageTimeByName.contains(kFreeUseKey); }

void UseBooster() {
    const auto& locked = GameManager::Get<Manager_Level>()->AdsParkingLots;
    if (locked.empty()) return;
    if (FreeBooster()) {
        GameContext::WrapperLevel().SaveBoosterFreeTimeUsage(kFreeUseKey, 1);
    } else {
        GameContext::WrapperLevel().SubtractBooster(BoosterID, 1, Why_SourceSink::InGame, Where_SourceSink::InGame);
    }
    locked.front()->BuyFromGold();
}

}  // namespace lanehop::Behavior_SlotBooster
