#include <thread>

#include <gmock/gmock.h>

#include "backend/backend_test.h"

namespace lanehop::backend {
namespace {

using testing::ElementsAre;

class GameServerTest : public BackendTest {
protected:
    /// On a new connection.
    Json LogIn(const std::string& device = "phone") {
        client.emplace(ports.game).Say("v_cs_init_session", {{"sessionId", "session-" + device}});
        return client->Say("cs_login", {{"device_id", device}});
    }

    Json SaveGold(int sequence, int gold) {
        const Json record = {{"gold", gold}, {"dayCreateAccount", 1}, {"lastTimeOffline", 1}};
        return client->Say("cs_update_level_data", {{"sequence", sequence}, {"levelData", record}});
    }

    /// The update, or null.
    Json CheckLevels(int version, int files, const std::string& abSet = {}, const Json& checksum = "") {
        return client->Say("cs_check_all_levels", {{"last_version", version},
                                                   {"original_version", 324},
                                                   {"max_level_get_from_server", files},
                                                   {"md5_text_levels", checksum},
                                                   {"ab_levels_value", abSet}})["sc_update_all_levels"];
    }

    static Json ClientData(Json answers) { return answers["sc_update_all_data"]["clientData"]; }

    static std::vector<std::string> Events(const Json& answers) {
        std::vector<std::string> events;
        for (const auto& answer : answers.items()) events.push_back(answer.key());
        return events;
    }

