/*
 * Copies the win gold and the streak figures from the player's progress at creation, doubling the
 * gold on a double-gold day; without progress they stay 0.
 */
#include "core/game/manager_cache_resource.h"

#include "core/game/level_hooks.h"
#include "player/progress/wrapper_level.h"

namespace lanehop {

void Manager_CacheResource::OnCreated() {
    const auto progress = GameDataCenter::Get<WrapperLevel>();
    if (!progress) return;
    GoldCollectCache = progress->CurrentGoldWinGame() * (LevelHooks::Instance().isX2GoldDay() ? 2 : 1);
    WinStreakCache = progress->Data().winStreak;
    GoldWinStreakCache = progress->GoldWinStreakAmount();
}

int Manager_CacheResource::AdventureType() const { return LevelHooks::Instance().adventureType(); }

}  // namespace lanehop
