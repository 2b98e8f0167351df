// Every record that a server message of the events, the packs and the sales carries is held to its rules at the door
// that every message takes: a hostile server's copy is refused whole, before it has any effect.
#include "player/records/record_rules.h"

#include "events/bus_race/wrapper_bus_race.h"
#include "events/leaderboard/leaderboard_data.h"
#include "events/progress/last_jump/wrapper_last_jump.h"
#include "events/progress/lucky_wheel/wrapper_lucky_wheel.h"
#include "events/progress/pinata_party/wrapper_pinata_party.h"
#include "events/progress/rescue_bus/wrapper_rescue_bus.h"
#include "events/progress/trip_wallet/wrapper_trip_wallet.h"
#include "events/rankings/wrapper_daily_ranking.h"
#include "events/rankings/wrapper_weekly_ranking.h"
#include "events/rush_hour/wrapper_rush_hour.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "shop/packs/booster_packs/booster_packs.h"
#include "shop/packs/class_packs/class_packs.h"
#include "shop/packs/companion/companion.h"
#include "shop/packs/lunar/lunar.h"
#include "shop/packs/new_year/new_year.h"
#include "shop/packs/revival/revival_packs.h"
#include "shop/packs/seasonal_sale/christmas_sale.h"
#include "shop/packs/seasonal_sale/halloween.h"
#include "shop/packs/starter_pack/starter_pack.h"
#include "shop/packs/super_vip_pack/super_vip_pack.h"
#include "shop/packs/women_day/women_day.h"
#include "shop/super_vip/wrapper_super_vip.h"

namespace lanehop {
namespace {

/// A message's member that holds its record, and a record of that kind that keeps every rule.
struct Message {
    // The name under which the message manager reads the message, and the key by which Named()
    // finds the row.
    const char* event;
    // The payload member that the record is placed under. It differs between messages, for example
    // data, dataServer or busRaceData.
    const char* member;
    // JSON text, parsed anew for each use, so a test can change its copy freely. It is an object
    // for most messages and a list for the two leaderboards.
    const char* good;
};

// Shared by all packs. The pack test recognises a pack's row by the address of this array, so a
// new pack must point here and not carry a copy of the text.
constexpr char kPack[] = R"({"id": 3, "sequence": 1, "endTime": 1768867200, "packVersion": 1, "buy": 0,
    "primaryPackData": {"productId": "inapp_5_usd", "rewards": [{"name": "Gold", "amount": 3000}], "levelUnlock": 5}})";
// A sale has no pack data but two purchase counters, and both are held to rules: a record without
// buy2 or with a negative buy is refused.
constexpr char kSale[] = R"({"id": 3, "sequence": 1, "endTime": 1768867200, "buy": 0, "buy2": 1})";

