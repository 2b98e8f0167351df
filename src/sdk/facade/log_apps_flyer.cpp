/*
 * Turns level wins and purchases into named events with text parameters and hands them to the
 * current IAttribution. A win first passes a filter that thins out the higher levels; a purchase
 * first asks GameQueries for its price.
 */
#include "sdk/facade/log_apps_flyer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "platform/attribution.h"
#include "sdk/facts/game_queries.h"

namespace lanehop::LogAppsFlyer {
namespace {

constexpr int kEveryLevelBelow = 50;
constexpr int kMilestones[] = {5,  15,  25,  50,  55,  60,  65,  70,  75,  80,  85,  90,
                               95, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
constexpr int kLastMilestone = 200;
constexpr int kLateStride = 5;

}  // namespace

void LogLevel(std::string_view name, int level) {
    IAttribution::Current().SendEvent({std::string(name), {{"af_level", std::to_string(level)}}});
}

void LogLevelPass(int level) {
    // Past the end of the table the milestones go on by rule: 205 and 210 are reported, 203 is
    // not.
    const bool late = level > kLastMilestone && level % kLateStride == 0;
    // Level 49 passes by the first test and 50 by the table, while 51 matches nothing and sends no
    // event.
    if (level < kEveryLevelBelow || std::ranges::count(kMilestones, level) > 0 || late)
        LogLevel(fmt::format("level_completed_{}", level), level);
}

void LogInapp(std::string_view productID, std::string_view transactionID) {
    try {
        // For a product with ProductPrice's default values the event still goes out, with "0.00"
        // and "USD".
        const ProductPrice price = GameQueries::Instance().productPrice(productID);
        IAttribution::Current().SendEvent({"af_purchase",
                                           {{"af_price", fmt::format("{:.2f}", price.attributionPrice)},
                                            {"af_content_id", std::string(productID)},
                                            {"af_currency", price.currencyCode},
                                            {"af_order_id", std::string(transactionID)},
                                            {"af_quantity", "1"}}});
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

}  // namespace lanehop::LogAppsFlyer