    std::optional<WireClient> client;
};

TEST_F(GameServerTest, OnlyANewDeviceGetsANewAccountAndEachKeepsItsOwnCode) {
    const Json first = LogIn();
    EXPECT_THAT(Events(first), ElementsAre("sc_login", "sc_new_account", "sc_update_all_data"));
    const Json code = ClientData(first)["userInfo"]["code"];
    EXPECT_GT(code, 0);
    SaveGold(1, 50);

    Json other = ClientData(LogIn("tablet"));
    EXPECT_NE(other["userInfo"]["code"], code);
    EXPECT_EQ(other["sequence"], 0);
    EXPECT_EQ(other["levelData"], (Json{{"currentLevel", 1},
                                        {"gold", 0},
                                        {"boosterFreeUsageTimeByName", Json::object()},
                                        {"dayCreateAccount", kStartMilliseconds / 86'400'000},
                                        {"lastTimeOffline", 0}}));

    const Json again = LogIn();
    EXPECT_THAT(Events(again), ElementsAre("sc_login", "sc_update_all_data"));
    EXPECT_EQ(ClientData(again)["userInfo"]["code"], code);
    EXPECT_THAT(server->Devices(), ElementsAre("phone", "tablet"));
}

TEST_F(GameServerTest, RecordsAreNotEchoedAndReturnAfterARestartWithTheServersOwnFields) {
    const Json code = ClientData(LogIn())["userInfo"]["code"];
    const std::pair<std::string, Json> updates[] = {
        {"CSUpdateUserInfo", {{"userInfo", {{"code", 5}, {"displayName", "Ann"}}}}},
        {"cs_update_daily_reward_data", {{"sequence", 1}, {"dailyRewardData", {{"day", 2}}}}},
        {"cs_update_adventure_data", {{"sequence", 2}, {"adventureData", {{"stage", 3}}}}},
        {"CSUpdateLiveData", {{"data", {{"sequence", 40}, {"lives", 4}}}}},
        {"CSTrackingLevelUpdate", {{"levelTrackingData", {{"sequence", 9}}}}},
        {"CSSuperVIPUpdate", {{"data", {{"sequence", 6}, {"winStreak", 10}}}}},
        {"CSSuperVipDataUpdate", {{"eventData", {{"sequence", 2}, {"buyCount", {1, 0, 0}}}}}},
    };
    for (const auto& [event, message] : updates) EXPECT_EQ(client->Say(event, message), Json::object()) << event;
    EXPECT_EQ(SaveGold(3, 70), Json::object());

    now += 2 * 86'400'000;
    const std::int64_t left = now / 1000;
    Restart();
    now += 60'000;
    Json answers = LogIn(), data = ClientData(answers);
    EXPECT_EQ(data["sequence"], 3);
    EXPECT_EQ(data["levelData"],
              (Json{{"gold", 70}, {"dayCreateAccount", kStartMilliseconds / 86'400'000}, {"lastTimeOffline", left}}));
    EXPECT_EQ(data["userInfo"], (Json{{"code", code}, {"displayName", "Ann"}, {"lastTimeLogin", left + 60}}));
    EXPECT_EQ(data["dailyRewardData"]["day"], 2);
    EXPECT_EQ(data["vehicleAdventureData"]["stage"], 3);
    EXPECT_EQ(answers["SCLive"]["data"]["lives"], 4);
    EXPECT_EQ(answers["SCTrackingLevel"]["levelTrackingData"]["sequence"], 9);
    EXPECT_EQ(answers["SCSuperVIP"]["dataServer"]["winStreak"], 10);
    EXPECT_EQ(answers["SCSuperVipPack"]["data"]["buyCount"], Json::array({1, 0, 0}));
    EXPECT_EQ(complaints, 0);
}

TEST_F(GameServerTest, TheSuperVipPackIsPutOnOfferOnRequestAndThenKeptAsThePlayerLeftIt) {
    LogIn();
    const Json offered = client->Say("CSRequireSuperVIPPack", Json::object())["SCSuperVipPack"]["data"];
    EXPECT_EQ(offered["buyCount"], Json::array({0, 0, 0}));
    EXPECT_GT(offered["id"], 0);
    client->Say("CSSuperVipDataUpdate",
                {{"eventData", {{"sequence", 3}, {"id", offered["id"]}, {"buyCount", {0, 1, 0}}}}});
    EXPECT_EQ(client->Say("CSRequireSuperVIPPack", Json::object())["SCSuperVipPack"]["data"]["buyCount"],
              Json::array({0, 1, 0}));
    EXPECT_EQ(LogIn()["SCSuperVipPack"]["data"]["sequence"], 3);
}

TEST_F(GameServerTest, TheBlankRecordsOfAWipedClientDoNotReplaceItsProgress) {
    LogIn();
    SaveGold(20, 900);
    client->Say("CSUpdateLiveData", {{"data", {{"sequence", 8}, {"lives", 2}}}});
    client->Say("CSUpdateUserInfo", {{"userInfo", {{"code", 7}, {"vipPoint", 30}}}});

    SaveGold(1, 0);
    client->Say("CSUpdateLiveData", {{"data", {{"sequence", 1}, {"lives", 10}}}});
    client->Say("CSUpdateUserInfo", {{"userInfo", {{"code", 0}, {"vipPoint", 0}}}});

    Json answers = LogIn(), data = ClientData(answers);
    EXPECT_EQ(data["sequence"], 20);
    EXPECT_EQ(data["levelData"]["gold"], 900);
    EXPECT_EQ(data["userInfo"]["vipPoint"], 30);
    EXPECT_EQ(answers["SCLive"]["data"]["lives"], 2);
}

TEST_F(GameServerTest, RequestsAreAnsweredUnderTheirId) {
    client.emplace(ports.game);
    Json time = client->Say("cs_system_time", {{"_id", "a"}, {"r", 2}})["cs_sc_response"];
    EXPECT_EQ(time["_id"], "a");
    EXPECT_EQ(time["success"], true);
    EXPECT_EQ(time["message"], std::to_string(kStartMilliseconds));

    const auto rate = [&](int r) {
        return client->Say("CSGetLevelElo", {{"_id", "b"}, {"r", r}, {"levelCurrent", 255}});
    };
    EXPECT_THAT(Events(rate(1)), ElementsAre("cs_sc_response", "SCLevelElo"));
    EXPECT_THAT(Events(rate(2)), ElementsAre("SCLevelElo", "cs_sc_response"));

    const Json ratings = rate(0)["SCLevelElo"]["listLevel"];
    ASSERT_GT(ratings.size(), 1u);
    for (int level = 255; const Json& rating : ratings) {
        EXPECT_EQ(rating["level"], level++);
        EXPECT_THAT(rating["eValue"].get<int>(), testing::AllOf(testing::Ge(1), testing::Le(10)));
    }
}

TEST_F(GameServerTest, LevelsAreSentWhenTheClientsAreOldOrMissing) {
    LogIn();
    EXPECT_EQ(CheckLevels(324, 0), nullptr) << "no folder";

    Put(options.levelsFolder / "level 3.txt", "three");
    Put(options.levelsFolder / "level 3.txt.bak", "not a level");
    Json update = CheckLevels(324, 0);
    EXPECT_EQ(update["levels_data"], Json::parse(R"([{"level": 3, "levelData": "three"}])"));
    EXPECT_EQ(update["ab_levels_data"], Json::array());
    const int version = update["last_version"];
    EXPECT_GT(version, 324);
    EXPECT_EQ(CheckLevels(version, 1), nullptr);
    EXPECT_NE(CheckLevels(version, 0), nullptr) << "the client's files are gone";

    Put(options.levelsFolder / "level 3.txt", "edited");
    EXPECT_GT(CheckLevels(version, 1)["last_version"], version);
    EXPECT_GT(CheckLevels(900, 1)["last_version"], 900) << "the client has been to another server";
}

TEST_F(GameServerTest, AnAbSetIsSentOnceAndOnlyFromInsideTheFolder) {
    LogIn();
    Put(options.levelsFolder / "b2" / "level 5.txt", "five");
    Put(TempDir() / "x" / "level 5.txt", "private");

    Json update = CheckLevels(324, 0, "b2");
    EXPECT_EQ(update["levels_data"], Json::array());
    EXPECT_EQ(update["ab_levels_value"], "b2");
    EXPECT_EQ(update["ab_levels_data"][0]["levelData"], "five");
    EXPECT_EQ(CheckLevels(324, 0, "b2", update["md5_text_levels"]), nullptr);
    for (const std::string& name : {std::string("../x"), (TempDir() / "x").string()})
        EXPECT_EQ(CheckLevels(324, 0, name), nullptr) << name;
}

TEST_F(GameServerTest, APreviewIsAskedForUntilAPictureArrives) {
    LogIn();
    server->RequestPreview("wanted");
    EXPECT_EQ(client->Drain()["sc_get_level_preview"]["level_data"], "wanted");
    EXPECT_TRUE(LogIn().contains("sc_get_level_preview"));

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

    const auto update = [](const std::string& sequence, const std::string& record) {
        return R"(42["cs_update_level_data",{"sequence":)" + sequence + R"(,"levelData":)" + record + "}]";
    };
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
        update("9", R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
        update("9", R"({"a":")" + std::string(3'000'000, 'x') + "\"}"),
    };
    for (const std::string& packet : packets) {
        SCOPED_TRACE(packet.substr(0, 80));
        complaints = 0;
        client->Write(packet);
        EXPECT_EQ(client->Drain(), Json::object());
        EXPECT_EQ(complaints, 1);
    }
    client.emplace(ports.game);
    SaveGold(9, 1);  // before a login