// One row for each message type that the fixture registers, so a new message needs both. The types
// of flags differ between records: isTutorial is a boolean and refuses 1, while subscribe is a
// number and refuses true.
const Message kMessages[] = {
    {"SCRushHour", "data", R"({"id": 1, "state": 2, "round": 1, "point": 54,
        "botData": [{"code": 7, "name": "Ava", "avatar": 3, "timeOneRound": 155, "botType": 1}], "topRank": [7]})"},
    {"SCDailyRanking", "data", R"({"id": 1, "state": 1, "winStreak": 2,
        "botData": [{"code": 7, "name": "Ava", "avatar": 3, "timeOneRound": 155}], "topRank": []})"},
    {"SCWeeklyRanking", "data", R"({"id": 1, "state": 1,
        "botData": [{"code": 7, "name": "Ava", "avatar": 3, "timeOneRound": 155}], "topRank": []})"},
    {"SCBusRace", "busRaceData", R"({"id": 1, "state": 1, "round": 4,
        "botData": [{"code": 7, "round": 2, "name": "Ava", "avatar": 3, "timeOneRound": 200}], "topRank": []})"},
    {"SCLastJump", "lastJumpData", R"({"id": 1, "level": 3, "numOpponentLess": 40, "numCanPlay": 2, "subscribe": 1})"},
    {"SCPinataParty", "dataServer", R"({"id": 1, "state": 1, "point": 7, "level": 2, "indexClaimed": 1})"},
    {"SCRescueBus", "dataServer", R"({"id": 1, "tutorial": 1, "point": 4, "claimed": [0, 1]})"},
    {"SCTripWallet", "data", R"({"id": 1, "firstTime": 0, "score": 1200, "productId": "inapp_4_usd"})"},
    {"SCLuckyWheel", "dataServer", R"({"id": 1, "free": 2, "ads": 3, "cacheWin": 4, "isTutorial": true})"},
    {"SCSuperVIP", "dataServer", R"({"sequence": 4, "winStreak": 5, "lastWinStreak": 4, "onOffPopupInGame": 0})"},
    {"SCSuperVipPack", "data", R"({"id": 1, "buyCount": [1, 0, 0]})"},
    {"SCCompanion", "data", R"({"countBuy": 1, "lose": [300, 2], "active": {"Full3Slot": 3, "FreeRevive": 1}})"},
    {"SCPlayerLocalLeaderboard", "playerLocalLeaderboard", R"([{"code": 7, "rank": 1, "avatar": 3, "name": "Mia"}])"},
    {"SCPlayerLeaderboard", "playerWorldLeaderboard", R"([{"code": 7, "rank": 1, "avatar": 3, "name": "Mia"}])"},
    {"SCChristmasSalePack", "data", kSale},
    {"SCHalloween", "data", kSale},
    {"SCEconomyClass", "data", kPack},
    {"SCReclinerClass", "data", kPack},
    {"SCSleeperClass", "data", kPack},
    {"SCDeluxeClass", "data", kPack},
    {"SCVipClass", "data", kPack},
    {"SCPresidentClass", "data", kPack},
    {"SCStarterPack", "data", kPack},
    {"SCRevival", "data", kPack},
    {"SCRevival2", "data", kPack},
    {"SCRevival3", "data", kPack},
    {"SCBoosterPack1", "data", kPack},
    {"SCBoosterPack2", "data", kPack},
    {"SCWomenDay", "data", kPack},
    {"SCWomenDayBonus", "data", kPack},
    {"SCLunar", "data", kPack},
    {"SCLunarBonus", "data", kPack},
    {"SCNewYear", "data", kPack},
};

class RecordRulesAtTheDoor : public PlayerTest {
protected:
    // Installs the game's rules in the manager and registers every message of the table, so Read()
    // can find the type and check the record as it would for a message from the server.
    RecordRulesAtTheDoor() {
        VClientManager& messages = VClientManager::Instance();
        messages.SetRecordRules(GameRecordRules());
        messages.Register<SCRushHour, SCDailyRanking, SCWeeklyRanking, SCBusRace, SCLastJump, SCPinataParty,
                          SCRescueBus, SCTripWallet, SCLuckyWheel, SCSuperVIP, SCSuperVipPack, SCCompanion>();
        messages.Register<SCPlayerLocalLeaderboard, SCPlayerLeaderboard, SCChristmasSalePack, SCHalloween>();
        messages.Register<SCEconomyClass, SCReclinerClass, SCSleeperClass, SCDeluxeClass, SCVipClass, SCPresidentClass,
                          SCStarterPack, SCRevival, SCRevival2, SCRevival3, SCBoosterPack1, SCBoosterPack2, SCWomenDay,
                          SCWomenDayBonus, SCLunar, SCLunarBonus, SCNewYear>();
    }

    // Compares text through string_view, as comparing the char pointers would compare addresses.
    // The result is dereferenced unchecked, so the event must be in the table.
    static const Message& Named(std::string_view event) {
        return *std::ranges::find(kMessages, event, [](const Message& m) { return std::string_view(m.event); });
    }

