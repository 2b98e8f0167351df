/*
 * Runs a real back end and talks to it through a wire client, as the game would. The tests log in,
 * send records and log in again to see what the server kept, or ask it directly for a stored
 * record. Server time is the fixture's own clock, which moves only when a test adds to it, and
 * options take effect at Restart. The later part holds a good record of each kind and a long table
 * of single changes that must each be refused, logged and leave the stored data alone.
 */
#include <limits>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/backend_test.h"
#include "backend/game/record_kinds.h"
#include "backend/game/record_rules.h"
#include "backend/log_limit.h"
#include "engine/io/paths.h"

namespace lanehop::backend {
namespace {

using testing::ElementsAre;

// Holds one current connection and the helpers that build messages. Say gives back the answers as
// an object whose keys are the event names, so a test asks whether an answer came with contains
// and reads it by name.
class GameServerTest : public BackendTest {
protected:
    /// On a new connection.
    Json LogIn(const std::string& device = "phone") {
        // The new client takes the place of the old one, so logging in again also stands for the
        // game reconnecting. The session name is derived from the device, which is why the UDP
        // test can use "session-phone". The answers to the session message itself are not
        // returned.
        client.emplace(ports.game).Say("v_cs_init_session", {{"sessionId", "session-" + device}});
        return client->Say("cs_login", {{"device_id", device}});
    }

    /// A player record as the game sends it, with fields that the server sets itself.
    static Json PlayerRecord(int gold) {
        // The level is always 4 here; tests that need another level overwrite it. The day of
        // creation and the last time offline are deliberately 1, so a test can see that the server
        // puts its own values there.
        return {{"currentLevel", 4},
                {"boosterFreeUsageTimeByName", {{"SortBooster", 2}}},
                {"gold", gold},
                {"dayCreateAccount", 1},
                {"lastTimeOffline", 1}};
    }

    Json SaveGold(int sequence, int gold) {
        // The sequence travels beside the record and not inside it. It has to exceed the one held
        // for the device, or the server keeps what it has.
        return client->Say("cs_update_level_data", {{"sequence", sequence}, {"levelData", PlayerRecord(gold)}});
    }

    /// The update, or null.
    Json CheckLevels(int version, int files, const std::string& abSet = {}, const Json& checksum = "") {
        // Indexing a JSON object with a key it lacks yields null, and that is how a test
        // recognizes that the client's levels are up to date.
        return client->Say("cs_check_all_levels", {{"last_version", version},
                                                   {"original_version", 324},
                                                   {"max_level_get_from_server", files},
                                                   {"md5_text_levels", checksum},
                                                   {"ab_levels_value", abSet}})["sc_update_all_levels"];
    }

    // Takes its own copy because the indexing operator may insert a null for an absent key, which
    // a constant object does not allow.
    static Json ClientData(Json answers) { return answers["sc_update_all_data"]["clientData"]; }

    /// A pack's record as the game sends it after a purchase: its definition, with the count.
    static Json PackUpdate(int sequence, int buy) {
        // The day, the limit and the empty rewards differ from the definitions the game ships, so
        // a test can tell whether the server goes by its own definition or by what the record
        // claims.
        return {{"eventData",
                 {{"sequence", sequence},
                  {"id", 31},
                  {"day", 0},
                  {"endTime", 0},
                  {"packVersion", 1},
                  {"buy", buy},
                  {"primaryPackData", {{"productId", "inapp_2_usd"}, {"limitedBuy", 1}, {"rewards", Json::array()}}}}}};
    }

    static std::vector<std::string> Events(const Json& answers) {
        std::vector<std::string> events;
        // The names come out in the order the answers were received, which the test of the
        // response order depends on.
        for (const auto& answer : answers.items()) events.push_back(answer.key());
        return events;
    }

    /// The purchases of the Economy class that the server holds for the phone.
    int LoadedBuy() const { return Json::parse(server->Record("phone", "economyClass").value())["buy"]; }

