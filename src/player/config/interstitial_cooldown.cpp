// The part of GameContext that paces interstitials.
#include <span>

#include "engine/base/time.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop::GameContext {
namespace {

/// From this level, or this many VIP points, on. The highest comes first.
struct Step {
    int threshold;
    int seconds;
};

// Best-paying tier first; GetCountryTier returns the row's index plus one. Codes must be two
// letters parted by exactly one space, as Lists steps three characters at a time.
constexpr struct Tier {
    std::string_view countries;
    Step byLevel[3];
} kTiers[] = {
    {"US DE FR KR JP UK SE CA TW AT AU CH DK NO NZ", {{31, 120}, {11, 150}, {1, 180}}},
    {"IT PL ES AE NL SA BE ZA IE SG FI HK RU IS PT UA KW MO QA LU CN", {{31, 120}, {11, 150}, {1, 180}}},
    {"IL BR CL ID MX VN CZ TR NP PR TH PH LB IN GR MN LA RO HU KE KH OM LT GH CY NA BH SI EE BS MT",
     {{31, 90}, {11, 120}, {1, 120}}},
    {"", {{31, 60}, {11, 90}, {1, 90}}},  // everywhere else
};
// Highest first, because SecondsAt takes the first threshold reached: 12 points stop at 10 and
// give 480.
constexpr Step kByVipPoints[] = {{20, 600}, {10, 480}, {5, 360}, {1, 240}};
constexpr int kCampaignSeconds = 10;
constexpr std::int64_t kRecentPurchaseSeconds = 5 * WrapperTime::SecondOneDay;

int SecondsAt(std::span<const Step> steps, int value, int fallback) {
    for (const Step& step : steps)
        if (step.threshold <= value) return step.seconds;
    return fallback;
}

// Compares whole codes, capitals included: "us" is not found and ends in the last tier.
bool Lists(const Tier& tier, std::string_view country) {
    constexpr std::size_t kCodeLength = 2;
    for (std::size_t at = 0; at < tier.countries.size(); at += kCodeLength + 1)
        if (tier.countries.substr(at, kCodeLength) == country) return true;
    return false;
}

}  // namespace

int GetCountryTier(std::string_view code) {
    const std::string country = code.empty() ? CountryCode() : std::string(code);
    // Only the first three rows are searched; the last is what remains. "PL" gives 2, an unlisted
    // code 4.
    int tier = 1;
    while (tier < std::ssize(kTiers) && !Lists(kTiers[tier - 1], country)) ++tier;
    return tier;
}

int timeShowInterAgain() {
    if (IsAppsFlyerAdsCampaignID()) return kCampaignSeconds;
    // A purchase exactly five days old still counts as recent. When none was saved the time is 0,
    // long past.
    const bool paidOfLate = GetLastPurchaseTime() >= WallClock::NowSeconds() - kRecentPurchaseSeconds;
    if (ClientData::UserInfo().vipPoint >= 1 && !paidOfLate) return timeShowInterAgainPay();
    // A buyer of yesterday with 12 VIP points, at level 15 in "US", waits 150 seconds here instead
    // of 480.
    return SecondsAt(kTiers[GetCountryTier() - 1].byLevel, LevelCurrent(),
                     RemoteConfigManager::Config().timeShowInterAgain);
}

int timeShowInterAgainPay() {
    return SecondsAt(kByVipPoints, ClientData::UserInfo().vipPoint,
                     RemoteConfigManager::Config().timeShowInterAgainPay);
}

}  // namespace lanehop::GameContext
