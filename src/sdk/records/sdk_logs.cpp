/*
 * Builds the SDK's own analytics rows, several of which also change stored facts. Ad, purchase,
 * funnel and session records do so in their constructors, so building one counts the event even if
 * it is never sent. Level records do their counting in Send() instead. Action and funnel records
 * may be held back by their Send(). Counters, funnel steps and passed levels are kept in the pool,
 * the last action in a singleton.
 */
#include "sdk/records/sdk_logs.h"

#include "sdk/facts/play_time.h"
#include "sdk/facts/player_info_repo.h"
#include "sdk/host/v_game_obj.h"
#include "sdk/sending/wire.h"
#include "sdk/storage/v_data_pool.h"

namespace lanehop {
namespace {

VDataPool& Pool() { return VDataPool::Instance(); }

// Number is named in the call because std::max needs both arguments of one type, and the literal 0
// is an int.
template <class Number>
Number NonNegative(Number value) {
    return std::max<Number>(value, 0);
}

std::string SessionTotalKey(std::string_view gameMode) { return fmt::format("Session_Total_{}", gameMode); }

// Remembers the previous action, so that the next record can name it and tell how long ago it was.
// The first VActionLog makes it, and only from then on are stops and continues recorded.
struct LastAction : VSingleton<LastAction> {
    // Only subscribes. Building a VActionLog right here would ask for this instance while it is
    // being made and lock the same mutex again.
    LastAction() {
        VGameObj::OnGameContinue().Add([] { VActionLog("GameContinue").Send(); });
        VGameObj::OnGameStop().Add([] { SendAtOnce(VActionLog("GameStop")); });
    }