    /// Whether the message passes the door with its record as given.
    static bool Passes(const Message& message, Json record) {
        // The payload holds nothing but the record, so a refusal can only come from the record or
        // from its absence.
        Json payload = Json::Object();
        payload[message.member] = std::move(record);
        try {
            // Reading runs the rules and throws JsonError on a breach. Only that exception counts
            // as a refusal, and anything else escapes and fails the test.
            VClientManager::Instance().Read(message.event, payload);
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
};

/// The record's member as given (JSON text), or taken out where the text is empty. An empty member stands for the
/// whole record.
Json Changed(const Message& message, std::string_view member, const std::string& value) {
    // The leaderboards use this, since their record is a list without named members to replace.
    if (member.empty()) return Json::Parse(value);
    // Starting from the good record leaves the changed member as the only reason for a refusal.
    // With SCRushHour, state and 5, the result is the good record with state 5 in place of 2.
    Json record = Json::Parse(message.good);
    if (value.empty())
        record.Erase(member);
    else
        record[member] = Json::Parse(value);
    return record;
}

// A JSON string with its quotes, 65 characters long inside them. It serves as a player's name and
// as the trip wallet's product id, and is refused in both places.
const std::string kName65 = '"' + std::string(65, 'x') + '"';

// Turns the numbers into JSON text, the form in which the tables below hold their values.
std::string Dump(const std::vector<int>& items) { return ToJsonValue(items).Dump(); }

/// A pack's rows of rewards of one gold each.
std::string Rows(int count) {
    // Rows(2) gives a list of two gold rewards, and Rows(0) an empty list. With amounts of 1, a
    // long list can be refused only for its length, not for its sum.
    std::string rows = "[";
    for (int i = 0; i < count; ++i) rows += std::string(i ? ", " : "") + R"({"name": "Gold", "amount": 1})";
    return rows + "]";
}
// The longer text for pack fields: product id, reward name and reward data are each refused at 257
// characters.
const std::string kText257 = '"' + std::string(257, 'x') + '"';

// The ground for the refusals below: if a good record failed here, a changed copy of it would be
// refused whatever the change, and those tests would prove nothing.
TEST_F(RecordRulesAtTheDoor, EveryKindsGoodRecordPasses) {
    for (const Message& message : kMessages) EXPECT_TRUE(Passes(message, Json::Parse(message.good))) << message.event;
}

// An object without members must not be taken as a record of default values. The leaderboards are
// passed over, as their good record is a list.
TEST_F(RecordRulesAtTheDoor, ARecordOfNoFieldsOrOfNullIsRefusedForEveryKind) {
    for (const Message& message : kMessages) {
        if (Json::Parse(message.good).IsObject()) EXPECT_FALSE(Passes(message, Json::Object())) << message.event;
        // Read as a blank record, it would wipe what the player has. The super VIP's message may carry none.
        if (Json::Parse(message.good).IsObject() && message.event != std::string_view("SCSuperVIP"))
            EXPECT_FALSE(Passes(message, Json())) << message.event << " null";
    }
}

// The rows cover a wrong JSON type, such as a round given as text, a number out of range, such as
// level 8 in the last jump, text or lists that are too long, unknown names and missing members.
TEST_F(RecordRulesAtTheDoor, AHostileServersRecordIsRefusedForEveryKindOfEventAndSale) {
    // The two lists differ only in timeOneRound. Each takes the time from its event's good record,
    // 155 or 200, so the name is left as the only fault.
    const std::string bot65 = R"([{"code": 7, "name": )" + kName65 + R"(, "timeOneRound": 155}])";
    const std::string racer65 = R"([{"code": 7, "name": )" + kName65 + R"(, "timeOneRound": 200}])";
    const struct {
        const char* event;
        const char* member;
        std::string value;  // JSON text; empty takes the member out
    } hostile[] = {
        {"SCRushHour", "state", "5"},
        {"SCRushHour", "round", R"("1")"},
        {"SCRushHour", "botData", bot65},
        {"SCDailyRanking", "point", "-1"},
        {"SCDailyRanking", "botData", R"([{"code": 7, "avatar": 12, "timeOneRound": 155}])"},
        {"SCDailyRanking", "botData", bot65},
        {"SCWeeklyRanking", "id", R"("1")"},
        {"SCWeeklyRanking", "botData", bot65},
        {"SCBusRace", "state", "3"},
        {"SCBusRace", "round", "11"},
        {"SCBusRace", "botData", R"([{"code": 7, "timeOneRound": 0}])"},
        {"SCBusRace", "botData", racer65},
        {"SCLastJump", "level", "8"},
        {"SCLastJump", "numCanPlay", "4"},
        {"SCLastJump", "subscribe", "true"},
        {"SCPinataParty", "state", "3"},
        {"SCPinataParty", "point", R"("7")"},
        {"SCRescueBus", "tutorial", "2"},
        {"SCRescueBus", "claimed", "[-1]"},
        {"SCTripWallet", "score", "-5"},
        {"SCTripWallet", "firstTime", "2"},
        {"SCTripWallet", "productId", kName65},
        {"SCLuckyWheel", "free", "-1"},
        {"SCLuckyWheel", "isTutorial", "1"},
        {"SCSuperVIP", "onOffPopupInGame", "2"},
        {"SCSuperVIP", "winStreak", R"("5")"},
        {"SCSuperVipPack", "buyCount", "[2, 0, 0]"},
        {"SCCompanion", "countBuy", "4"},
        {"SCCompanion", "active", R"({"Forever": 1})"},
        {"SCPlayerLocalLeaderboard", "", R"([{"code": 7, "avatar": 12}])"},
        {"SCPlayerLeaderboard", "", R"([{"code": 7, "name": )" + kName65 + "}]"},
        {"SCPlayerLeaderboard", "", R"({"code": 7})"},
        {"SCChristmasSalePack", "buy2", ""},
        {"SCHalloween", "buy", "-1"},
        {"SCHalloween", "buy2", R"("1")"},
        // Past what the next save can raise, or an end that never comes.
        {"SCRushHour", "sequence", "2147483647"},
        {"SCSuperVIP", "sequence", "1000000001"},
        {"SCCompanion", "sequence", "2147483647"},
        {"SCBusRace", "endTime", "9223372036854775807"},
        {"SCBusRace", "id", "-2"},
        {"SCLuckyWheel", "endTime", "13569465601"},
        {"SCRescueBus", "claimed", Dump(std::vector(101, 0))},
        {"SCChristmasSalePack", "buy", "10001"},
        {"SCHalloween", "buy2", "2147483647"},
    };
    // Each row is applied alone to a fresh copy of the good record, so one row's change cannot
    // hide another's.
    for (const auto& c : hostile) {
        const Message& message = Named(c.event);
        // The message names event, member and value, because all rows fail at this same line.
        EXPECT_FALSE(Passes(message, Changed(message, c.member, c.value)))
            << c.event << " " << c.member << " = " << c.value;
    }
}

// Every pack record has the same shape, so a single list of faults is tried on each pack message.
// A pack registered without the common rules would show up by its event name.
TEST_F(RecordRulesAtTheDoor, AHostileServersPackIsRefusedForEveryPack) {
    // A row for primaryPackData replaces the whole member, so it repeats a valid productId unless
    // the id itself is the fault. Three rewards of 1000000000 gold add up to 3000000000, above the
    // int maximum of 2147483647, though each alone fits.
    const struct {
        const char* member;
        std::string value;
    } hostile[] = {
        {"primaryPackData", ""},
        {"buy", "-1"},
        {"buy", R"("1")"},
        {"primaryPackData", R"({"productId": )" + kText257 + "}"},
        {"primaryPackData", R"({"productId": "inapp_5_usd", "levelUnlock": 2000000})"},
        {"primaryPackData", R"({"productId": "inapp_5_usd", "rewards": [{"name": "Gold", "amount": 1000000001}]})"},
        {"primaryPackData", R"({"productId": "inapp_5_usd", "rewards": [{"name": )" + kText257 + "}]}"},
        {"primaryPackData", R"({"productId": "inapp_5_usd", "rewards": [{"name": "Sort", "data": )" + kText257 + "}]}"},
        {"buy", "2147483647"},
        {"sequence", "2147483647"},
        {"endTime", "9223372036854775807"},
        {"primaryPackData", R"({"productId": "inapp_5_usd", "limitedBuy": 10001})"},
        // Rows within the old rule each, whose sum in a banner would run past an int.
        {"primaryPackData", R"({"productId": "inapp_5_usd", "rewards": [{"name": "Gold", "amount": 1000000000},
            {"name": "Gold", "amount": 1000000000}, {"name": "Gold", "amount": 1000000000}]})"},
        {"primaryPackData", R"({"productId": "inapp_5_usd", "rewards": )" + Rows(101) + "}"},
    };
    for (const Message& message : kMessages) {
        // Compares pointers, not text: pack rows all point to the one kPack array. Rows of other
        // kinds are passed over, as they have no primaryPackData to break.
        if (message.good != kPack) continue;
        for (const auto& c : hostile)
            EXPECT_FALSE(Passes(message, Changed(message, c.member, c.value)))
                << message.event << " " << c.member << " = " << c.value;
    }
}

}  // namespace
}  // namespace lanehop
