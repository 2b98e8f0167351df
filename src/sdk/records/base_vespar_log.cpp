/*
 * Builds analytics rows in two passes. The constructor fixes what belongs to the moment of the
 * event, such as progress, session, purchases and ad counts. ToDictionary adds the facts about
 * device, install and attribution later, as they stand when it is called.
 */
#include "sdk/records/base_vespar_log.h"

#include "sdk/facts/attribution_facts.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/facts/play_time.h"
#include "sdk/facts/player_info_repo.h"
#include "sdk/facts/random_id.h"
#include "sdk/sending/log_send_service.h"
#include "sdk/storage/v_data_pool.h"

namespace lanehop {

using namespace VPlayerInfoRepo;

Json PlainLog::ToDictionary() const {
    Json dictionary = columns;
    // A record's own column wins, and a fact that is not known is left out.
    const auto put = [&](const char* key, const auto& fact) {
        Json value = ToJsonValue(fact);
        if (!value.IsNull() && !dictionary.Contains(key)) dictionary[key] = std::move(value);
    };
    const VDeviceFacts& device = VDeviceInfoRepo::Facts();
    put("accountId$$", AccountID());
    put("installVersion$", InstallVersion());
    put("installDay$", VTime::UtcDateToString(FirstLoginDate()));
    put("deviceId", VDeviceInfoRepo::DeviceId());
    put("deviceOs", device.DeviceOs);
    put("deviceName", device.DeviceName);
    put("deviceModel", device.DeviceModel);
    put("screenWidth", device.ScreenWidth);
    put("screenHeight", device.ScreenHeight);
    put("screenDpi", device.ScreenDpi);
    put("deviceGpu", device.DeviceGpu);
    put("deviceCpu", device.DeviceCpu);
    put("language", device.Language);
    put("firstIapDay", InApp::FirstInAppDateStr());
    put("firstIapLevel", InApp::FirstInAppLv());
    const AttributionFacts attribution = AttributionFacts::Current();
    // The attribution fields go through the same function, so they cannot replace a column set
    // above.
    ForEachField(attribution, put);
    return dictionary;
}

// The record's own columns go in first, so a common column of the same name replaces them. A
// derived constructor runs after this one and can set a common column again.
BaseVesparLog::BaseVesparLog(std::string_view table, std::vector<Json::Member> ownColumns)
    : PlainLog{std::string(table), VTime::CurrentTimeMillis(), Json::Object(std::move(ownColumns))} {
    const int interstitials = Ad::AdCountOf(AdType::Interstitial);
    const int rewarded = Ad::AdCountOf(AdType::Reward);
    columns["appVersion$"] = VDeviceInfoRepo::Facts().AppVersion;
    columns["abTestingValue$"] = AbTestingValue();
    SetIfPresent("abTestingVariable$", AbTestingVariable());
    columns["retentionDay$"] = RetentionCheckService::Retention();
    columns["level$"] = MaxPassedLevel();
    columns["sessionId"] = SessionId();
    columns["sessionUid"] = PlayTimeCheckService::SessionUid();
    // Other ad types are left out: 3 interstitials and 2 rewarded ads give 5, however many banners
    // were shown.
    columns["adCount"] = interstitials + rewarded;
    columns["interAdCount"] = interstitials;
    columns["rewardAdCount"] = rewarded;
    columns["uuid"] = NewGuid();
    ReadPurchases();
    SetIfPresent("adLtv", Ad::AdLtv());
    columns["sessionsSum"] = PlayTimeCheckService::SessionsSum();
    columns["activeDays"] = ActiveDays();
    // The number is taken when the record is built, so a record that is never sent leaves a gap in
    // its table's numbering.
    columns["apiId"] = NextApiId(table);
}

void BaseVesparLog::Send() { LogSendService::Instance().Enqueue(*this); }

// Each table counts under its own key, made of its name and the suffix. Changing either starts the
// numbers again at 0.
int BaseVesparLog::NextApiId(std::string_view table) {
    return VDataPool::Instance().Compute<int>(std::string(table) + "app_id",
                                              [](std::optional<int> last) { return last ? *last + 1 : 0; });
}

// The count covers all currencies, but the sums only the one with the most purchases: two in USD
// and one in EUR give a count of 3 and the USD total.
void BaseVesparLog::ReadPurchases() {
    const InAppData purchases = InApp::InAppLtv();
    columns["inAppCount"] = InApp::InAppCount();
    columns["inAppLtv"] = purchases.total;
    columns["maxInApp"] = purchases.max;
    columns["ltvIsoCurrencyCode"] = purchases.isoCurrencyCode;
}

}  // namespace lanehop
