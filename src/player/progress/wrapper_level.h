// The player's progress, and the one place where a level's outcome is applied. Reach it by GameContext::WrapperLevel().
// A change shows in Data() at once; its write to the device and its send to the server are debounced.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "player/progress/end_level_chests.h"
#include "player/progress/mode_difficulty.h"
#include "player/progress/player_data.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {

/// Sent on the messenger after a booster was granted or spent.
struct BoosterCountChanged {};

class WrapperLevel : public Object, public IInitialize {
public:
    static constexpr std::string_view Key = "PlayerData";
    /// The level at which the win streak is introduced.
    static constexpr int levelShowWinStreak = 5;
    static constexpr int kMaxWinStreak = 3;

    /// Needs the clock. A record that was left inside a level loses that level.
    void OnInitialize() override;
    const PlayerData& Data() const { return saved_; }

    // ---- A level's course ----

    /// The home screen's play button: the play popup, after the win streak's introduction when that is due.
    void DoCheckLevelWinStreak();
    /// Opens the current level. From here on, closing the app loses it. False when there was none to open.
    bool Play();
    /// Advances the level, the streaks and the chest. The level's gold is paid by the win popup.
    void WinLevel();
    void LoseLevel(bool byQuitApp = false);
    /// Whether the feature still owes its penalty for a level left by closing the app. True only once for each loss.
    bool TakeQuitPenalty(std::type_index feature) { return punishedByQuitApp_.erase(feature) > 0; }
    void DoCountFirstReviveNotByAds();

    ModeDifficulty CurrentDifficulty() const { return SpecificLevelDifficulty(data_.currentLevel); }
    static int GoldWinGame(ModeDifficulty difficulty);
    int CurrentGoldWinGame() const { return GoldWinGame(CurrentDifficulty()); }

    // ---- Win streak ----

    bool IsUnlockWinStreak() const { return data_.currentLevel >= levelUnlockWinStreak_; }
    int LevelUnlockWinStreak() const { return levelUnlockWinStreak_; }
    void SetLevelUnlockWinStreak(int level) { levelUnlockWinStreak_ = level; }
    static int GoldWinStreakAmount(int streak);
    int GoldWinStreakAmount() const { return GoldWinStreakAmount(data_.winStreak); }
    /// Whether the introduction has been shown.
    bool IsTutorialWinStreak() const;
    void SetTutorialWinStreak(bool shown);

    // ---- End-of-level chest ----

    ChestProgress ProgressChest() const;
    /// Counts a win. If that opens the chest, grants its rewards and gives them back.
    RewardList UpdateChest(const ResourceInfo& info);

    /// What the last win did to the chest, for the win popup to act out.
    struct ChestStep {
        ChestProgress before;
        RewardList rewards;  // already granted; empty unless it opened
    };
    const ChestStep& LastChestStep() const { return lastChestStep_; }

    // ---- Gold, boosters and the bonus lot. `why` and `where` go to the analytics; nothing drops below 0. ----

    /// Gold counters are not told: they count up when the coins have flown in.
    void AddGold(int value, const std::string& why, const std::string& where);
    /// Sends GoldReward on the messenger.
    void SubtractGold(int value, const std::string& why, const std::string& where);

    int BoosterCount(std::string_view boosterName) const;
    void AddBooster(const std::string& boosterName, int amount, const std::string& why, const std::string& where);
    void SubtractBooster(const std::string& boosterName, int amount, const std::string& why, const std::string& where);
    /// Sets an entry of the stock outright, unannounced and unlogged.
    void SaveBoosterFreeTimeUsage(const std::string& boosterName, int value);

    bool IsBonusSlot() const;
    void SetEndTimeBonusSlot(int moreSecond);

    // ---- Kept for others ----

    void SetCacheInGame(const std::string& key, int value);
    void SetDayCreateAccount(int day);
    void SetLastTimeOffline(std::int64_t time);
    void UpdateElo(double newElo);
    void UpdateAveragePlayTime(double seconds);
    double GetAveragePlayTime() const { return data_.averagePlayTime; }

    // ---- For the editor and other tools ----

    void SaveLevel(int level);
    /// The current level becomes the digits of the name. Throws std::invalid_argument if they make no number.
    void SaveLevelTest(const std::string& levelTest);
    /// The name of the level being test-played, or empty.
    const std::string& CurrentLevelTest() const { return currentLevelTest_; }
    void SetGold(int value);
    /// Starts over as a new player, on the home screen.
    void ClearData();

    // ---- Saving ----

    /// Adopts the server's record; when it has none, sends ours.
    void SyncFromServer(const std::optional<PlayerData>& server);
    void SaveOnClient();
    void SendToServer();
    void SaveAndSend();

private:
    void ChargeLossPenalties(bool byQuitApp);
    void SetBoosterCount(const std::string& boosterName, int count);

    PlayerData data_;
    PlayerData saved_;
    std::string currentLevelTest_;
    std::set<std::type_index> punishedByQuitApp_;
    int levelUnlockWinStreak_ = 0;
    ChestStep lastChestStep_;
};

}  // namespace lanehop
