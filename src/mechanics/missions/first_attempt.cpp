/*
 * Keeps a mark for each extra in the level's in-game cache, where a missing entry counts the same
 * as 0.
 */
#include "mechanics/missions/first_attempt.h"

#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"

namespace lanehop::FirstAttempt {
namespace {

bool IsTaken(const std::string& key) {
    const int* mark = GameContext::WrapperLevel().Data().cacheInGame.Find(key);
    return mark && *mark > 0;
}

}  // namespace

bool Take(const std::string& key) {
    if (IsTaken(key)) return false;
    GameContext::WrapperLevel().SetCacheInGame(key, 1);
    return true;
}

void Reset(const std::string& key) {
    // Writes only if the mark is set, so other wins leave the cache alone.
    if (IsTaken(key)) GameContext::WrapperLevel().SetCacheInGame(key, 0);
}

}  // namespace lanehop::FirstAttempt
