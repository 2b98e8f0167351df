// The facades of the SDK's previous version, kept for its callers. Each call forwards to what replaced it.
#pragma once

#include "sdk/facts/device_info_repo.h"
#include "sdk/facts/player_info_repo.h"
#include "sdk/records/sdk_logs.h"

namespace lanehop {

/// A form that begins with `maxPassedLevel` first raises the player's highest passed level to it.
struct [[deprecated("build a record and Send() it")]] DWHLog {
    using Text = std::string_view;

    // Accepts the call and drops it: no record is built, so nothing reaches the sender from here.
    static void ActionLog(Text) {}

    static void AdsLog(AdType type, Text adWhere) { VAdLog(type, adWhere).Send(); }
    // Here the revenue comes before the network, while the record takes it near the end, so the
    // arguments are reordered below.
    static void AdsLog(AdType type, Text adWhere, Text adPrecision, Text adCountry, double adRev, Text adNetwork,
                       Text adMediation) {
        // The first {} stands where LogLumetrix::LogAds passes the level, the second where it
        // passes the LTV. This form has neither to give.
        VAdLog(type, adWhere, adPrecision, adCountry, adNetwork, adMediation, {}, adRev, {}).Send();
    }
    static void FunnelLog(Text funnelName, Text action, int priority) {
        VFunnelLog(funnelName, action, priority).Send();
    }
    // Currency comes before price here and after it in the record, and `where` moves ahead of the
    // transaction id. Several of these are plain texts, so the compiler would not notice two of
    // them swapped.
    static void InAppLog(Text productId, Text currencyCode, double localPrice, Text transactionId, Text purchaseToken,
                         Text where) {
        VInAppLog(productId, localPrice, currencyCode, where, transactionId, purchaseToken).Send();
    }
    static void LevelLog(int level, double seconds, int wave, Text difficulty, LevelStatus status) {
        VLevelLog(level, difficulty, status, seconds, wave).Send();
    }
    static void PropertyLog(Text name, Text value, int priority) { VPropertyLog(name, value, priority).Send(); }
    // The item id comes before the currency here but after it in VResourceLog. Both are Text, so
    // passing them straight through in this order would compile and fill the wrong fields.
    static void ResourceLog(FlowType flowType, Text itemType, Text itemId, Text currency, std::int64_t amount) {
        VResourceLog(flowType, itemType, currency, itemId, amount).Send();
    }
    static void SessionLog(double seconds, Text gameMode) { VSessionLog(gameMode, seconds).Send(); }

    // The leading int picks this overload, since AdType cannot be made from a plain int. The level
    // is raised first, so it is already stored when the short form builds and sends its record.
    static void AdsLog(int maxPassedLevel, AdType type, Text adWhere) {
        VPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
        AdsLog(type, adWhere);
    }
    static void FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority) {
        VPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
        FunnelLog(funnelName, action, priority);
    }
    static void PropertyLog(int maxPassedLevel, Text name, Text value, int priority) {
        VPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
        PropertyLog(name, value, priority);
    }
    static void ResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId, Text currency,
                            std::int64_t amount) {
        VPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
        ResourceLog(flowType, itemType, itemId, currency, amount);
    }
    // A call with three arguments lands here and one with two lands on the short form; the leading
    // level is what tells them apart.
    static void SessionLog(int maxPassedLevel, double seconds, Text gameMode) {
        VPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
        SessionLog(seconds, gameMode);
    }
};

// The texts are returned as copies of the fields in Facts(), so a caller may keep them.
struct [[deprecated("use VDeviceInfoRepo")]] VDeviceInfo {
    static std::string GameId() { return VDeviceInfoRepo::Facts().PackageName; }
    static std::string GameName() { return VDeviceInfoRepo::Facts().GameName; }
    static std::string Platform() { return VDeviceInfoRepo::Facts().Platform; }
    static std::string AppVersion() { return VDeviceInfoRepo::Facts().AppVersion; }
    static std::string SdkCoreVersion() { return VDeviceInfoRepo::Facts().SdkCoreVersion; }
    static std::string DeviceName() { return VDeviceInfoRepo::Facts().DeviceName; }
    // A constant pointer to the function, which callers use with the same syntax as a method.
    // `auto` needs a single target: giving DeviceId an overload would stop this line from
    // compiling. The same holds for the other pointers here and in PlayerParams.
    static constexpr auto DeviceId = VDeviceInfoRepo::DeviceId;
    static constexpr auto FirstLogInDateTime = VPlayerInfoRepo::FirstLogInDateTime;
    static constexpr auto FirstLogInMillis = VPlayerInfoRepo::FirstLogInMillis;
};

// Holds no state of its own: reads and writes go straight to VPlayerInfoRepo, so old and new
// callers see the same values.
struct [[deprecated("use VPlayerInfoRepo")]] PlayerParams {
    static constexpr auto AccountID = VPlayerInfoRepo::AccountID;
    static constexpr auto SetAccountID = VPlayerInfoRepo::SetAccountID;
    static constexpr auto AbTestingVariable = VPlayerInfoRepo::AbTestingVariable;
    static constexpr auto AbTestingValue = VPlayerInfoRepo::AbTestingValue;
    static constexpr auto FirstLoginDate = VPlayerInfoRepo::FirstLoginDate;
    static constexpr auto MaxPassedLevel = VPlayerInfoRepo::MaxPassedLevel;
    static constexpr auto SetMaxPassedLevel = VPlayerInfoRepo::SetMaxPassedLevel;
    static constexpr auto SessionId = VPlayerInfoRepo::SessionId;
    static int InterstitialAdCount() { return VPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial); }
    // Replaces the stored count instead of adding to it; Ad::IncrementAdCount is the one that
    // adds.
    static void SetInterstitialAdCount(int count) { VPlayerInfoRepo::Ad::SetAdCountOf(AdType::Interstitial, count); }
    static int RewardAdCount() { return VPlayerInfoRepo::Ad::AdCountOf(AdType::Reward); }
    static void SetRewardAdCount(int count) { VPlayerInfoRepo::Ad::SetAdCountOf(AdType::Reward, count); }
};

}  // namespace lanehop