    std::string name = "GameStart";
    std::int64_t time = PlayTimeCheckService::SessionStartTime();
};

}  // namespace

VActionLog::VActionLog(std::string_view actionName) : BaseVesparLog("v_sdk_action_data") {
    LastAction& last = LastAction::Instance();
    const std::int64_t now = VTime::CurrentTimeSec();
    // With a session start at 90, "Play" at 100 gives GameStart, Play and 10 seconds; "Shop" at
    // 130 then gives Play, Shop and 30.
    columns["aFrom"] = std::exchange(last.name, actionName);
    columns["aTo"] = actionName;
    columns["aTime"] = now - std::exchange(last.time, now);
}

void VActionLog::Send() {
    // The constructor has already moved the last action on, so the chain stays unbroken while
    // sending is switched off.
    if (VesparConfig::Instance<AnalyticConfig>().vCoreAnalyticActionLogEnable) BaseVesparLog::Send();
}

VAdLog::VAdLog(AdType type, std::string_view adWhere, std::optional<int> currentLevel, std::optional<double> adLtv)
    : BaseVesparLog("v_sdk_ads_data", {{"type$", LoggedName(type)}, {"adWhere$", adWhere}}) {
    SetIfPresent("currentLevel", currentLevel);
    // A given value replaces the stored one that the base constructor wrote, and is then stored
    // for later records. Without it, the row keeps the stored value.
    SetIfPresent("adLtv", adLtv);
    if (adLtv) VPlayerInfoRepo::Ad::SetAdLtv(adLtv);
    // This count includes the present ad. After 2 interstitials and 1 rewarded ad, another
    // interstitial sends typeCount 3, interAdCount 2 and adCount 4.
    columns["typeCount"] = VPlayerInfoRepo::Ad::IncrementAdCount(type);
    // Only the sum takes this ad in; the two counts it is made of stay as they were before it.
    if (type == AdType::Interstitial || type == AdType::Reward) columns["adCount"] = columns["adCount"].AsInt() + 1;
}

VAdLog::VAdLog(AdType type, std::string_view adWhere, std::string_view adPrecision, std::string_view adCountry,
               std::string_view adNetwork, std::string_view adMediation, std::optional<int> currentLevel, double adRev,
               std::optional<double> adLtv)
    : VAdLog(type, adWhere, currentLevel, adLtv) {
    // The constructor delegated to has already counted the ad, so nothing is counted here.
    columns["adPrecision"] = adPrecision;
    columns["adCountry"] = adCountry;
    columns["adNetwork"] = adNetwork;
    columns["adMediation"] = adMediation;
    columns["adRev"] = NonNegative(adRev);
}

VEventLog::VEventLog(std::string_view eventName, std::vector<Json::Member> parameters, std::optional<int> currentLevel)
    : BaseVesparLog("v_sdk_event_data", {{"eventName$", eventName}, {"paramsStr", nullptr}}) {
    // All parameters travel as one JSON text in a single column, which stays null when there are
    // none.
    if (!parameters.empty()) columns["paramsStr"] = Json::Object(std::move(parameters)).Dump();
    SetIfPresent("currentLevel", currentLevel);
}

VFunnelLog::VFunnelLog(std::string_view funnelName, std::string_view action, int priority,
                       std::optional<int> currentLevel, bool filtered)
    : BaseVesparLog("v_sdk_funnel_data") {
    const auto stepKey = [&](int step) { return fmt::format("{}{}", funnelName, step); };

    // A step needs the one before it: "Shop" with priority 2 looks for the key "Shop1". Step 0
    // needs none. An unfiltered record out of order is only logged as an error and still goes out.
    if (priority != 0 && !Pool().HasKey(stepKey(priority - 1))) {
        Log::Error("Dwh Log invalid logic : Funnel {} not created in order in this device instance{}", funnelName,
                   filtered ? ", this log won't be sent to server" : "");
        logValid_ = !filtered;
        // Returns before the step is stored, so it can still be joined later in the right order.
        if (filtered) return;
    }
    if (!Pool().IfAbsent(stepKey(priority), [&] { Pool().Save(stepKey(priority), DateTime::Now()); })) {
        Log::Error("Dwh Log invalid logic : This device already joined the funnel {} of the priority {}", funnelName,
                   priority);
        logValid_ = !filtered;
    }
    columns["funnelName$"] = funnelName;
    // Every step carries the day of step 0, not its own: step 0 on Monday and step 1 on Wednesday
    // both send Monday.
    columns["funnelDay$"] = VTime::DateToString(Pool().GetOrSet(stepKey(0), DateTime::Now().LocalDate()));
    columns["priority$"] = NonNegative(priority);
    columns["action"] = action;
    SetIfPresent("currentLevel", currentLevel);
}

void VFunnelLog::Send() {
    if (logValid_) BaseVesparLog::Send();
}

VInAppLog::VInAppLog(std::string_view productId, double localizedPrice, std::string_view isoCurrencyCode,
                     std::string_view where, std::string_view transactionId,
                     std::optional<std::string_view> purchaseToken, std::optional<int> currentLevel,
                     std::optional<std::string_view> purchaseMethod)
    : BaseVesparLog("v_sdk_in_app_data",
                    {{"productId$", productId}, {"where$", where}, {"transactionId", transactionId}}) {
    using namespace VPlayerInfoRepo;
    // Replaced before Update, so that no purchase is booked under an empty code.
    if (isoCurrencyCode.empty()) {
        Log::Error("Dwh Log invalid field: Null or empty currency code of InAppLog, considering it as USD");
        isoCurrencyCode = "USD";
    }
    const double price = NonNegative(localizedPrice);
    columns["isoCurrencyCode"] = isoCurrencyCode;
    columns["localizedPrice"] = price;
    SetIfPresent("purchaseToken", purchaseToken);
    SetIfPresent("currentLevel", currentLevel);
    SetIfPresent("purchaseMethod", purchaseMethod);

    // The base constructor wrote the purchase columns as they stood before this purchase. Both
    // updates must come before the second ReadPurchases, so that a third purchase sends inAppCount
    // 3, not 2.
    const int earlierPurchases = InApp::InAppCount();
    InApp::Update(price, isoCurrencyCode);
    InApp::SetInAppCount(earlierPurchases + 1);
    ReadPurchases();
    // Set by the first purchase only. ToDictionary reads both facts later, so the row of that
    // purchase can carry them too.
    if (earlierPurchases == 0) {
        InApp::SetFirstInAppLv(MaxPassedLevel());
        InApp::SetFirstInAppDate(DateTime::Now());
    }
}

// The level id is built from the member currentLevel_, which must therefore be declared before it.
// Level 12 on "Hard" gives "12_Difficulty_Hard".
VLevelLog::VLevelLog(int currentLevel, std::string_view difficulty, LevelStatus status, double seconds,
                     std::optional<int> wave)
    : BaseVesparLog("v_sdk_level_data", {{"difficulty$", difficulty}, {"duration", static_cast<int>(seconds)}}),
      currentLevel_(NonNegative(currentLevel)),
      status_(status),
      levelId_(fmt::format("{}_Difficulty_{}", currentLevel_, difficulty)) {
    columns["currentLevel$"] = currentLevel_;
    SetIfPresent("wave", wave);
}

// Each call counts one more play, so send a record only once.
void VLevelLog::Send() {
    const bool failed = status_ == LevelStatus::Fail || status_ == LevelStatus::ReplayFail;
    const std::string passedKey = "HasPassedLevel_" + levelId_;
    // Only a pass leaves the mark, so failures before it are no replays. Fail, Pass, Fail, Pass go
    // out as Fail, Pass, ReplayFail, ReplayPass, with playCount 1 to 4 and failCount 1, 1, 2, 2.
    const bool replay = !Pool().IfAbsent(passedKey, [&] {
        if (status_ != LevelStatus::Pass) return;
        VPlayerInfoRepo::SetMaxPassedLevel(currentLevel_);
        Pool().Save(passedKey, VTime::CurrentTimeSec());
    });
    if (replay && failed) status_ = LevelStatus::ReplayFail;
    if (replay && status_ == LevelStatus::Pass) status_ = LevelStatus::ReplayPass;

    columns["status$"] = LoggedName(status_);
    // Written again, since the base constructor read the level before this pass could raise it.
    columns["level$"] = VPlayerInfoRepo::MaxPassedLevel();
    // Adding 0 reads the count unchanged, so a passed level also reports its failures.
    columns["failCount"] = Pool().Increase("Fail_Count_Level_" + levelId_, failed ? 1 : 0);
    columns["playCount"] = Pool().Increase("Play_Count_Level_" + levelId_, 1);
    BaseVesparLog::Send();
}

VPropertyLog::VPropertyLog(std::string_view pName, std::string_view pValue, int priority,
                           std::optional<int> currentLevel)
    : BaseVesparLog("v_sdk_property_data",
                    {{"pName$", pName}, {"pValue$", pValue}, {"priority", NonNegative(priority)}}) {
    SetIfPresent("currentLevel", currentLevel);
}

// The direction lies in flowType alone: spending 50 is a Sink of 50, while an amount of -50 would
// be sent as 0.
VResourceLog::VResourceLog(FlowType flowType, std::string_view itemType, std::string_view currency,
                           std::string_view itemId, std::int64_t amount, std::optional<int> currentLevel)
    : BaseVesparLog("v_sdk_resource_data", {{"flowType$", LoggedName(flowType)},
                                            {"itemType$", itemType},
                                            {"currency$", currency},
                                            {"itemId", itemId},
                                            {"amount", NonNegative(amount)}}) {
    SetIfPresent("currentLevel", currentLevel);
}

VRetentionLog::VRetentionLog(DateTime localDate)
    : BaseVesparLog("v_sdk_retention_data", {{"localDate", VTime::DateToString(localDate)}}) {}

VSessionLog::VSessionLog(std::string_view gameMode, double seconds, std::optional<int> currentLevel)
    : BaseVesparLog("v_sdk_session_data", {{"gameMode$", gameMode}}) {
    // Fractions are dropped before adding, so the total matches the rows: 59.9 and 30.5 seconds
    // send 59 and 30, and a total of 89.
    const auto wholeSeconds = static_cast<std::int64_t>(seconds);
    columns["sessionTime"] = wholeSeconds;
    columns["modeTotalTime"] = Pool().Increase(SessionTotalKey(gameMode), wholeSeconds);
    SetIfPresent("currentLevel", currentLevel);
}

// Reads the key that the constructor adds to; a mode without a recorded session gives 0.
std::int64_t VSessionLog::TotalOf(std::string_view gameMode) {
    return Pool().GetOrDefault<std::int64_t>(SessionTotalKey(gameMode), 0);
}

}  // namespace lanehop
