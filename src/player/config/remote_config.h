// The values that can be tuned from the A/B service. Each field is the remote key of the same name, with its default.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/vespar_config.h"

namespace lanehop {

struct RemoteConfigData : VesparConfig {
    /// Three letters and the player's A/B group. It also names the set of levels to download.
    std::string ab_testing_level;

    // Seconds between interstitials, where no table says otherwise.
    int timeShowInterAgain = 120;
    int timeShowInterAgainPay = 180;

    int num_car_sort_booster_solved = 2;
    int carMoveToBusStop = 1;
    int testChangeTheme = 1;
    int onoffAdsEndGame = 0;
    int onoffDynamicDifficult = 0;
    int onoffDynamicPassenger = 1;
    int onoffDynamicPassenger2 = 0;
    int activeMutilInter = 0;

    // The levels that introduce these obstacles.
    int levelConveyorBelt = 80;
    int levelKeyLock = 124;
    int levelTurnLock = 75;
    int levelUnderConstruction = 999;
    int levelBarrier = 998;

    int maxLives = 10;
    int countdownLive = 15;  // minutes to regain a life

    // The level that first shows the feature, and the one that unlocks it: see RemoteConfigManager::EventLevels.
    std::string levelWinStreak = "15_21";
    std::string levelRescueBus = "20_25";
    std::string levelPinata = "30_35";
    std::string levelBusRace = "15_23";
    std::string levelRushHour = "36_40";

    // One value for each A/B group: see GameContext::GetDataAB.
    std::string levelUnlockVipBooster = "4_4_4";
    std::string levelUnlockSortBooster = "2_2_2";
    std::string levelUnlockSufferBooster = "6_6_6";  // the shuffle booster
    std::string levelUnlockMergeBooster = "8_8_8";
    std::string levelShowBanner = "6_6_6";
    std::string levelShowInter = "6_6_6";
    std::string levelShowRemoveAds = "8_8_8";
    std::string levelShowGreatPack = "10_10_10";
    std::string levelShowRevivePack = "5_5_5";
    std::string levelBackToHome = "10_10_10";
    std::string levelShowDailyReward = "10_10_10";
    std::string levelShowLuckyWheel = "10_10_10";
    std::string levelShowVipCar = "5_5_7";
    std::string levelShowHiddenCar = "10_10_16";
    std::string levelShowAdventure = "15_15_15";
    std::string levelShowGara = "16_16_21";
    std::string levelShowFireTruck = "21_21_26";
    std::string levelShowAmbulance = "26_26_16";
    std::string activeCompanion = "1";

    // JSON for the ad-revenue trackers.
    std::string dataRuvikV2 = R"({"key": "ruvik2_v1","dct_data_ruvik_v2":{"rv_2_default": 0.01}})";
    std::string dataRuvikV3;
    std::string dataMorsk = R"({"key":"morsko_v1","dct_data_morsk":{)"
                            R"("cb_mj_lowest":{"Item1":5,"Item2":0.0},)"
                            R"("cb_mj_lower_low":{"Item1":6,"Item2":0.0},)"
                            R"("cb_mj_lower":{"Item1":7,"Item2":0.0},)"
                            R"("cb_mj_avg":{"Item1":9,"Item2":0.0},)"
                            R"("cb_mj_higher":{"Item1":10,"Item2":0.0},)"
                            R"("cb_mj_higher_high":{"Item1":15,"Item2":0.0}}})";
    std::string dataMorsk2 = R"({"key":"morsko-v2","dct_data_morsko2":{)"
                             R"("cb_mj_rw_sedm":{"count":7,"sum":0,"isRewarded":1,"isInterstitial":0},)"
                             R"("cb_mj_rw_deset":{"count":10,"sum":0,"isRewarded":1,"isInterstitial":0},)"
                             R"("cb_mj_rw_patnact":{"count":15,"sum":0,"isRewarded":1,"isInterstitial":0}}})";
};
BOOST_DESCRIBE_STRUCT(RemoteConfigData, (),
                      (timeShowInterAgain, ab_testing_level, num_car_sort_booster_solved, carMoveToBusStop,
                       testChangeTheme, onoffAdsEndGame, onoffDynamicDifficult, onoffDynamicPassenger,
                       onoffDynamicPassenger2, levelConveyorBelt, levelKeyLock, levelTurnLock, levelUnderConstruction,
                       levelBarrier, timeShowInterAgainPay, maxLives, countdownLive, levelWinStreak, levelRescueBus,
                       levelPinata, levelBusRace, levelRushHour, levelUnlockVipBooster, levelUnlockSortBooster,
                       levelUnlockSufferBooster, levelUnlockMergeBooster, levelShowBanner, levelShowInter,
                       levelShowRemoveAds, levelShowGreatPack, levelShowRevivePack, levelBackToHome,
                       levelShowDailyReward, levelShowLuckyWheel, levelShowVipCar, levelShowHiddenCar,
                       levelShowAdventure, levelShowGara, levelShowFireTruck, levelShowAmbulance, activeCompanion,
                       activeMutilInter, dataRuvikV2, dataMorsk, dataRuvikV3, dataMorsk2))

/// Sent on the messenger after RemoteConfigManager::SetConfig.
struct RemoteConfigChanged {};

/// Nothing unless the whole text is an integer that fits.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    Integer number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

namespace RemoteConfigManager {

inline constexpr std::string_view REMOTE_CONFIG_KEY = "vespar_sc_remote_config";

/// The values last set, in this run or an earlier one; else the defaults.
const RemoteConfigData& Config();
/// A number beyond what play can reach (no life, or two billion of them) is its default's.
void SetConfig(RemoteConfigData config);

/// A field that holds integers joined by underscores.
using ListField = std::string RemoteConfigData::*;
/// The field's integers, or its default's when it is unreadable or has too few.
std::vector<int> Numbers(ListField field, std::size_t atLeast = 1);

struct ShowAndUnlock {
    int show = 0;
    int unlock = 0;
};
/// EventLevels(&RemoteConfigData::levelPinata)
ShowAndUnlock EventLevels(ListField field);

}  // namespace RemoteConfigManager

}  // namespace lanehop