    // Empty until a test logs in or makes a connection itself, so LogIn or emplace must come
    // before any use of it.
    std::optional<WireClient> client;
};

TEST_F(GameServerTest, OnlyANewDeviceGetsANewAccountAndEachKeepsItsOwnCode) {
    const Json first = LogIn();
    EXPECT_THAT(Events(first), ElementsAre("sc_login", "sc_new_account", "sc_update_all_data"));
    const Json code = ClientData(first)["userInfo"]["code"];
    EXPECT_GT(code, 0);
    // The phone's 50 gold is saved before the tablet logs in, so the tablet's blank record with
    // gold 0 and sequence 0 shows that devices do not share progress.
    SaveGold(1, 50);

    Json other = ClientData(LogIn("tablet"));
    EXPECT_NE(other["userInfo"]["code"], code);
    EXPECT_EQ(other["sequence"], 0);
    EXPECT_EQ(other["levelData"], (Json{{"currentLevel", 1},
                                        {"gold", 0},
                                        {"boosterFreeUsageTimeByName", Json::object()},
                                        {"dayCreateAccount", kStartMilliseconds / 86'400'000},
                                        {"lastTimeOffline", 0}}));

    // The second login of the phone has no sc_new_account among its answers, and its code is the
    // one handed out the first time.
    const Json again = LogIn();
    EXPECT_THAT(Events(again), ElementsAre("sc_login", "sc_update_all_data"));
    EXPECT_EQ(ClientData(again)["userInfo"]["code"], code);
    EXPECT_THAT(server->Devices(), ElementsAre("phone", "tablet"));
}

TEST_F(GameServerTest, RecordsAreNotEchoedAndReturnAfterARestartWithTheServersOwnFields) {
    const Json code = ClientData(LogIn())["userInfo"]["code"];
    // Daily rewards, the adventure and the level data count in one shared sequence, here 1, 2 and
    // 3, while the other records carry a sequence of their own. The user code 5 is a false one,
    // which the server must not take over.
    const std::pair<std::string, Json> updates[] = {
        {"CSUpdateUserInfo", {{"userInfo", {{"code", 5}, {"displayName", "Ann"}}}}},
        {"cs_update_daily_reward_data",
         {{"sequence", 1}, {"dailyRewardData", {{"id", 0}, {"lastLoginDay", 20'458}, {"currentProgress", 2}}}}},
        {"cs_update_adventure_data",
         {{"sequence", 2}, {"adventureData", {{"id", 0}, {"endTime", 1767614400}, {"level", 3}}}}},
        {"CSUpdateLiveData", {{"data", {{"sequence", 40}, {"lives", 4}}}}},
        {"CSTrackingLevelUpdate", {{"levelTrackingData", {{"sequence", 9}}}}},
        {"CSSuperVIPUpdate", {{"data", {{"sequence", 6}, {"winStreak", 10}}}}},
        {"CSSuperVipDataUpdate", {{"eventData", {{"sequence", 2}, {"buyCount", {1, 0, 0}}}}}},
    };
    for (const auto& [event, message] : updates) EXPECT_EQ(client->Say(event, message), Json::object()) << event;
    EXPECT_EQ(SaveGold(3, 70), Json::object());

    // Two days pass before the restart, so the day the account was made can no longer be mistaken
    // for the current day.
    now += 2 * 86'400'000;
    // The restart cuts the connection at this second, which becomes the last time offline. The
    // login comes 60 seconds later, and so the last login is expected at left + 60.
    const std::int64_t left = now / 1000;
    Restart();
    now += 60'000;
    Json answers = LogIn(), data = ClientData(answers);
    EXPECT_EQ(data["sequence"], 3);
    // The game sent 1 for both stamped fields; the server replaces them with the day of the first
    // login and the second of the disconnect, and returns the rest unchanged.
    Json stamped = PlayerRecord(70);
    stamped.update({{"dayCreateAccount", kStartMilliseconds / 86'400'000}, {"lastTimeOffline", left}});
    EXPECT_EQ(data["levelData"], stamped);
    EXPECT_EQ(data["userInfo"], (Json{{"code", code}, {"displayName", "Ann"}, {"lastTimeLogin", left + 60}}));
    EXPECT_EQ(data["dailyRewardData"]["currentProgress"], 2);
    // The record goes in as adventureData and comes back under another name, vehicleAdventureData.
    EXPECT_EQ(data["vehicleAdventureData"]["level"], 3);
    EXPECT_EQ(answers["SCLive"]["data"]["lives"], 4);
    EXPECT_EQ(answers["SCTrackingLevel"]["levelTrackingData"]["sequence"], 9);
    EXPECT_EQ(answers["SCSuperVIP"]["dataServer"]["winStreak"], 10);
    EXPECT_EQ(answers["SCSuperVipPack"]["data"]["buyCount"], Json::array({1, 0, 0}));
    EXPECT_EQ(complaints, 0);
}

TEST_F(GameServerTest, TheSuperVipPackIsPutOnOfferOnRequestAndThenKeptAsThePlayerLeftIt) {
    LogIn();
    // The pack is first offered with three counts of 0 and a positive id. The update that follows
    // repeats that id, and asking again must then return the held record and not a fresh offer.
    // The final login shows that the same record is also sent without being asked for.
    const Json offered = client->Say("CSRequireSuperVIPPack", Json::object())["SCSuperVipPack"]["data"];
    EXPECT_EQ(offered["buyCount"], Json::array({0, 0, 0}));
    EXPECT_GT(offered["id"], 0);
    client->Say("CSSuperVipDataUpdate",
                {{"eventData", {{"sequence", 3}, {"id", offered["id"]}, {"buyCount", {0, 1, 0}}}}});
    EXPECT_EQ(client->Say("CSRequireSuperVIPPack", Json::object())["SCSuperVipPack"]["data"]["buyCount"],
              Json::array({0, 1, 0}));
    EXPECT_EQ(LogIn()["SCSuperVipPack"]["data"]["sequence"], 3);
}

TEST_F(GameServerTest, RushHourStartsAtItsLevelsKeepsItsRunAndStartsANewOneOnceEnded) {
    const Json code = ClientData(LogIn())["userInfo"]["code"];
    EXPECT_FALSE(LogIn().contains("SCRushHour")) << "no record before its levels";
    // Reports the given level and returns the answers. The level doubles as the sequence, so calls
    // with rising levels are always newer than the record held.
    const auto reach = [&](int level) {
        Json progress = PlayerRecord(0);
        progress["currentLevel"] = level;
        return client->Say("cs_update_level_data", {{"sequence", level}, {"levelData", progress}});
    };
    EXPECT_FALSE(reach(30).contains("SCRushHour"));
    // Level 36 starts the run and 37 sends the same record once more, but neither 30 nor 38 brings
    // an answer: progress alone pushes it at certain levels only, while a login or a direct
    // question also returns it.
    const Json fresh = reach(36)["SCRushHour"]["data"];
    EXPECT_EQ(fresh, (Json{{"sequence", 0},
                           {"id", 1},
                           {"code", code},
                           {"day", fresh["day"]},
                           {"endTime", 0},
                           {"state", 0},
                           {"timeStartEventState", 0},
                           {"round", 0},
                           {"point", 0},
                           {"botData", Json::array()},
                           {"topRank", Json::array()}}));
    EXPECT_EQ(reach(37)["SCRushHour"]["data"], fresh) << "pushed again, unchanged, where it shows";
    EXPECT_FALSE(reach(38).contains("SCRushHour"));

    Json raced = fresh;
    raced.update({{"sequence", 5}, {"state", 2}, {"point", 90}});
    client->Say("CSRushHourUpdate", {{"eventData", raced}});
    // Two updates that must both be ignored: one has a higher sequence, 9, but belongs to run 7,
    // and the other is of the right run with sequence 4, below the 5 held. Had either been taken,
    // the points would read 1 or 2 and not 90.
    Json otherRun = raced, older = raced;
    otherRun.update({{"id", 7}, {"sequence", 9}, {"point", 1}});
    older.update({{"sequence", 4}, {"point", 2}});
    client->Say("CSRushHourUpdate", {{"eventData", otherRun}});
    client->Say("CSRushHourUpdate", {{"eventData", older}});
    EXPECT_EQ(LogIn()["SCRushHour"]["data"]["point"], 90);
    EXPECT_EQ(client->Say("CSRushHourRequire", Json::object())["SCRushHour"]["data"]["point"], 90);

    // State 4 ends the run, so the next login replaces it with a new one that has the next id and
    // state 0.
    raced.update({{"sequence", 6}, {"state", 4}});
    client->Say("CSRushHourUpdate", {{"eventData", raced}});
    const Json next = LogIn()["SCRushHour"]["data"];
    EXPECT_EQ(next["id"], 2);
    EXPECT_EQ(next["state"], 0);
}

TEST_F(GameServerTest, TheRankingsAreHandedOutFromLevelTwentyFreshOnceAndKeptAsTheGameSendsThem) {
    const Json code = ClientData(LogIn())["userInfo"]["code"];
    // The 19 here is only the sequence; the record itself still says level 4, so no ranking is
    // due.
    EXPECT_FALSE(client->Say("cs_update_level_data", {{"sequence", 19}, {"levelData", PlayerRecord(0)}})
                     .contains("SCDailyRanking"));
    // At level 20 one answer carries both rankings. They are fresh records with id 1, and only the
    // daily one has a win streak.
    Json progress = PlayerRecord(0);
    progress["currentLevel"] = 20;
    const Json reached = client->Say("cs_update_level_data", {{"sequence", 20}, {"levelData", progress}});
    const Json daily = reached["SCDailyRanking"]["data"], weekly = reached["SCWeeklyRanking"]["data"];
    EXPECT_EQ(daily, (Json{{"sequence", 0},
                           {"id", 1},
                           {"code", code},
                           {"day", daily["day"]},
                           {"endTime", 0},
                           {"state", 0},
                           {"round", 0},
                           {"point", 0},
                           {"botData", Json::array()},
                           {"topRank", Json::array()},
                           {"timeStart", 0},
                           {"winStreak", 0}}));
    EXPECT_FALSE(weekly.contains("winStreak"));
    EXPECT_EQ(weekly["timeStart"], 0);

    Json raced = daily;
    raced.update({{"sequence", 5}, {"state", 2}, {"point", 90}, {"timeStart", 1}});
    client->Say("CSDailyRankingUpdate", {{"eventData", raced}});
    // Sequence 4 comes after 5 and must lose, so the 90 points stay.
    Json older = raced;
    older.update({{"sequence", 4}, {"point", 2}});
    client->Say("CSDailyRankingUpdate", {{"eventData", older}});
    EXPECT_EQ(LogIn()["SCDailyRanking"]["data"]["point"], 90);
    // Going back to state 0 with a higher sequence is an ordinary update here. Unlike in the rush
    // hour, the id stays 1, so the same record serves race after race.
    raced.update({{"sequence", 6}, {"state", 0}});
    client->Say("CSDailyRankingUpdate", {{"eventData", raced}});
    const Json asked = client->Say("CSDailyRankingRequire", Json::object())["SCDailyRanking"]["data"];
    EXPECT_EQ(asked["id"], 1) << "a ranking's record lasts from race to race";
    EXPECT_EQ(asked["sequence"], 6);
    EXPECT_TRUE(client->Say("CSWeeklyRankingRequire", Json::object()).contains("SCWeeklyRanking"));
}

TEST_F(GameServerTest, ThePlayerLeaderboardsRankEveryoneByLevelWithTheAskersOwnRow) {
    options.leaderboardFile = TempDir() / "players.json";
    std::string players = R"({"players": [)";
    // Eighty rows with codes 900 to 979 and levels falling from 200 to 121, all of them above the
    // asker's level 4.
    for (int i = 0; i < 80; ++i)
        players += fmt::format(R"({}{{"code": {}, "level": {}, "avatar": 1, "name": "Filler {}"}})", i ? "," : "",
                               900 + i, 200 - i, i);
    // The extra row has a text for its code and no level. It takes no place in the ranking: the
    // asker comes last at 81, just after the eighty good rows.
    Put(options.leaderboardFile, players + R"(, {"code": "x"}]})");
    Restart();
    const Json code = ClientData(LogIn())["userInfo"]["code"];
    SaveGold(3, 0);  // at level 4, last of all

    const Json world =
        client->Say("CSPlayerLeaderboard", {{"local", 0}})["SCPlayerLeaderboard"]["playerWorldLeaderboard"];
    // The asker is not among the first fifty, so the row with rank 81 is added at the end as the
    // 51st.
    ASSERT_EQ(world.size(), 51u) << "the top fifty and the asker's own";
    EXPECT_EQ(world[0], (Json{{"code", 900}, {"rank", 1}, {"level", 200}, {"avatar", 1}, {"name", "Filler 0"}}));
    EXPECT_EQ(world.back()["code"], code);
    EXPECT_EQ(world.back()["rank"], 81);
    EXPECT_EQ(world.back()["level"], 4);

    const Json local =
        client->Say("CSPlayerLeaderboard", {{"local", 1}})["SCPlayerLocalLeaderboard"]["playerLocalLeaderboard"];
    // The local list has fifty rows around the asker. With nobody below rank 81, the window is
    // pushed up and covers ranks 32 to 81.
    ASSERT_EQ(local.size(), 50u);
    EXPECT_EQ(local.back()["code"], code) << "the fifty around the asker, who is last";
    EXPECT_EQ(local[0]["rank"], 32);
}

TEST_F(GameServerTest, TheBusRaceStartsAtLevel16ForThreeDaysAndANewRunFollowsItsEnd) {
    const Json code = ClientData(LogIn())["userInfo"]["code"];
    const auto reach = [&](int level) {
        Json progress = PlayerRecord(0);
        progress["currentLevel"] = level;
        return client->Say("cs_update_level_data", {{"sequence", level}, {"levelData", progress}});
    };
    EXPECT_FALSE(reach(15).contains("SCBusRace"));
    // The clock stands still between calls, so the second read here is exactly the one the server
    // uses for the run it starts next.
    const std::int64_t start = now / 1000;
    const Json fresh = reach(16)["SCBusRace"]["busRaceData"];
    EXPECT_EQ(fresh, (Json{{"sequence", 0},
                           {"id", 1},
                           {"code", code},
                           {"day", start / 86'400},
                           {"endTime", start + 3 * 86'400},
                           {"state", 0},
                           {"timeStartEventState", 0},
                           {"round", 0},
                           {"botData", Json::array()},
                           {"topRank", Json::array()}}));
    // One level further nothing is pushed, as the run already exists.
    EXPECT_FALSE(reach(17).contains("SCBusRace"));

    Json raced = fresh;
    raced.update({{"sequence", 5}, {"state", 2}, {"round", 3}});
    client->Say("CSBusRaceUpdate", {{"eventData", raced}});
    // Run 7 is not the one the server started, so this update is ignored despite its higher
    // sequence, and round 3 remains.
    Json otherRun = raced;
    otherRun.update({{"id", 7}, {"sequence", 9}, {"round", 1}});
    client->Say("CSBusRaceUpdate", {{"eventData", otherRun}});
    EXPECT_EQ(LogIn()["SCBusRace"]["busRaceData"]["round"], 3);

    // One second past the end of the three days. The new run starts now, at start + 3 days + 1,
    // and lasts three days in its turn, which gives the end of start + 6 days + 1 second.
    now += (3 * 86'400 + 1) * 1000;
    const Json next = LogIn()["SCBusRace"]["busRaceData"];
    EXPECT_EQ(next["id"], 2);
    EXPECT_EQ(next["round"], 0);
    EXPECT_EQ(next["endTime"], start + 6 * 86'400 + 1);
}

TEST_F(GameServerTest, TheLastJumpOpensAt26IsHandedOverAfterEveryLoginAndAnsweredWhenAskedForADayAtATime) {
    const Json code = ClientData(LogIn())["userInfo"]["code"];
    const auto reach = [&](int level) {
        Json progress = PlayerRecord(0);
        progress["currentLevel"] = level;
        return client->Say("cs_update_level_data", {{"sequence", level}, {"levelData", progress}});
    };
    EXPECT_FALSE(reach(25).contains("SCLastJump"));
    EXPECT_FALSE(LogIn().contains("SCLastJump")) << "not below its level";
    // Whole days since the epoch plus one, times 86,400, gives the next midnight in UTC. A run
    // ends there however late in the day it was started.
    const std::int64_t start = now / 1000, tomorrow = (start / 86'400 + 1) * 86'400;
    const Json fresh = reach(26)["SCLastJump"]["lastJumpData"];
    EXPECT_EQ(fresh, (Json{{"sequence", 0},
                           {"id", 1},
                           {"code", code},
                           {"day", start / 86'400},
                           {"endTime", tomorrow},
                           {"level", 0},
                           {"endState", 0},
                           {"numOpponentLess", 99},
                           {"numCanPlay", 3},
                           {"inEventState", 0},
                           {"subscribe", 0}}));

    // The climb as the game sends it comes back after a login and as the answer to its question; an ended day too.
    Json climbed = fresh;
    // A record that has been played on is compared as a whole, so a server that refreshed or
    // dropped a single field would fail here.
    climbed.update({{"sequence", 4}, {"level", 7}, {"endState", 1}, {"numOpponentLess", 8}});
    client->Say("CSLastJumpUpdate", {{"eventData", climbed}});
    EXPECT_EQ(LogIn()["SCLastJump"]["lastJumpData"], climbed);
    EXPECT_EQ(client->Say("CSLastJump", Json::object())["SCLastJump"]["lastJumpData"], climbed);

    // The next day has a new run, with its three climbs.
    now = tomorrow * 1000 + 5'000;
    // Five seconds into the next day the login brings run 2, although the update of the day before
    // had ended its climb; the end moves on by exactly one day.
    const Json next = LogIn()["SCLastJump"]["lastJumpData"];
    EXPECT_EQ(next["id"], 2);
    EXPECT_EQ(next["numCanPlay"], 3);
    EXPECT_EQ(next["endTime"], tomorrow + 86'400);

    // A player whose progress the server holds below 26 gets nothing of it after a login, even with a record held.
    Json back = PlayerRecord(0);
    back["currentLevel"] = 20;
    // The level falls from 26 to 20 but the sequence rises to 100, so the server accepts the step
    // back. The event is then withheld on account of the level it now holds.
    client->Say("cs_update_level_data", {{"sequence", 100}, {"levelData", back}});
    EXPECT_FALSE(LogIn().contains("SCLastJump"));
}

TEST_F(GameServerTest, TheProgressEventsComeAfterEveryLoginFromTheirLevelsAndAWaitingChestKeepsItsRun) {
    LogIn();
    const auto reach = [&](int level) {
        Json progress = PlayerRecord(0);
        progress["currentLevel"] = level;
        // This version returns nothing, because the two events are looked for in the answers of
        // the login that follows.
        client->Say("cs_update_level_data", {{"sequence", level}, {"levelData", progress}});
    };
    reach(20);
    Json answers = LogIn();
    EXPECT_FALSE(answers.contains("SCRescueBus"));
    EXPECT_FALSE(answers.contains("SCPinataParty"));
    reach(36);
    // Level 36 has been reported by now, and both events come with this login. At 20 there was
    // neither.
    answers = LogIn();
    const std::int64_t start = now / 1000;
    const Json pinata = answers["SCPinataParty"]["dataServer"], bus = answers["SCRescueBus"]["dataServer"];
    EXPECT_EQ(pinata["id"], 1);
    EXPECT_EQ(pinata["state"], 1);
    EXPECT_EQ(pinata["endTime"], start + 3 * 86'400);
    EXPECT_EQ(bus["claimed"], Json::array());
    EXPECT_EQ(LogIn()["SCPinataParty"]["dataServer"]["id"], 1) << "the same run after the next login";

    // A broken pinata whose chest waits keeps its run past the end, until it is claimed.
    Json broken = pinata;
    // Level 2 with index 1 claimed leaves one chest open. The run outlives its end for the sake of
    // that chest, so the login past the three days still shows run 1.
    broken.update({{"sequence", 4}, {"level", 2}, {"indexClaimed", 1}});
    client->Say("CSPinataPartyUpdate", {{"eventData", broken}});
    now += (3 * 86'400 + 1) * 1000;
    answers = LogIn();
    EXPECT_EQ(answers["SCPinataParty"]["dataServer"]["indexClaimed"], 1);
    EXPECT_EQ(answers["SCRescueBus"]["dataServer"]["id"], 1) << "its end is for the device to settle";
    // Now index 2 is claimed and the state is 2, so nothing is left waiting. The next login can
    // start run 2, with its level back at 0.
    broken.update({{"sequence", 6}, {"indexClaimed", 2}, {"state", 2}});
    client->Say("CSPinataPartyUpdate", {{"eventData", broken}});
    Json finished = bus;
    // The rescue bus passed its end together with the pinata but kept id 1. It takes this finish
    // mark from the device, not the clock, for the server to start run 2.
    finished.update({{"sequence", 3}, {"finish", 1}});
    client->Say("CSRescueBusUpdate", {{"eventData", finished}});
    answers = LogIn();
    EXPECT_EQ(answers["SCPinataParty"]["dataServer"]["id"], 2);
    EXPECT_EQ(answers["SCPinataParty"]["dataServer"]["level"], 0);
    EXPECT_EQ(answers["SCRescueBus"]["dataServer"]["id"], 2);
}

TEST_F(GameServerTest, TheTripWalletComesAtLevel20AndAfterEveryLoginAndTheWheelComesBackOnlyWhenHeld) {
    const Json code = ClientData(LogIn())["userInfo"]["code"];
    const auto reach = [&](int level) {
        Json progress = PlayerRecord(0);
        progress["currentLevel"] = level;
        return client->Say("cs_update_level_data", {{"sequence", level}, {"levelData", progress}});
    };
    // Level 19 brings nothing, neither as an answer to the progress nor after a login; the wallet
    // starts at 20.
    EXPECT_FALSE(reach(19).contains("SCTripWallet"));
    EXPECT_FALSE(LogIn().contains("SCTripWallet"));
    const std::int64_t start = now / 1000;
    const Json fresh = reach(20)["SCTripWallet"]["data"];
    EXPECT_EQ(fresh, (Json{{"sequence", 0},
                           {"id", 1},
                           {"code", code},
                           {"day", start / 86'400},
                           {"endTime", start + 8'889'984'984},
                           {"state", 1},
                           {"firstTime", 0},
                           {"score", 0},
                           {"productId", "inapp_4_usd"},
                           {"timeResetWhenFull", 0}}));

    // What the player puts in is kept and handed back at each login; an update is never echoed.
    Json filled = fresh;
    // The update has no answer of its own, so only the next login shows that the score of 1800 was
    // kept.
    filled.update({{"sequence", 4}, {"score", 1800}});
    EXPECT_FALSE(client->Say("CSTripWalletUpdate", {{"eventData", filled}}).contains("SCTripWallet"));
    EXPECT_EQ(LogIn()["SCTripWallet"]["data"]["score"], 1800);

    // The wheel is made on the device: nothing comes until the server holds one.
    EXPECT_FALSE(LogIn().contains("SCLuckyWheel"));
    // The server makes no wheel itself. This one carries id 0, and once it has been sent a login
    // returns it as it was left.
    const Json wheel = {{"sequence", 3},
                        {"id", 0},
                        {"code", code},
                        {"day", start / 86'400},
                        {"endTime", (start / 86'400 + 1) * 86'400},
                        {"free", 1},
                        {"ads", 4},
                        {"cacheWin", 2},
                        {"countTime", 1},
                        {"isTutorial", true}};
    client->Say("CSLuckyWheelUpdate", {{"eventData", wheel}});
    EXPECT_EQ(LogIn()["SCLuckyWheel"]["dataServer"]["ads"], 4);
}

TEST_F(GameServerTest, TheBlankRecordsOfAWipedClientDoNotReplaceItsProgress) {
    LogIn();
    // Progress is at sequence 20 and the lives at 8. The blank records below come with sequence 1,
    // as from a client that starts counting again, and lose for that reason.
    SaveGold(20, 900);
    client->Say("CSUpdateLiveData", {{"data", {{"sequence", 8}, {"lives", 2}}}});
    client->Say("CSUpdateUserInfo", {{"userInfo", {{"code", 7}, {"vipPoint", 30}}}});

    SaveGold(1, 0);
    client->Say("CSUpdateLiveData", {{"data", {{"sequence", 1}, {"lives", 10}}}});
    // User info has no sequence to compare. A code of 0 marks the profile of a client that does
    // not know its account, and such a profile must not wipe the 30 points.
    client->Say("CSUpdateUserInfo", {{"userInfo", {{"code", 0}, {"vipPoint", 0}}}});

    Json answers = LogIn(), data = ClientData(answers);
    EXPECT_EQ(data["sequence"], 20);
    EXPECT_EQ(data["levelData"]["gold"], 900);
    EXPECT_EQ(data["userInfo"]["vipPoint"], 30);
    EXPECT_EQ(answers["SCLive"]["data"]["lives"], 2);
}

TEST_F(GameServerTest, TheCompanionStartsOnceAndComesBackAsThePlayerLeftIt) {
    LogIn();
    // The first question creates the record, with no losses and nothing active. When the same
    // question is asked after the update, it must return the stored record and not start over.
    const Json started = client->Say("CSCompanion", Json::object())["SCCompanion"]["data"];
    EXPECT_EQ(started["lose"], Json::array({0, 0}));
    EXPECT_EQ(started["active"], (Json{{"Full3Slot", 0}, {"FreeRevive", 0}}));

    Json bought = started;
    bought.update(
        {{"sequence", 4}, {"countBuy", 1}, {"lose", {25, 3}}, {"active", {{"Full3Slot", 9}, {"FreeRevive", 1}}}});
    // An empty answer means that the update was taken without being echoed.
    EXPECT_EQ(client->Say("CSUpdateCompanion", {{"data", bought}}), Json::object());
    EXPECT_EQ(client->Say("CSCompanion", Json::object())["SCCompanion"]["data"], bought);
    EXPECT_EQ(LogIn()["SCCompanion"]["data"], bought);
}

TEST_F(GameServerTest, ADailyPackComesWithThePurchasesOfTheDayAndStaysAwayOnceTheyReachItsLimit) {
    options.packsFile = Paths::Assets() / "packs.json";  // as the game ships them
    Restart();
    Json packs = LogIn();
    EXPECT_THAT(Events(packs), testing::IsSupersetOf({"SCRevival", "SCRevival2", "SCRevival3", "SCBoosterPack1",
                                                      "SCBoosterPack2", "SCEconomyClass"}));
    // A daily pack ends at the next midnight in UTC, whatever end its definition gives, while the
    // economy class keeps the end it was defined with.
    EXPECT_EQ(packs["SCRevival"]["data"]["endTime"], (kStartMilliseconds / 86'400'000 + 1) * 86'400);
    EXPECT_EQ(packs["SCEconomyClass"]["data"]["endTime"], 4102444800) << "not a daily pack";
    EXPECT_EQ(packs["SCRevival"]["data"]["buy"], 0);
    EXPECT_EQ(packs["SCRevival"]["data"]["day"], kStartMilliseconds / 86'400'000);
    EXPECT_EQ(packs["SCRevival"]["data"]["primaryPackData"]["productId"], "inapp_2_usd");
    const int limit = packs["SCRevival"]["data"]["primaryPackData"]["limitedBuy"];
    // With a limit of 1, one purchase below the limit would be none at all, and the next check
    // would prove nothing.
    ASSERT_GT(limit, 1);

    // The record claims a limit of 1, and limit - 1 is already at least that. The pack is still on
    // sale afterwards, so the server counts against the limit in its own definition.
    client->Say("CSRevivalUpdate", PackUpdate(3, limit - 1));
    EXPECT_EQ(LogIn()["SCRevival"]["data"]["buy"], limit - 1);
    client->Say("CSRevivalUpdate", PackUpdate(4, limit));
    EXPECT_FALSE(LogIn().contains("SCRevival")) << "the day's purchases are used";

    // On the next day the count starts again from 0, but the sequence stays at 4. The game's next
    // record therefore continues above what the server already holds.
    now += 86'400'000;
    packs = LogIn();
    EXPECT_EQ(packs["SCRevival"]["data"]["buy"], 0) << "a new day";
    EXPECT_EQ(packs["SCRevival"]["data"]["sequence"], 4);
}

TEST_F(GameServerTest, SeasonalOffersAreOnSaleInTheirSeasonAndCountTheirPurchasesAfreshInTheNext) {
    options.packsFile = Paths::Assets() / "packs.json";  // as the game ships them
    options.calendarFile = TempDir() / "calendar.json";
    // The test's clock starts on 2026-01-05.
    Put(options.calendarFile, R"({"seasons": {"womenDay": [{"from": "01-01", "until": "01-10"}],
                                              "christmas": [{"from": "12-20", "until": "01-08"}],
                                              "halloween": [{"from": "10-20", "until": "11-03"}]}})");
    Restart();
    constexpr std::int64_t kDay = 86'400, kJan1 = 1'767'225'600;  // 2026-01-01
    // The clock stands at January 5. The Christmas window opened on December 20 of the year before
    // and is still open, so this login also covers a season that crosses the new year.
    Json answers = LogIn();
    EXPECT_THAT(Events(answers), testing::IsSupersetOf({"SCWomenDay", "SCWomenDayBonus", "SCChristmasSalePack"}));
    for (const char* closed : {"SCLunar", "SCLunarBonus", "SCNewYear", "SCHalloween"})
        EXPECT_FALSE(answers.contains(closed)) << closed;
    // The end date is exclusive. January 10 starts nine days after the first, and January 8, the
    // end of the Christmas sale, seven days after it.
    EXPECT_EQ(answers["SCWomenDay"]["data"]["endTime"], kJan1 + 9 * kDay);
    const Json sale = answers["SCChristmasSalePack"]["data"];
    EXPECT_EQ(sale["endTime"], kJan1 + 7 * kDay);
    EXPECT_EQ(sale["id"], kJan1 / kDay - 12) << "the day the season opened, 2025-12-20";
    EXPECT_EQ(sale["buy"], 0);
    EXPECT_EQ(sale["buy2"], 0);

    Json women = answers["SCWomenDay"]["data"];
    // One purchase in each of two kinds of offer: the women's day pack has a single count, and the
    // Christmas sale has two, of which the second is raised.
    women.update({{"sequence", 2}, {"buy", 1}});
    client->Say("CSWomenDayUpdate", {{"eventData", women}});
    Json bought = sale;
    bought.update({{"sequence", 3}, {"buy2", 1}});
    client->Say("CSChristmasSalePackUpdate", {{"eventData", bought}});
    answers = LogIn();
    EXPECT_EQ(answers["SCWomenDay"]["data"]["buy"], 1) << "an unlimited pack stays on sale";
    EXPECT_EQ(answers["SCChristmasSalePack"]["data"]["buy2"], 1);
    EXPECT_EQ(answers["SCChristmasSalePack"]["data"]["sequence"], 3);

    // A year of 365 days leads to the same date in the next season. The counts from the season
    // before must be gone, and the women's day offer must end 365 days later than it did.
    now += 365 * kDay * 1000;  // 2027-01-05: both seasons again
    answers = LogIn();
    EXPECT_EQ(answers["SCWomenDay"]["data"]["buy"], 0);
    EXPECT_EQ(answers["SCWomenDay"]["data"]["endTime"], kJan1 + (365 + 9) * kDay);
    EXPECT_EQ(answers["SCChristmasSalePack"]["data"]["buy2"], 0);
    EXPECT_NE(answers["SCChristmasSalePack"]["data"]["id"], sale["id"]) << "so that the game takes the new counts";

    // What the game then sends of the new season is kept, though the last season's record had come further.
    Json again = answers["SCChristmasSalePack"]["data"];
    // The new season's record builds on the sequence the server just sent. It must be accepted, or
    // a purchase made in the second year would be lost at the next login.
    again.update({{"sequence", again["sequence"].get<int>() + 2}, {"buy", 1}});
    client->Say("CSChristmasSalePackUpdate", {{"eventData", again}});
    EXPECT_EQ(LogIn()["SCChristmasSalePack"]["data"]["buy"], 1);
}

TEST_F(GameServerTest, ALimitedPackIsWithheldOnceBoughtUpToItsLimit) {
    options.packsFile = Paths::Assets() / "packs.json";
    Restart();
    Json starter = LogIn()["SCStarterPack"]["data"];
    ASSERT_EQ(starter["primaryPackData"]["limitedBuy"], 1);
    // One purchase reaches the limit of 1 that the shipped definition sets, as asserted above, so
    // the pack must not come with the next login.
    starter.update({{"sequence", 1}, {"buy", 1}});
    client->Say("CSStarterPackDataUpdate", {{"eventData", starter}});
    const Json answers = LogIn();
    EXPECT_FALSE(answers.contains("SCStarterPack"));
    EXPECT_TRUE(answers.contains("SCEconomyClass")) << "an unlimited pack stays";
}

TEST_F(GameServerTest, RequestsAreAnsweredUnderTheirId) {
    client.emplace(ports.game);
    Json time = client->Say("cs_system_time", {{"_id", "a"}, {"r", 2}})["cs_sc_response"];
    EXPECT_EQ(time["_id"], "a");
    EXPECT_EQ(time["success"], true);
    // The server's time comes as text and in milliseconds, inside the general response that
    // repeats the request's id.
    EXPECT_EQ(time["message"], std::to_string(kStartMilliseconds));

    // The value of r decides where the general response stands: with 1 it comes before the
    // ratings, and with 2 after them. With 0 the test looks at the ratings alone.
    const auto rate = [&](int r) {
        return client->Say("CSGetLevelElo", {{"_id", "b"}, {"r", r}, {"levelCurrent", 255}});
    };
    EXPECT_THAT(Events(rate(1)), ElementsAre("cs_sc_response", "SCLevelElo"));
    EXPECT_THAT(Events(rate(2)), ElementsAre("SCLevelElo", "cs_sc_response"));

    const Json ratings = rate(0)["SCLevelElo"]["listLevel"];
    ASSERT_GT(ratings.size(), 1u);
    // The ratings start at the level asked for, 255, and go up without a gap, each between 1 and
    // 10.
    for (int level = 255; const Json& rating : ratings) {
        EXPECT_EQ(rating["level"], level++);
        EXPECT_THAT(rating["eValue"].get<int>(), testing::AllOf(testing::Ge(1), testing::Le(10)));
    }
}

TEST_F(GameServerTest, LevelsAreSentWhenTheClientsAreOldOrMissing) {
    LogIn();
    EXPECT_EQ(CheckLevels(324, 0), nullptr) << "no folder";

    // The file is written while the server runs, with no restart, so the folder is looked at again
    // when a client asks.
    Put(options.levelsFolder / "level 3.txt", "three");
    Put(options.levelsFolder / "level 3.txt.bak", "not a level");
    Json update = CheckLevels(324, 0);
    EXPECT_EQ(update["levels_data"], Json::parse(R"([{"level": 3, "levelData": "three"}])"));
    EXPECT_EQ(update["ab_levels_data"], Json::array());
    // The version has to exceed the client's 324, or the client could not tell the new levels from
    // its own. Asking with that version and the files present then brings nothing.
    const int version = update["last_version"];
    EXPECT_GT(version, 324);
    EXPECT_EQ(CheckLevels(version, 1), nullptr);
    EXPECT_NE(CheckLevels(version, 0), nullptr) << "the client's files are gone";

    // An edit of the same file must raise the version again. A client that already says 900 gets
    // more than 900, so what it has seen elsewhere cannot keep it from updating.
    Put(options.levelsFolder / "level 3.txt", "edited");
    EXPECT_GT(CheckLevels(version, 1)["last_version"], version);
    EXPECT_GT(CheckLevels(900, 1)["last_version"], 900) << "the client has been to another server";
}

TEST_F(GameServerTest, AnAbSetIsSentOnceAndOnlyFromInsideTheFolder) {
    LogIn();
    Put(options.levelsFolder / "b2" / "level 5.txt", "five");
    // A level that really exists beside the levels folder, so the null expected for it below
    // cannot come from an absent file.
    Put(TempDir() / "x" / "level 5.txt", "private");

    Json update = CheckLevels(324, 0, "b2");
    EXPECT_EQ(update["levels_data"], Json::array());
    EXPECT_EQ(update["ab_levels_value"], "b2");
    EXPECT_EQ(update["ab_levels_data"][0]["levelData"], "five");
    // The client still claims to hold no files, but it returns the checksum it was given, and for
    // the set that alone is enough to stop a second copy.
    EXPECT_EQ(CheckLevels(324, 0, "b2", update["md5_text_levels"]), nullptr);
    // One name climbs out of the folder with two dots and the other is an absolute path; both lead
    // to the file written above.
    for (const std::string& name : {std::string("../x"), (TempDir() / "x").string()})
        EXPECT_EQ(CheckLevels(324, 0, name), nullptr) << name;
}

TEST_F(GameServerTest, APreviewIsAskedForUntilAPictureArrives) {
    LogIn();
    server->RequestPreview("wanted");
    // The request reaches the open connection without being asked for, so it is drained and not
    // the answer to a message.
    EXPECT_EQ(client->Drain()["sc_get_level_preview"]["level_data"], "wanted");
    EXPECT_TRUE(LogIn().contains("sc_get_level_preview"));

    // The reply names a different level text than the request did, and still ends the asking. The
    // picture travels as an array of byte values, in which a zero in the middle must survive.
    client->Say("cs_level_preview_rsp", {{"level_data", "stored"}, {"image", {255, 216, 0, 217}}});
    EXPECT_FALSE(LogIn().contains("sc_get_level_preview"));
    const auto previews = server->Previews();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].level, "stored");
    EXPECT_THAT(previews[0].jpeg, ElementsAre(255, 216, 0, 217));
}

TEST_F(GameServerTest, BadPacketsAreLoggedAndChangeNothingAndTheSessionGoesOn) {
    LogIn();
    SaveGold(2, 50);
    const auto saved = server->Record("phone", "levelData");

    // Writes the packet as raw text, because several of these could not be built as a JSON value
    // at all. The prefix 42 marks an event message in Socket.IO.
    const auto update = [](const std::string& sequence, const std::string& record) {
        return R"(42["cs_update_level_data",{"sequence":)" + sequence + R"(,"levelData":)" + record + "}]";
    };
    // They go from broken framing through bad event arguments to bad records. Sequence 4294967305
    // is 2^32 + 9: cut to 32 bits it would be 9 and would beat the 2 held. The last ones are a
    // number too big for a double, arrays nested 100,000 deep and a text of three million
    // characters.
    const std::string packets[] = {
        "",
        "9",
        "40",
        "42",
        "42{}",
        "42[7,{}]",
        R"(42["cs_login"])",
        R"(42["cs_login",[]])",
        R"(42["cs_login",{"device_id":""}])",
        R"(42["no_such_event",{}])",
        R"(42["CSGetLevelElo",{"levelCurrent":2147483647}])",
        R"(42["cs_level_preview_rsp",{"image":[256]}])",
        update("9", "{"),
        update("9", "null"),
        update("\"9\"", "{}"),
        update("4294967305", "{}"),
        update("9", R"({"currentLevel": 3, "gold": 1e400, "boosterFreeUsageTimeByName": {}})"),
        update("9", R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
        update("9", R"({"a":")" + std::string(3'000'000, 'x') + "\"}"),
    };
    for (const std::string& packet : packets) {
        SCOPED_TRACE(packet.substr(0, 80));
        // Reset for each packet, so that exactly one line per packet is checked and not just the
        // sum.
        complaints = 0;
        client->Write(packet);
        EXPECT_EQ(client->Drain(), Json::object());
        EXPECT_EQ(complaints, 1);
    }
    client.emplace(ports.game);
    // This connection has no account behind it. The record is well formed and its sequence beats
    // the 2 held, so only the absent login can be the reason that it changes nothing.
    SaveGold(9, 1);  // before a login

    EXPECT_EQ(server->Record("phone", "levelData"), saved);
    EXPECT_EQ(ClientData(LogIn())["sequence"], 2);
    EXPECT_TRUE(server->Previews().empty());
}

/// A record of each kind as a game sends it, with values at the edges of their ranges.
Json GoodRecord(std::string_view kind) {
    // The same tracking entry stands for the current and the last level. One of its lists of play
    // times is filled and the other is empty, so both forms are covered.
    const Json tracking = {{"level", 7},
                           {"weight", 1.5},
                           {"timePlayData", {{"Success", {30}}, {"Failed", Json::array()}}},
                           {"totalTime", 30}};
    // These are the kinds with a shape of their own. Values sit at or near the edges on purpose,
    // such as 1,000,000,000 gold or a state of -1, so a rule drawn too tight fails the first loop
    // of the test that uses them.
    const std::map<std::string_view, Json> records = {
        {"levelData",
         {{"currentLevel", 7},
          {"boosterFreeUsageTimeByName",
           {{"SortBooster", 2},
            {"ShuffleBooster", 0},
            {"VIPBooster", 1},
            {"MergeBooster", 3},
            {"SlotBooster", 1},
            {"UsedFreeSort", 1},
            {"UsedFreeShuffle", 1},
            {"UsedFreeVIP", 0},
            {"UsedFreeMerge", 1},
            {"UsedFreeSlotBooster", 1}}},
          {"gold", 1'000'000'000},
          {"timeEndBonusSlot", kLatestSecond * 1000},
          {"streak", -3},
          {"revivalTime", 2},
          {"cacheInGame", {{"gate", 1}}},
          {"averagePlayTime", 41.5},
          {"elo", -12.5},
          {"lastTimeOffline", 1767614400}}},
        {"userInfo", {{"code", 5}, {"displayName", nullptr}, {"lastTimeLogin", 1767614400}, {"totalScore", 3.25}}},
        {"lives", {{"lives", 3}, {"nextTimeBonus", 1767614400}, {"adsTime", 1}}},
        {"levelTracking", {{"currentLevel", tracking}, {"lastLevel", tracking}}},
        {"dailyRewardData",
         {{"id", 0},
          {"code", 5},
          {"lastLoginDay", 20'458},
          {"currentProgress", 28},
          {"claimedProgressIndexes", {4, 0, 1, 2, 3}},
          {"lastClaimedMinigameDay", 20'458},
          {"cache",
           {{"lastClaimedMinigameRewardID", "shuffleBooster"},
            {"currentMinigameRewardIDs", std::vector<std::string>(12, "shuffleBooster")},
            {"claimedMinigameIndexes", {11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}},
          {"nextFreeGoldTime", 1767614400},
          {"availableAdsTime", 0},
          {"currentAdsGold", 4}}},
        {"adventureData",
         {{"id", 0},
          {"code", 5},
          {"endTime", 1767614400},
          {"vehicleType", -1},
          {"season", -1},
          {"level", 25},
          {"prePoint", 7},
          {"doubleEndTime", 1767614400},
          {"activeGolden", 1},
          {"claimedFree", {1, 2, 25}},
          {"claimedGolden", Json::array()}}},
        {"superVip", {{"winStreak", 12}, {"lastWinStreak", 10}, {"onOffTutorialInHome", 1}, {"code", 5}}},
        {"superVipPack", {{"id", 1}, {"endTime", 1767614400}, {"buyCount", {1, 0, 1}}}},
        {"companion",
         {{"nextTimeOpen", 1767614400},
          {"nextLevelOpen", 51},
          {"countBuy", 3},
          {"lose", {25, 3}},
          {"active", {{"Full3Slot", 10}, {"FreeRevive", 1}}}}},
        {"christmasSale", {{"id", 20'442}, {"endTime", 1767614400}, {"buy", 1}, {"buy2", 0}}},
        {"halloween", {{"id", 20'381}, {"endTime", 1767614400}, {"buy", 0}, {"buy2", 2}}},
        {"dailyRanking",
         {{"id", 1},
          {"state", 1},
          {"endTime", 1767700800},
          {"timeStart", 1767614400},
          {"winStreak", 4},
          {"point", 54},
          {"botData", {{{"code", 6}, {"name", "Ava Rose"}, {"avatar", 11}, {"timeOneRound", 155}, {"botType", 2}}}},
          {"topRank", {6, 5}}}},
        {"weeklyRanking",
         {{"id", 1},
          {"state", 2},
          {"endTime", 1768219200},
          {"timeStart", 1767614400},
          {"point", 54},
          {"botData", {{{"code", 6}, {"name", "Ava Rose"}, {"avatar", 11}, {"timeOneRound", 155}, {"botType", 2}}}},
          {"topRank", {6, 5}}}},
        {"rushHour",
         {{"id", 1},
          {"state", 2},
          {"endTime", 1767618000},
          {"timeStartEventState", 1767614400},
          {"point", 54},
          {"botData", {{{"code", 6}, {"name", "Ava Rose"}, {"avatar", 11}, {"timeOneRound", 155}, {"botType", 2}}}},
          {"topRank", {6, 5}}}},
        {"busRace",
         {{"id", 1},
          {"state", -1},
          {"endTime", 1767873600},
          {"timeStartEventState", 1767614400},
          {"round", 10},
          {"botData", {{{"code", 4}, {"round", 10}, {"name", "Aiko"}, {"avatar", 11}, {"timeOneRound", 155}}}},
          {"topRank", {4, 5}}}},
        {"lastJump",
         {{"id", 1},
          {"endTime", 1767657600},
          {"level", -1},
          {"endState", 0},
          {"numOpponentLess", 40},
          {"numCanPlay", 2},
          {"inEventState", 1},
          {"subscribe", 1}}},
        {"pinataParty",
         {{"id", 1}, {"state", -1}, {"endTime", 1767873600}, {"point", 3}, {"level", 2}, {"indexClaimed", 1}}},
        {"rescueBus",
         {{"id", 1}, {"endTime", 1767873600}, {"tutorial", 1}, {"point", 7}, {"claimed", {0, 2}}, {"finish", 0}}},
        {"tripWallet",
         {{"id", 1},
          {"endTime", 10657599384},
          {"firstTime", 1},
          {"score", 12000},
          {"productId", "inapp_4_usd"},
          {"timeResetWhenFull", 1767700800}}},
        // Made on the device, it ends at the next day's start.
        {"luckyWheel",
         {{"id", 0},
          {"endTime", 1767657600},
          {"free", 2},
          {"ads", 5},
          {"cacheWin", 9},
          {"countTime", 3},
          {"isTutorial", true}}},
    };
    // Shared by the kinds of pack, which have no entry above. A kind that is named wrongly would
    // end up here as well, so a new kind with another shape needs an entry in the map.
    const Json pack = {{"id", 31},
                       {"code", 5},
                       {"day", 20'000},
                       {"endTime", 1767614400},
                       {"packVersion", -1},
                       {"buy", 2},
                       {"primaryPackData",
                        {{"productId", "inapp_2_usd"},
                         {"rewards", {{{"name", "Gold"}, {"amount", 1000}, {"data", ""}}}},
                         {"limitedBuy", 3},
                         {"levelUnlock", 5},
                         {"levelPass", 0}}}};
    return records.contains(kind) ? records.at(kind) : pack;
}

const RecordKind& KindNamed(std::string_view name) {
    // The name must be one of the kinds in the table, as the result of the search is dereferenced
    // directly.
    return *std::ranges::find(kRecordKinds, name, [](const RecordKind& kind) { return std::string_view(kind.name); });
}

/// The update message for a record, which wins over the records held before unless they were at this sequence.
Json Update(const RecordKind& kind, Json record, int sequence) {
    // Depending on the kind, the sequence belongs inside the record or beside it in the message. A
    // kind with neither order, such as the user info, gets none.
    if (kind.order == RecordKind::Order::OwnSequence) record["sequence"] = sequence;
    Json message = {{kind.updateField, std::move(record)}};
    if (kind.order == RecordKind::Order::SharedSequence) message["sequence"] = sequence;
    return message;
}

TEST_F(GameServerTest, ARecordThatBreaksItsRulesIsRefusedAndWhatWasKeptStands) {
    LogIn();
    // Each good record has to pass first, without a line in the log. Otherwise a refusal further
    // down could be due to the base record and not to the one value that was changed.
    for (const RecordKind& kind : kRecordKinds)
        EXPECT_EQ(client->Say(kind.updateEvent, Update(kind, GoodRecord(kind.name), 5)), Json::object()) << kind.name;
    ASSERT_EQ(complaints, 0);
    std::map<std::string, std::optional<std::string>> kept;
    for (const RecordKind& kind : kRecordKinds) kept[kind.name] = server->Record("phone", kind.name);

    // The value is written into the good record as it stands; no value takes the member out.
    struct Case {
        const char* kind;
        // A JSON pointer into the good record; empty, it means the record as a whole.
        const char* member;
        // Raw JSON text, so numbers reach the server with the digits written here, also those that
        // a JSON value would round or could not hold.
        std::string value;
    };
    // The text includes its quotes, as the table's values are pasted in as JSON.
    const std::string name65 = '"' + std::string(65, 'x') + '"';
    std::vector<Case> cases = {
        {"levelData", "/currentLevel", "-5"},
        {"levelData", "/currentLevel", "0"},
        {"levelData", "/currentLevel", R"("9")"},
        {"levelData", "/currentLevel", "2.5"},
        {"levelData", "/currentLevel", ""},
        {"levelData", "/gold", "-1000000"},
        {"levelData", "/gold", "-1e+20"},
        {"levelData", "/gold", "1e308"},
        {"levelData", "/gold", "2147483647"},          // past any purchase
        {"levelData", "/currentLevel", "2000000000"},  // past any play
        {"levelData", "/boosterFreeUsageTimeByName/SortBooster", "1000001"},
        {"levelData", "/gold", "null"},
        {"levelData", "/gold", ""},
        {"levelData", "/boosterFreeUsageTimeByName/SortBooster", "-7"},
        {"levelData", "/boosterFreeUsageTimeByName/SortBooster", R"("3")"},
        {"levelData", "/boosterFreeUsageTimeByName/Nope", "1"},
        {"levelData", "/boosterFreeUsageTimeByName", "[]"},
        {"levelData", "/boosterFreeUsageTimeByName", ""},
        {"levelData", "/streak", "-2147483649"},
        {"levelData", "/timeEndBonusSlot", "13569465600001"},  // past the year 2400 in milliseconds
        {"levelData", "/sequence", "1000000001"},              // no room left for the saves that follow
        {"levelData", "/elo", "1e300"},                        // the game reads a fraction within an int
        {"levelData", "/averagePlayTime", "3e9"},
        {"levelData", "/timeEndBonusSlot", "-1"},
        {"levelData", "/revivalTime", "4294967296"},  // a count, whatever its name says
        {"levelData", "/averagePlayTime", "-0.5"},
        {"levelData", "/elo", "[]"},
        {"levelData", "/cacheInGame/gate", "-1"},
        {"levelData", "/somethingNew", "0.5"},
        {"userInfo", "/code", "-1"},
        {"userInfo", "/code", ""},
        {"userInfo", "/displayName", "7"},
        {"userInfo", "/totalScore", "-1"},
        {"userInfo", "/avatar_id", "2147483647"},
        {"userInfo", "/frame_id", "12"},
        {"userInfo", "/vipPoint", "2147483647"},
        {"userInfo", "/isRemoveAds", "2"},
        {"lives", "/endTimeUnlimited", "9223372036854775807"},
        {"lives", "/nextTimeBonus", "13569465601"},
        {"lives", "/lives", "-1"},
        {"lives", "/lives", ""},
        {"lives", "/nextTimeBonus", R"("9")"},
        {"levelTracking", "/currentLevel/weight", "-1"},
        {"levelTracking", "/lastLevel/timePlayData/Success", "[30, -2]"},
        {"dailyRewardData", "/day", "-1"},
        {"dailyRewardData", "", "[]"},
        {"dailyRewardData", "/currentProgress", "29"},
        {"dailyRewardData", "/currentAdsGold", "5"},
        {"dailyRewardData", "/lastLoginDay", ""},  // the game will not do without its progress
        {"dailyRewardData", "/currentProgress", ""},
        {"dailyRewardData", "/availableAdsTime", "13569465601"},
        {"dailyRewardData", "/lastLoginDay", "1100001"},
        {"dailyRewardData", "/claimedProgressIndexes", "[5]"},
        {"dailyRewardData", "/claimedProgressIndexes", "[0, 1, 2, 3, 4, 0]"},
        {"dailyRewardData", "/cache/lastClaimedMinigameRewardID", '"' + std::string(33, 'x') + '"'},
        {"dailyRewardData", "/cache/currentMinigameRewardIDs", R"(["gold50", 50])"},
        {"dailyRewardData", "/cache/currentMinigameRewardIDs", Dump(Json(std::vector<std::string>(13, "gold50")))},
        {"dailyRewardData", "/cache/claimedMinigameIndexes", "[12]"},
        {"dailyRewardData", "/cache/somethingNew", "1"},
        {"adventureData", "/endTime", "1e20"},
        {"adventureData", "/endTime", ""},
        {"adventureData", "/endTime", "9223372036854775807"},
        {"adventureData", "/doubleEndTime", "13569465601"},
        {"adventureData", "/vehicleType", "3"},
        {"adventureData", "/vehicleType", "-2"},
        {"adventureData", "/season", "-2"},
        {"adventureData", "/activeGolden", "2"},
        {"adventureData", "/prePoint", "1000000001"},
        {"adventureData", "/claimedGolden", "[-1]"},
        {"adventureData", "/claimedFree", Dump(Json(std::vector(101, 1)))},
        {"superVip", "/winStreak", "-1"},
        {"superVip", "/onOffPopupInGame", "2"},
        {"superVipPack", "/buyCount", "[2, 0, 0]"},
        {"superVipPack", "/buyCount", "1"},
        {"companion", "/lose", "[25]"},
        {"companion", "/lose", "[25, -1]"},
        {"companion", "/lose", ""},
        {"companion", "/countBuy", "4"},
        {"dailyRanking", "/state", "3"},
        {"dailyRanking", "/winStreak", "5"},
        {"weeklyRanking", "/botData/0/avatar", "12"},
        {"weeklyRanking", "/id", ""},
        {"companion", "/active/Forever", "1"},
        {"companion", "/active/FreeRevive", ""},
        {"revival", "/buy", "-1"},
        {"revival", "/buy", "2147483647"},  // a level pack would leave sale for good
        {"revival", "/endTime", "9223372036854775807"},
        {"starterPack", "/primaryPackData/limitedBuy", "10001"},
        // Rows within their rule each, whose sum would run past an int in a banner.
        {"starterPack", "/primaryPackData/rewards",
         Dump(Json(std::vector(3, Json{{"name", "Gold"}, {"amount", 1'000'000'000}})))},
        {"christmasSale", "/buy", "10001"},
        {"womenDay", "/buy", "-1"},
        {"newYear", "/primaryPackData/rewards", R"([{"name": "Gold", "amount": 1000000001}])"},
        {"rushHour", "/state", "5"},
        {"rushHour", "/id", ""},
        {"rushHour", "/botData/0/botType", "3"},
        {"rushHour", "/botData/0/avatar", "12"},
        {"rushHour", "/round", "1000001"},
        {"rushHour", "/botData/0/timeOneRound", "0"},  // the game wants a round of a second at least
        {"rushHour", "/botData/0/timeOneRound", ""},
        {"rushHour", "/botData/0/round", "1000001"},
        {"rushHour", "/topRank", "[1, 2, 3, 4, 5, 6]"},
        {"dailyRanking", "/round", "1000001"},
        {"weeklyRanking", "/botData/0/limitedChase", "1000001"},
        {"dailyRanking", "/endTime", "9223372036854775807"},
        {"rushHour", "/botData", R"([{"code": 1}, {"code": 2}, {"code": 3}, {"code": 4}, {"code": 5}])"},
        {"tripWallet", "/score", "12001"},
        {"tripWallet", "/firstTime", "2"},
        {"tripWallet", "/id", ""},
        {"luckyWheel", "/free", "-1"},
        {"luckyWheel", "/endTime", R"("soon")"},
        {"luckyWheel", "/isTutorial", "1"},  // the game reads a flag
        {"luckyWheel", "/endTime", "1.5"},   // the game reads a whole number of seconds
        {"luckyWheel", "/endTime", "1e300"},
        {"luckyWheel", "/endTime", "9223372036854775807"},
        {"busRace", "/round", "11"},
        {"busRace", "/state", ""},
        {"busRace", "/state", "3"},
        {"busRace", "/state", "-2"},
        {"busRace", "/botData/0/round", "11"},
        {"busRace", "/botData/0/timeOneRound", "0"},
        {"busRace", "/botData", R"([{"code": 1}, {"code": 2}, {"code": 3}, {"code": 4}, {"code": 5}])"},
        {"lastJump", "/level", "2.5"},
        {"lastJump", "/level", "8"},
        {"lastJump", "/level", "-2"},
        {"lastJump", "/numOpponentLess", "100"},
        {"lastJump", "/numCanPlay", "4"},
        {"lastJump", "/subscribe", "2"},
        {"lastJump", "/id", ""},
        {"pinataParty", "/id", ""},
        {"pinataParty", "/state", ""},
        {"pinataParty", "/indexClaimed", "-1"},
        {"pinataParty", "/state", "3"},
        {"pinataParty", "/state", "-2"},
        {"rescueBus", "/claimed", Dump(Json(std::vector(101, 1)))},
        {"luckyWheel", "/cacheWin", "1000001"},
        {"rescueBus", "/claimed", "[0, -1]"},
        {"rescueBus", "/tutorial", "2"},
        {"christmasSale", "/buy2", ""},  // the game refuses a sale without either count
        {"christmasSale", "/buy", R"("1")"},
        {"christmasSale", "/endTime", ""},
        {"busRace", "/id", "-2"},
        {"halloween", "/buy", ""},
        {"halloween", "/buy2", "-1"},
        {"revival2", "/primaryPackData", ""},
        {"revival3", "/primaryPackData/productId", ""},
        {"revival3", "/primaryPackData/levelUnlock", "2000000"},
        {"boosterPack1", "/primaryPackData/rewards", R"([{"name": "Gold", "amount": -5}])"},
        {"boosterPack2", "/primaryPackData/rewards", R"([{"amount": 5}])"},
        {"boosterPack2", "/primaryPackData/productId", '"' + std::string(257, 'x') + '"'},
        {"boosterPack2", "/primaryPackData/rewards", R"([{"name": "", "amount": 5}])"},
        {"boosterPack2", "/primaryPackData/rewards",
         R"([{"name": "Sort", "amount": 1, "data": ")" + std::string(257, 'x') + R"("}])"},
        {"boosterPack2", "/primaryPackData/rewards",
         Dump(Json(std::vector(101, Json{{"name", "Sort"}, {"amount", 1}})))},
        {"economyClass", "/buy", "-1"},
        {"sleeperClass", "/primaryPackData", ""},
        {"deluxeClass", "/primaryPackData/productId", "7"},
        {"vipClass", "/primaryPackData/rewards", "{}"},
        {"presidentClass", "/packVersion", "2.5"},
        {"starterPack", "/primaryPackData/rewards", R"([{"name": "Gold", "amount": "5"}])"},
        {"womenDayBonus", "/buy", R"("1")"},
        {"lunarBonus", "/primaryPackData/levelUnlock", "-1"},
        {"rushHour", "/botData/0/name", name65},
        {"dailyRanking", "/botData/0/name", name65},
        {"busRace", "/botData/0/name", name65},
        {"tripWallet", "/productId", name65},
    };
    // A record of no fields, of every kind but the level tracking, which a fresh install sends with its sequence alone.
    for (const RecordKind& kind : kRecordKinds)
        if (std::string_view(kind.name) != "levelTracking") cases.push_back({kind.name, "", "{}"});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << c.member << " = " << c.value);
        const RecordKind& kind = KindNamed(c.kind);
        Json record = GoodRecord(c.kind);
        const Json::json_pointer member(c.member);
        // A whole record of its own sequence is given as it stands, and the sequence goes in beside what it holds.
        const bool whole = member.empty() && kind.order == RecordKind::Order::OwnSequence;
        // There are three ways to place the change: take the member out, replace the whole record,
        // or put a marker in its place. The marker is needed because the value must not pass
        // through the JSON library.
        if (c.value.empty())
            record[member.parent_pointer()].erase(member.back());
        else if (whole)
            record = Json::parse(c.value);
        else
            record[member] = "@";
        // The highest sequence allowed makes the message newer than the 5 held, so it cannot be
        // passed over as old and has to be judged by its content.
        std::string packet = Dump(Json::array({kind.updateEvent, Update(kind, std::move(record), kMostSequence)}));
        // Replaces the three characters of the quoted marker by the value. For gold and 1e308, the
        // packet first holds "gold":"@" and then "gold":1e308.
        if (!c.value.empty() && !whole) packet.replace(packet.find(R"("@")"), 3, c.value);

        // The log takes a limited number of lines in a burst, and this table has more cases than
        // that. A minute per case keeps a line available, so the count of one below is reliable.
        now += 60'000;  // past the log's limit
        complaints = 0;
        client->Write("42" + packet);
        EXPECT_EQ(client->Drain(), Json::object());
        EXPECT_EQ(complaints, 1);
        // The log line must name the field at fault, for example SortBooster when its count is -7.
        // For a change to the whole record there is no name to look for.
        if (!member.empty()) EXPECT_THAT(Complaint(), testing::HasSubstr(member.back()));
        // Compares the stored records of every kind and not just the one addressed, so a message
        // that spilled over into another kind would be noticed.
        for (const auto& [name, record] : kept) EXPECT_EQ(server->Record("phone", name), record) << name;
    }

    // Past what the next save can raise, in the message or in the record.
    for (const char* name : {"levelData", "lives", "revival", "halloween"}) {
        // The records are good this time and only the sequence is one too high. If it were
        // accepted, the player's later saves could never exceed it.
        now += 60'000;
        complaints = 0;
        const RecordKind& kind = KindNamed(name);
        EXPECT_EQ(client->Say(kind.updateEvent, Update(kind, GoodRecord(name), kMostSequence + 1)), Json::object());
        EXPECT_EQ(complaints, 1) << name;
        EXPECT_EQ(server->Record("phone", name), kept[name]) << name;
    }

    // After all those refusals the shared sequence is still 5, so an ordinary save with 6 goes
    // through, on an account that works as before.
    EXPECT_EQ(ClientData(LogIn())["sequence"], 5);
    Json better = GoodRecord("levelData");
    better["gold"] = 12;
    client->Say("cs_update_level_data", Update(KindNamed("levelData"), better, 6));
    EXPECT_EQ(ClientData(LogIn())["levelData"]["gold"], 12);
}

TEST_F(GameServerTest, AFloodOfBadPacketsIsLoggedAFewLinesAtATime) {
    client.emplace(ports.game);
    // The clock stands still during the flood, so the log gains no new allowance: a burst of lines
    // is written and the rest are only counted.
    for (int packet = 0; packet < 1000; ++packet) client->Write("9");
    client->Drain();
    EXPECT_EQ(complaints, kLogBurst);

    // One refill interval gives room for one more line. It also reports what was left out: 1000
    // packets less a burst of 30 makes 970.
    now += kLogRefillMilliseconds;
    client->Write("9");
    client->Drain();
    EXPECT_EQ(complaints, kLogBurst + 1);
    EXPECT_NE(Complaint("after 970 lines left out"), "");
}

TEST_F(GameServerTest, AClientThatDoesNotReadIsDroppedAndTheOthersAreAnswered) {
    // 262,144 bytes, little more than a single answer of 200,000 characters, so a client that
    // stops reading goes past the limit quickly.
    options.unsentLimit = 256 << 10;
    Restart();
    Put(options.levelsFolder / "level 1.txt", std::string(200'000, 'x'));
    LogIn();
    WireClient sleeper(ports.game);
    const Json check = {{"last_version", 324}, {"original_version", 324}, {"max_level_get_from_server", 0}};
    // Each request claims an old version and no files, so each is due the full level again: about
    // 40 MB in total, none of which this client reads.
    for (int ask = 0; ask < 200; ++ask) sleeper.Write("42" + Dump(Json::array({"cs_check_all_levels", check})));

    // Far more than the sockets between them hold.
    for (int wait = 0; wait < 3000 && Complaint("answers unread").empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    int kilobytes = 0;
    // Reads the amount out of the log line; a result of 1 means that the wording matched and a
    // number was found.
    ASSERT_EQ(std::sscanf(Complaint("answers unread").c_str(), "Dropped a client that left %d kB", &kilobytes), 1);
    // The limit of 256 kB and two answers of about 195 kB come to roughly 646 kB, so 1024 leaves
    // some margin. A server that checked its limit too late would report far more.
    EXPECT_LT(kilobytes, 1024) << "the waiting answers, one being written and the one that went past the limit";
    // The first client, logged in before the flood, still gets its level.
    EXPECT_EQ(CheckLevels(324, 0)["levels_data"].size(), 1u);
}

TEST_F(GameServerTest, PacksAreSentAfterEachLoginAsDefinedWithWhatThePlayerHasBought) {
    options.packsFile = TempDir() / "packs.json";
    Restart();
    // Writes the definitions anew around the given economy class. The other three stay the same: a
    // good one, one with a negative amount of gold and one without a product. Calling it again
    // without a restart works because a later login picks up the new file.
    const auto define = [&](const std::string& economy) {
        Put(options.packsFile, R"({"packs": [)" + economy + R"(,
            {"kind": "vipClass", "packVersion": 2, "primaryPackData": {"productId": "inapp_50_usd"}},
            {"kind": "sleeperClass", "primaryPackData": {"productId": "inapp_10_usd",
                                                         "rewards": [{"name": "Gold", "amount": -5}]}},
            {"kind": "deluxeClass", "primaryPackData": {"rewards": []}}]})");
    };
    define(R"({"kind": "economyClass", "id": 7, "packVersion": 1, "endTime": 4102444800,
               "primaryPackData": {"productId": "inapp_2_usd", "rewards": [{"name": "Gold", "amount": 2500}]}})");
    Json answers = LogIn();
    EXPECT_THAT(Events(answers), testing::IsSupersetOf({"SCEconomyClass", "SCVipClass"}));
    EXPECT_FALSE(answers.contains("SCSleeperClass") || answers.contains("SCDeluxeClass")) << "they break the rules";
    // One line for each of the two broken definitions, which do not keep the good ones in the same
    // file from being sent.
    EXPECT_EQ(complaints, 2);
    // A player without purchases gets the definition as written, with a sequence and a count of 0
    // added.
    EXPECT_EQ(answers["SCEconomyClass"]["data"],
              Json::parse(R"({"sequence": 0, "buy": 0, "id": 7, "packVersion": 1, "endTime": 4102444800,
                  "primaryPackData": {"productId": "inapp_2_usd", "rewards": [{"name": "Gold", "amount": 2500}]}})"));

    // The player buys it twice; the server then sells it anew.
    Json bought = answers["SCEconomyClass"]["data"];
    bought.update({{"sequence", 6}, {"buy", 2}});
    client->Say("CSEconomyClassUpdate", {{"eventData", bought}});
    define(R"({"kind": "economyClass", "id": 7, "packVersion": 2,
               "primaryPackData": {"productId": "inapp_5_usd", "rewards": [{"name": "Gold", "amount": 6000}]}})");
    // Two sources are merged: the count 2 and the sequence 6 come from the player's record, the
    // version and the product from the new definition. What the player's record says of the old
    // product must not win.
    Json economy = LogIn()["SCEconomyClass"]["data"];
    EXPECT_EQ(economy["buy"], 2);
    EXPECT_EQ(economy["sequence"], 6);
    EXPECT_EQ(economy["packVersion"], 2);
    EXPECT_EQ(economy["primaryPackData"]["productId"], "inapp_5_usd");

    complaints = 0;
    for (const char* broken :
         {R"({"sequence": 9, "buy": -1, "primaryPackData": {"productId": "inapp_2_usd"}})",
          R"({"sequence": 9, "buy": 1})", R"({"sequence": 9, "primaryPackData": {"productId": ""}})"}) {
        // Sequence 9 beats the 6 held, so each record is refused for its content: a negative
        // count, no pack data, or an empty product. The stored count is read straight from the
        // server after each one.
        client->Say("CSEconomyClassUpdate", {{"eventData", Json::parse(broken)}});
        EXPECT_EQ(LoadedBuy(), 2) << broken;
    }
    EXPECT_EQ(complaints, 3);
}

TEST_F(GameServerTest, PingsGoOnWhileAnsweredAndASilentClientIsDropped) {
    using namespace std::chrono_literals;
    options.pingInterval = 20ms;
    options.pingTimeout = 1s;
    Restart();
    client.emplace(ports.game);
    for (int ping = 0; ping < 3; ++ping) {
        // In Engine.IO a 2 is a ping and a 3 its answer. The client answers ahead of each read, so
        // it counts as alive for three rounds.
        client->Write("3");
        EXPECT_EQ(client->Read(), "2");
    }
    // From here on it only reads. The loop ends when the server has closed the connection; if the
    // server never did, the test would not finish.
    while (client->Read()) {
    }
}

TEST_F(GameServerTest, OnlyAnOpenSessionCanAnnounceItselfOverUdp) {
    LogIn();
    // Four datagrams that fail and one that is good: an empty one, one without its last part, one
    // for an unknown session, one with another command, and then the proper one. It goes last, so
    // by the time its session appears the four before it should have been logged.
    for (const char* datagram : {"", "v_cs_udp_init:session-phone", "v_cs_udp_init:stranger:{}",
                                 "ping:session-phone:{}", "v_cs_udp_init:session-phone:{}"})
        SendDatagram(ports.udp, datagram);
    while (server->UdpSessions().empty()) std::this_thread::yield();
    EXPECT_THAT(server->UdpSessions(), ElementsAre("session-phone"));
    EXPECT_EQ(complaints, 4);
}

// The fixture's own server already holds this port, so a second one given the same number must
// throw while it is being constructed.
TEST_F(GameServerTest, ATakenPortIsAnError) { EXPECT_ANY_THROW(Backend({.ports = {.game = ports.game}})); }

}  // namespace
}  // namespace lanehop::backend
