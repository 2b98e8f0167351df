/*
 * Answers what features ask about this player, drawing on several sources. What lasts for one run
 * sits in a ThisRun object held by GameDataCenter, while counters and flags that outlive it go
 * through Prefs. A/B values join two parts of the remote config: the list a key stands for, and
 * the group number inside ab_testing_level. The player record must be loaded before WrapperLevel
 * is called.
 */
#include "player/config/game_context.h"

#include <map>

#include "engine/base/time.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "platform/device.h"
#include "sdk/facts/attribution_facts.h"
#include "sdk/facts/device_info_repo.h"

namespace lanehop::GameContext {
namespace {

/// In the order of KeyDataConfig.
constexpr RemoteConfigManager::ListField kABLists[] = {
    &RemoteConfigData::levelUnlockVipBooster,    &RemoteConfigData::levelUnlockSortBooster,
    &RemoteConfigData::levelUnlockSufferBooster, &RemoteConfigData::levelUnlockMergeBooster,
    &RemoteConfigData::levelShowBanner,          &RemoteConfigData::levelShowInter,
    &RemoteConfigData::levelShowRemoveAds,       &RemoteConfigData::levelShowGreatPack,
    &RemoteConfigData::levelShowRevivePack,      &RemoteConfigData::levelBackToHome,
    &RemoteConfigData::levelShowDailyReward,     &RemoteConfigData::levelShowLuckyWheel,
    &RemoteConfigData::levelShowVipCar,          &RemoteConfigData::levelShowHiddenCar,
    &RemoteConfigData::levelShowAdventure,       &RemoteConfigData::levelShowGara,
    &RemoteConfigData::levelShowFireTruck,       &RemoteConfigData::levelShowAmbulance,
    &RemoteConfigData::activeCompanion,
};
// Ties the table's length to the last key, so activeCompanion has to stay last in the enum. A
// forgotten entry stops the build, but two swapped entries do not, and each key would then read
// the other's list.
static_assert(std::size(kABLists) == static_cast<int>(KeyDataConfig::activeCompanion) + 1);

constexpr std::string_view kCountTryagainKey = "countTryagain";
constexpr std::string_view kSendScreenShotKey = "sendScreenShot";
constexpr std::string_view kLevelDataCacheKey = "levelDataCache";
constexpr std::string_view kLevelLogFunnelKey = "levelLogFunnel";
constexpr std::string_view kRateAppKey = "Rate_app";
constexpr std::string_view kLevelNotGoodKey = "LevelNotGood";

/// What holds until the game is closed.
struct ThisRun : Object {
    lanehop::GameProcess process = lanehop::GameProcess::OutGame;
    // An empty vector marks a list not read yet.
    std::map<KeyDataConfig, std::vector<int>> dataABConfig;
    std::optional<std::string> countryCode;
};

ThisRun& Run() { return GameDataCenter::GetOrCreate<ThisRun>(); }

// The number after the first three characters: "abc2" gives 2. A tail that is missing or no plain
// number gives group 0.
std::size_t ABGroup() {
    constexpr std::size_t kPrefixLength = 3;
    const std::string_view text = RemoteConfigManager::Config().ab_testing_level;
    // The start is held to the text's size because substr throws when it lies beyond the end.
    return ParseInteger<std::size_t>(text.substr(std::min(kPrefixLength, text.size()))).value_or(0);
}

}  // namespace

lanehop::WrapperLevel& WrapperLevel() {
    if (auto* level = GameDataCenter::Get<lanehop::WrapperLevel>()) return *level;
    throw std::logic_error("the player record has not been loaded yet");
}

lanehop::GameProcess GameProcess() { return Run().process; }
void SetGameProcess(lanehop::GameProcess process) { Run().process = process; }

int GetDataAB(KeyDataConfig key) {
    std::vector<int>& values = Run().dataABConfig[key];
    // Numbers gives at least one value, falling back to the field's default, so index 0 below
    // exists.
    if (values.empty()) values = RemoteConfigManager::Numbers(kABLists[static_cast<int>(key)]);
    const std::size_t group = ABGroup();
    // With "5_5_7", group 2 gets 7, while group 3 has no entry and gets the first, 5.
    return values[group < values.size() ? group : 0];
}

int countTryagain() { return Prefs::GetInt(kCountTryagainKey); }
void SetCountTryagain(int count) { Prefs::SetInt(kCountTryagainKey, count); }

bool sendScreenShot() { return Prefs::GetInt(kSendScreenShotKey) != 0; }
void SetSendScreenShot(bool due) { Prefs::SetInt(kSendScreenShotKey, due); }

std::string levelDataCache() { return Prefs::GetString(kLevelDataCacheKey); }
void SetLevelDataCache(std::string_view levelText) { Prefs::SetString(kLevelDataCacheKey, levelText); }

int levelLogFunnel() { return Prefs::GetInt(kLevelLogFunnelKey); }
void SetLevelLogFunnel(int level) { Prefs::SetInt(kLevelLogFunnelKey, level); }

int GetRateApp() { return Prefs::GetInt(kRateAppKey); }
void SetRateApp(int value) { Prefs::SetInt(kRateAppKey, value); }

int GetLevelNotGood() { return Prefs::GetInt(kLevelNotGoodKey, 1); }
void SetLevelNotGood(int level) { Prefs::SetInt(kLevelNotGoodKey, level); }

void SaveLastPurchaseTime() {
    // Kept as decimal text, so it has to be read back with ParseInteger, not Prefs::GetInt.
    const std::string now = std::to_string(WallClock::NowSeconds());
    Prefs::SetString(LastPurchaseTimeKey, now);
    Log::Info("Saved purchase time: {}", now);
}

std::int64_t GetLastPurchaseTime() {
    return ParseInteger<std::int64_t>(Prefs::GetString(LastPurchaseTimeKey)).value_or(0);
}

std::tm GetLastPurchaseDateTime() {
    // With no purchase saved this is second 0, which west of Greenwich falls on the last day of
    // 1969.
    const std::time_t seconds = GetLastPurchaseTime();
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string DeviceID() { return VDeviceInfoRepo::DeviceId(); }

std::string CountryCode() {
    auto& code = Run().countryCode;
    // Only a region the device gave is held for the run. The "US" below is not stored, so the next
    // call asks the device again.
    if (!code) code = Device::Region();
    return code.value_or("US");
}

bool IsAppsFlyerAdsCampaignID() {
    const std::string campaign = AttributionFacts::Current().appsflyerCampaignID.value_or("");
    // An install with no campaign never matches, not even an empty entry in the settings.
    return !campaign.empty() && std::ranges::count(Settings().adsCampaignIds, campaign) > 0;
}

}  // namespace lanehop::GameContext
