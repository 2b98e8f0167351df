/*
 * Keeps what is known of the player in VDataPool, one key per fact, so it outlasts the run.
 * Counters and simple values are read and saved directly, with many reads storing a first value if
 * there is none. Purchases and self-defined properties are maps under a single key, changed as a
 * whole through Edit. The session number is the exception: it is also held in memory, and is
 * raised once per run.
 */
#include "sdk/facts/player_info_repo.h"

#include <atomic>
#include <cmath>

#include "engine/base/ordered_map.h"
#include "sdk/config/vespar_config.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/storage/v_data_pool.h"

namespace lanehop::VPlayerInfoRepo {
namespace {

// These keys name values already stored on players' devices. Changing a text makes the old value
// unreachable, as if it had never been set.
constexpr char kAccountIdKey[] = "Analytic_SDK_Data_Account_ID_Key";
constexpr char kFirstLogInKey[] = "CREATE_DATE";
constexpr char kMaxLevelKey[] = "Analytic_SDK_Data_Max_Level";
constexpr char kSessionKey[] = "Session_Count";
constexpr char kActiveDaysKey[] = "Analytic_SDK_Data_Active_Days";
constexpr char kInstallVersionKey[] = "Analytic_SDK_Data_Install_Version";
constexpr char kPropertiesKey[] = "Analytic_SDK_Data_Self_Define_Properties";
constexpr char kPurchasesKey[] = "Analytic_SDK_Data_In_App_Ltv";
constexpr char kInAppCountKey[] = "Analytic_SDK_Data_In_App_Count";
constexpr char kFirstInAppLevelKey[] = "Analytic_SDK_Data_First_In_App_Lv";
constexpr char kFirstInAppDayKey[] = "Analytic_SDK_Data_First_In_App_Day";
constexpr char kAdLtvKey[] = "Analytic_SDK_Data_Ad_Ltv";

constexpr double kMillionths = 1e6;

using Purchases = OrderedMap<std::string, InAppData>;
using PropertyMap = OrderedMap<std::string, Json>;

VDataPool& Pool() { return VDataPool::Instance(); }

// Each ad type has its own counter, and the type's logged name is part of the key, so renaming it
// there would start the count afresh.
std::string AdCountKey(AdType type) { return fmt::format("Analytic_SDK_Data_{}_Ad_Count", LoggedName(type)); }

struct Session : VSingleton<Session> {
    // The stored count goes up by one when Session is first used, and the result is this run's id.
    std::atomic<int> id = Pool().Increase(kSessionKey, 1);
};

/// Nothing until the key has been stored; the fallback only mends a damaged value.
template <class T>
std::optional<T> IfEverSet(const char* key, T fallback) {
    // Checking HasKey first keeps a mere read from storing the fallback as if a first purchase had
    // happened.
    return Pool().HasKey(key) ? Pool().GetOrSet(key, std::optional(fallback)) : std::nullopt;
}

// Changes a stored map inside a single Compute instead of a separate read and save. `change` gets
// an empty map when nothing is stored yet.
template <class Map>
void Edit(const char* key, auto change) {
    Pool().Compute<Map>(key, [&](std::optional<Map> stored) {
        Map map = std::move(stored).value_or(Map{});
        change(map);
        return map;
    });
}

}  // namespace

// Until an account id is saved, the device id stands in. It is an argument, so DeviceId() runs on
// every call, and may create the id.
std::string AccountID() { return Pool().GetOrDefault(kAccountIdKey, VDeviceInfoRepo::DeviceId()); }
void SetAccountID(std::string_view id) { Pool().Save(kAccountIdKey, id); }

// The first call fixes the moment, and later calls return the stored one.
std::int64_t FirstLogInMillis() { return Pool().GetOrSet(kFirstLogInKey, VTime::CurrentTimeMillis()); }
void SetFirstLogInMillis(std::int64_t millis) { Pool().Save(kFirstLogInKey, millis); }
// Counts local calendar days: an install at 23:50 is one day old at 00:10. A clock set back before
// the install gives 0, not a negative number.
int DaysSinceFirstLogin() { return std::max(0, DateTime::Now().LocalDay() - FirstLogInDateTime().LocalDay()); }

// Fixed at the first read, so a later app update does not change it.
std::string InstallVersion() { return Pool().GetOrSet(kInstallVersionKey, VDeviceInfoRepo::Facts().AppVersion); }
void SetInstallVersion(std::string_view version) { Pool().Save(kInstallVersionKey, version); }

int MaxPassedLevel() { return Pool().GetOrSet(kMaxLevelKey, 0); }

// The value only rises: with 12 stored, passing 8 leaves 12. A negative level with nothing stored
// gives 0.
void SetMaxPassedLevel(int level) {
    Pool().Compute<int>(kMaxLevelKey, [&](std::optional<int> old) { return std::max(old.value_or(0), level); });
}

int SessionId() { return Session::Instance().id; }

void SetSessionId(int id) {
    // Must come before the save. First use of Session raises the stored count, so saving 7 first
    // could leave 8 in the pool while the id in memory is 7.
    Session::Instance().id = id;
    Pool().Save(kSessionKey, id);
}

// With no count stored yet, the days since the first login serve as the starting value.
int ActiveDays() { return Pool().GetOrSet(kActiveDaysKey, DaysSinceFirstLogin()); }
void SetActiveDays(int days) { Pool().Save(kActiveDaysKey, days); }

std::optional<std::string> AbTestingVariable() { return VesparConfig::RunningAbTesting(); }
std::string AbTestingValue() { return VesparConfig::AbTestingString(); }

int InApp::InAppCount() { return Pool().GetOrSet(kInAppCountKey, 0); }
void InApp::SetInAppCount(int count) { Pool().Save(kInAppCountKey, count); }
std::optional<int> InApp::FirstInAppLv() { return IfEverSet(kFirstInAppLevelKey, MaxPassedLevel()); }
void InApp::SetFirstInAppLv(std::optional<int> level) { Pool().Save(kFirstInAppLevelKey, level); }
std::optional<DateTime> InApp::FirstInAppDate() { return IfEverSet(kFirstInAppDayKey, DateTime::Now()); }
void InApp::SetFirstInAppDate(std::optional<DateTime> time) { Pool().Save(kFirstInAppDayKey, time); }

std::optional<std::string> InApp::FirstInAppDateStr() {
    const auto time = FirstInAppDate();
    return time ? std::optional(VTime::UtcDateToString(*time)) : std::nullopt;
}

// Keeps one entry per currency, since amounts in different currencies cannot be added. Two
// purchases of 4.99 in USD give a total of 9.98, a max of 4.99 and a count of 2.
void InApp::Update(double amount, std::string_view currency) {
    Edit<Purchases>(kPurchasesKey, [&](Purchases& purchases) {
        InAppData& entry = purchases[std::string(currency)];
        entry.isoCurrencyCode = currency;
        // Rounding to six decimals on each update stops binary errors from piling up: 0.1 + 0.2 is
        // stored as 0.3, not 0.30000000000000004.
        entry.total = std::round((entry.total + amount) * kMillionths) / kMillionths;
        entry.max = std::max(entry.max, amount);
        ++entry.count;
    });
}

// Picks the currency with the most purchases, not the largest total. On a tie the one earlier in
// the map stays, as the test is strict; with no purchases the result is a default InAppData.
InAppData InApp::InAppLtv() {
    InAppData best;
    for (const auto& [currency, entry] : Pool().GetOrDefault(kPurchasesKey, Purchases{}))
        if (entry.count > best.count) best = entry;
    return best;
}

std::optional<double> Ad::AdLtv() { return Pool().GetOrSet(kAdLtvKey, std::optional<double>()); }
void Ad::SetAdLtv(std::optional<double> value) { Pool().Save(kAdLtvKey, value); }
int Ad::AdCountOf(AdType type) { return Pool().GetOrSet(AdCountKey(type), 0); }
void Ad::SetAdCountOf(AdType type, int count) { Pool().Save(AdCountKey(type), count); }
int Ad::IncrementAdCount(AdType type) { return Pool().Increase(AdCountKey(type), 1); }

Json SelfDefine::Properties() { return ToJsonValue(Pool().GetOrDefault(kPropertiesKey, PropertyMap{})); }
// Replaces all the properties, while AddProperties merges. Properties() reads the same key back as
// a map of names to values, so pass a JSON object.
void SelfDefine::SetProperties(const Json& properties) { Pool().Save(kPropertiesKey, properties); }
void SelfDefine::Clear() { Pool().Delete(kPropertiesKey); }

void SelfDefine::AddProperty(std::string_view name, Json value) {
    AddProperties(Json::Object({{std::string(name), std::move(value)}}));
}

// A name already stored gets the new value and the rest stay: adding {b: 3} to {a: 1, b: 2} gives
// {a: 1, b: 3}.
void SelfDefine::AddProperties(const Json& properties) {
    Edit<PropertyMap>(kPropertiesKey, [&](PropertyMap& stored) {
        for (const auto& [name, value] : properties.Members()) stored[name] = value;
    });
}

void SelfDefine::RemoveProperty(std::string_view name) { RemoveProperties({std::string(name)}); }

// Removes the whole list in one Edit, so the map is stored once and not once per name.
void SelfDefine::RemoveProperties(const std::vector<std::string>& names) {
    Edit<PropertyMap>(kPropertiesKey, [&](PropertyMap& stored) {
        for (const std::string& name : names) stored.erase(name);
    });
}

}  // namespace lanehop::VPlayerInfoRepo
