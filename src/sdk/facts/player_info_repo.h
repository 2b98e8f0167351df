// The player as the services know them: identity, progress, purchases and ads. Kept in the pool; safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/records/log_enums.h"
#include "sdk/storage/v_time.h"

namespace lanehop {

/// The purchases made in one currency. Sums are exact to a millionth.
struct InAppData {
    int count = 0;
    std::string isoCurrencyCode = "unknown";
    double max = 0;
    double total = 0;
};
BOOST_DESCRIBE_STRUCT(InAppData, (), (count, isoCurrencyCode, max, total))

namespace VPlayerInfoRepo {

/// The device id, until set.
std::string AccountID();
void SetAccountID(std::string_view id);

std::int64_t FirstLogInMillis();
void SetFirstLogInMillis(std::int64_t millis);
inline DateTime FirstLogInDateTime() { return {FirstLogInMillis()}; }
inline DateTime FirstLoginDate() { return FirstLogInDateTime().LocalDate(); }
/// Local calendar days from the first login to today; 0 when the clock stands before it.
int DaysSinceFirstLogin();

std::string InstallVersion();
void SetInstallVersion(std::string_view version);

int MaxPassedLevel();
/// It only ever grows.
void SetMaxPassedLevel(int level);

/// The number of this run, from 1.
int SessionId();
void SetSessionId(int id);

/// Days on which the app was opened.
int ActiveDays();
void SetActiveDays(int days);

std::optional<std::string> AbTestingVariable();
std::string AbTestingValue();

namespace InApp {

int InAppCount();
void SetInAppCount(int count);
std::optional<int> FirstInAppLv();
void SetFirstInAppLv(std::optional<int> level);
std::optional<DateTime> FirstInAppDate();
void SetFirstInAppDate(std::optional<DateTime> time);
/// "yyyy-MM-dd" in UTC.
std::optional<std::string> FirstInAppDateStr();

/// Adds one purchase to its currency.
void Update(double amount, std::string_view currency);
/// The currency with the most purchases; among equals, the one used first.
InAppData InAppLtv();

}  // namespace InApp

namespace Ad {

std::optional<double> AdLtv();
void SetAdLtv(std::optional<double> value);
int AdCountOf(AdType type);
void SetAdCountOf(AdType type, int count);
/// Gives the new count.
int IncrementAdCount(AdType type);

}  // namespace Ad

/// Free-form properties that go with the A/B request.
namespace SelfDefine {

/// An object.
Json Properties();
void SetProperties(const Json& properties);
void AddProperty(std::string_view name, Json value);
void AddProperties(const Json& properties);
void RemoveProperty(std::string_view name);
void RemoveProperties(const std::vector<std::string>& names);
void Clear();

}  // namespace SelfDefine

}  // namespace VPlayerInfoRepo

}  // namespace lanehop
