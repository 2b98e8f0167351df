/*
 * Turns each call into one record from sdk_logs.h and sends it, putting the arguments into the
 * order the record's constructor takes. Callers supply the level, except in ChangeResourceToGold,
 * which asks GameQueries for the level and the booster prices and then goes through LogResource
 * like any other resource change.
 */
#include "sdk/facade/log_lumetrix.h"

#include "engine/base/log.h"
#include "sdk/facts/game_queries.h"
#include "sdk/records/sdk_logs.h"

namespace lanehop::LogLumetrix {
namespace {

constexpr char kGoldValue[] = "TotalGold";
// The texts are matched exactly, case included, against the resource name the game passes. A
// booster missing from this table is not logged by ChangeResourceToGold.
constexpr std::pair<std::string_view, PricedBooster> kBoosters[] = {
    {"ShuffleBooster", PricedBooster::Shuffle}, {"SortBooster", PricedBooster::Sort},
    {"VIPBooster", PricedBooster::Vip},         {"MergeBooster", PricedBooster::Merge},
    {"SlotBooster", PricedBooster::Slot},
};

}  // namespace

void LogLevel(int level, double seconds, int wave, std::string_view difficulty, LevelStatus status) {
    Log::Error("===================== Log Level ================ + Level {} Status : {}", level, LoggedName(status));
    VLevelLog(level, difficulty, status, seconds, wave).Send();
}

void LogEvent(std::string_view eventName, std::vector<Json::Member> parameters, int currentLevel) {
    VEventLog(eventName, std::move(parameters), currentLevel).Send();
}

// The level comes first here but last in the record, where the legacy form leaves it out.
void FunnelLog(int levelPass, std::string_view funnelName, std::string_view action, int priority) {
    VFunnelLog(funnelName, action, priority, levelPass).Send();
}

void FunnelLogFiltered(int levelPass, std::string_view funnelName, std::string_view action, int priority) {
    Log::Error("VFilteredFunnelLog------funnelName: {}---------action : {}--------priority : {}", funnelName, action,
               priority);
    VFilteredFunnelLog(funnelName, action, priority, levelPass).Send();
}

void LogResource(FlowType flowType, std::string_view itemType, std::string_view currency, std::string_view itemId,
                 std::int64_t amount, int currentLevel) {
    Log::Error(
        "LOG RESOURCE =============== flowType : {} - itemType : {} - currency : {} -  itemId : {} - amount : {}",
        LoggedName(flowType), itemType, currency, itemId, amount);
    VResourceLog(flowType, itemType, currency, itemId, amount, currentLevel).Send();
}

// Converts an amount of a resource into gold and logs that. With a price of 100, two "SortBooster"
// for the reason "InGame" are logged as 200 TotalGold with the reason "InGame_SortBooster".
void ChangeResourceToGold(FlowType flowType, std::string_view resourceName, int amount, std::string_view why,
                          std::string_view where) {
    const GameQueries& game = GameQueries::Instance();
    // Gold needs no price, and its reason stays as given, even "InGame".
    if (resourceName == "Gold") return LogResource(flowType, why, kGoldValue, where, amount, game.currentLevel());

    for (const auto& [name, booster] : kBoosters) {
        if (name != resourceName) continue;
        // Only the reason "InGame" gets the booster's name added. `why` is a string_view, so this
        // compares the characters and not the addresses.
        const std::string reason = why == Why_SourceSink::InGame ? fmt::format("InGame_{}", name) : std::string(why);
        // Held in 64 bits so that the product below is not computed in int, where a large amount
        // could overflow.
        const std::int64_t price = game.boosterPrice(booster);
        LogResource(flowType, reason, kGoldValue, where, amount * price, game.currentLevel());
    }
}

void LogAds(int level, AdType adType, std::string_view where, std::string_view adPrecision, std::string_view adCountry,
            std::string_view adNetwork, std::string_view adMediation, double adRev, std::optional<double> adLtv) {
    VAdLog(adType, where, adPrecision, adCountry, adNetwork, adMediation, level, adRev, adLtv).Send();
}

void LogInapp(std::string_view productId, double localizedPrice, std::string_view isoCurrencyCode,
              std::string_view where, std::string_view transactionId, std::optional<std::string_view> purchaseToken,
              int currentLevel) {
    VInAppLog(productId, localizedPrice, isoCurrencyCode, where, transactionId, purchaseToken, currentLevel).Send();
}

}  // namespace lanehop::LogLumetrix