    EXPECT_EQ(server->Record("phone", "levelData"), saved);
    EXPECT_EQ(ClientData(LogIn())["sequence"], 2);
    EXPECT_TRUE(server->Previews().empty());
}

TEST_F(GameServerTest, PingsGoOnWhileAnsweredAndASilentClientIsDropped) {
    using namespace std::chrono_literals;
    options.pingInterval = 20ms;
    options.pingTimeout = 1s;
    Restart();
    client.emplace(ports.game);
    for (int ping = 0; ping < 3; ++ping) {
        client->Write("3");
        EXPECT_EQ(client->Read(), "2");
    }
    while (client->Read()) {
    }
}

TEST_F(GameServerTest, OnlyAnOpenSessionCanAnnounceItselfOverUdp) {
    LogIn();
    for (const char* datagram : {"", "v_cs_udp_init:session-phone", "v_cs_udp_init:stranger:{}",
                                 "ping:session-phone:{}", "v_cs_udp_init:session-phone:{}"})
        SendDatagram(ports.udp, datagram);
    while (server->UdpSessions().empty()) std::this_thread::yield();
    EXPECT_THAT(server->UdpSessions(), ElementsAre("session-phone"));
    EXPECT_EQ(complaints, 4);
}

TEST_F(GameServerTest, ATakenPortIsAnError) { EXPECT_ANY_THROW(Backend({.ports = {.game = ports.game}})); }

}  // namespace
}  // namespace lanehop::backend
