/*
 * Keeps an Elo rating for the player and measures it against the rating cached for the current
 * level. `GetEloLevel` sends the request, and `CalculateElo` later reads the cached entry, moves
 * the player's rating and reports the attempt. A level without an entry reads as zeros, which end
 * the calculation before anything is changed or sent.
 */
#include "core/passengers/elo_manager.h"

#include "core/game/game_manager.h"
#include "core/level/load_level_extensions.h"
#include "core/passengers/elo_messages.h"
#include "core/passengers/manager_passenger.h"
#include "core/play_log/ai_log_manager.h"
#include "engine/base/immortal.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"

namespace lanehop::EloManager {
namespace {

// A gap of 400 points stands for odds of ten to one.
constexpr double kFirstRating = 1000, kScale = 400;

// Beyond these an attempt says little about the player or the level.
constexpr int kMostBoosterUses = 6, kMostRevives = 2, kMostRetries = 2;
constexpr float kLeastProgress = 0.25f;

bool IsRating() {
    return RemoteConfigManager::Config().onoffDynamicPassenger == 0 && GameDataCenter::Get<WrapperLevel>();
}

bool WasFairTest() {
    const GameManager* game = GameManager::Instance();
    // Without a game instance the test of revivals is passed, while the other limits still hold.
    return AILogManager::Instance().BoosterUses() <= kMostBoosterUses &&
           (!game || game->RevivalCount <= kMostRevives) && GameContext::countTryagain() <= kMostRetries &&
           Manager_Passenger::CurrentProgressing() >= kLeastProgress;
}

double PlayerRating() {
    WrapperLevel& player = GameContext::WrapperLevel();
    // A stored 0 means that no rating exists yet, so the first use also saves the starting value.
    if (player.Data().elo == 0) player.UpdateElo(kFirstRating);
    return player.Data().elo;
}

EloLevelData OfCurrentLevel() {
    if (DictionaryEloLevel().empty()) return {};
    const auto found = DictionaryEloLevel().find(GameContext::LevelCurrent());
    return found == DictionaryEloLevel().end() ? EloLevelData{} : found->second;
}

}  // namespace

std::map<int, EloLevelData>& DictionaryEloLevel() { return Immortal<std::map<int, EloLevelData>>(); }

double EloLevel() { return OfCurrentLevel().eloLevel; }
int EValue() { return OfCurrentLevel().eValue; }

void RemoveOldEloLevel(int level) { DictionaryEloLevel().erase(level); }

void GetEloLevel() {
    if (!IsRating()) return;
    CSGetLevelElo request;
    request.eloPlayer = PlayerRating();
    request.levelCurrent = GameContext::LevelCurrent();
    request.levelData = LoadLevelExtensions::LevelText();
    // Falls back to the level's text from the second source, and sends an empty string if that has
    // none either.
    if (request.levelData.empty()) request.levelData = LoadLevelExtensions::GetTextLevel().value_or("");
    request.Send();
}

void CalculateElo(Result result) {
    if (!IsRating() || !WasFairTest()) return;
    const double rating = PlayerRating();
    // Has to be a copy: a win erases the dictionary entry below, while its values are still needed
    // for the calculation and the report.
    const EloLevelData level = OfCurrentLevel();
    if (level.eloLevel == 0 || level.eValue == 0) return;
    if (result == Result::Win) {
        RemoveOldEloLevel(level.level);
        // Runs before the player's rating is updated, so this request still carries the old one.
        GetEloLevel();
    }

    // Equal ratings give 0.5, so a win adds 5 and a loss takes 5. For a player at 1000 on a level
    // at 1400 it is 1 / 11, about 0.09: a win adds about 9 and a loss takes about 1.
    const double expected = 1 / (std::pow(10, (level.eloLevel - rating) / kScale) + 1);
    const double newRating = rating + KFactor * (static_cast<int>(result) - expected);
    Log::Error("=================== newRating : {}", newRating);
    GameContext::WrapperLevel().UpdateElo(RoundToInt(newRating));

    CSUpdateElo report;
    // The report carries the rating from before this attempt, not the one just stored.
    report.eloPlayer = rating;
    report.levelCurrent = level.level;
    if (!LoadLevelExtensions::LevelText().empty()) report.levelData = LoadLevelExtensions::LevelText();
    report.eValue = level.eValue;
    report.result = result;
    report.Send();
}

}  // namespace lanehop::EloManager
