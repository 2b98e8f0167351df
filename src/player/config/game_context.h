// The game's fixed numbers, and the facts about this player that nearly every feature asks for.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "player/config/remote_config.h"
#include "player/progress/wrapper_level.h"

namespace lanehop {

/// Each stands for the A/B list of the same name in RemoteConfigData.
enum class KeyDataConfig {
    levelUnlockVipBooster,
    levelUnlockSortBooster,
    levelUnlockSufferBooster,
    levelUnlockMergeBooster,
    levelShowBanner,
    levelShowInter,
    levelShowRemoveAds,
    levelShowGreatPack,
    levelShowRevivePack,
    levelBackToHome,
    levelShowDailyReward,
    levelShowLuckyWheel,
    levelShowVipCar,
    levelShowHiddenCar,
    levelShowAdventure,
    levelShowGara,
    levelShowFireTruck,
    levelShowAmbulance,
    activeCompanion,
};

/// Whether the player is on the home screen or in a level.
enum class GameProcess { OutGame, InGame };

namespace GameContext {

// ---- Levels ----

inline constexpr int MAX_LEVEL = 1000;
/// The version of the built-in set of levels.
inline constexpr int versionOfLevel = 324;
/// Past the last level, one is drawn from these; the upper end is left out.
inline constexpr int MinLevelRandom = 400;
inline constexpr int MaxLevelRandom = 700;

inline constexpr int levelShowNotiLastJump = 21;
inline constexpr int levelShowLastJump = 26;
inline constexpr int levelUnlockCompanion = 21;
inline constexpr int levelShowRushHour = 36;
inline constexpr int levelUnlockRushHour = 40;

// Attribution events: a level reached, and the prefix of a level completed.
inline constexpr std::string_view AF_LEVEL_ACHIEVED = "af_level_achieved";
inline constexpr std::string_view AF_LEVEL_COMPLETE = "level_completed_";

// ---- The player ----

/// Throws until start-up has made it; ask the registry if that may be so.
lanehop::WrapperLevel& WrapperLevel();
/// The level to play next.
inline int LevelCurrent() { return WrapperLevel().Data().currentLevel; }

lanehop::GameProcess GameProcess();
void SetGameProcess(lanehop::GameProcess process);

// ---- A/B values ----

/// The value for the player's group, or the list's first. A list is read once, and then holds for the whole run.
int GetDataAB(KeyDataConfig key);
/// From this level on, the way to the next leads through the home screen, and a loss costs a life.
inline int levelToHome() { return GetDataAB(KeyDataConfig::levelBackToHome); }
inline int levelShowDaily() { return GetDataAB(KeyDataConfig::levelShowDailyReward); }
inline int levelShowLuckyWheel() { return GetDataAB(KeyDataConfig::levelShowLuckyWheel); }
inline int activeCompanion() { return GetDataAB(KeyDataConfig::activeCompanion); }

// ---- Kept in the preferences ----

/// Retries of the current level.
int countTryagain();
void SetCountTryagain(int count);
/// Whether the server is waiting for a picture of the level in levelDataCache.
bool sendScreenShot();
void SetSendScreenShot(bool due);
std::string levelDataCache();
void SetLevelDataCache(std::string_view levelText);
/// The last level whose funnel step was logged.
int levelLogFunnel();
void SetLevelLogFunnel(int level);
/// The rating prompt: 0 never answered, 1 turned down once, 2 finished.
int GetRateApp();
void SetRateApp(int value);
/// The level at which it was turned down.
int GetLevelNotGood();
void SetLevelNotGood(int level);

inline constexpr std::string_view LastPurchaseTimeKey = "LastInAppPurchaseTime";
/// Now, saved with the frame's other writes: with the grant of the purchase it belongs to.
void SaveLastPurchaseTime();
/// Seconds since 1970 UTC; 0 for never.
std::int64_t GetLastPurchaseTime();
/// The same in local time.
std::tm GetLastPurchaseDateTime();

// ---- The device ----

std::string DeviceID();
/// Two capitals; "US" when the device does not say.
std::string CountryCode();
/// 1 to 4, by what ads earn there. An empty code stands for this device's.
int GetCountryTier(std::string_view code = {});
/// Whether one of the ad campaigns in the settings brought this install.
bool IsAppsFlyerAdsCampaignID();

// ---- Seconds between interstitials ----

/// By campaign, else by VIP points for one who has not paid of late, else by country and level.
int timeShowInterAgain();
/// By VIP points alone.
int timeShowInterAgainPay();
/// After a purchase.
inline constexpr int timeShowInterAfterPay = 600;

}  // namespace GameContext

}  // namespace lanehop
