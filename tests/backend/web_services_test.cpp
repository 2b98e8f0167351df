#include <future>
#include <thread>

#include "backend/backend_test.h"

namespace lanehop::backend {
namespace {

class WebServicesTest : public BackendTest {
protected:
    PostReply Ask(const std::string& path, const std::string& body) { return Post(ports.http, path, body); }

    static std::string Envelope(const std::string& uuid) {
        return Dump({{"event", "level_log"}, {"data", Dump({{"uuid", uuid}})}});
    }
};

TEST_F(WebServicesTest, TheEventLogKeepsEachRecordOnceAndNamesThoseItRefuses) {
    EXPECT_EQ(Ask("/event-log-v2", Envelope("a")).body, "Request processed successfully.");
    EXPECT_EQ(Ask("/batch/event-log-v2", "[]").body, R"({"successCount":0,"failCount":0,"errors":[]})");
    Restart();

    Json reply = Parse(Ask("/batch/event-log-v2", Dump({Envelope("a"), "torn", Envelope("b"), Envelope("b")})).body);
    EXPECT_EQ(reply["successCount"], 3);
    EXPECT_EQ(reply["failCount"], 1);
    EXPECT_EQ(reply["errors"][0]["data"], "torn");

    EXPECT_EQ(Ask("/event-log-v2", "{}").status, 400u);
    EXPECT_EQ(Ask("/batch/event-log-v2", std::string(100'000, '[')).status, 400u);
    EXPECT_EQ(Ask("/elsewhere", Envelope("c")).status, 404u);

    const auto events = server->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].event, "level_log");
    EXPECT_EQ(events[1].data, R"({"uuid":"b"})");
}

TEST_F(WebServicesTest, GamesAreAnsweredWhileABatchIsWorkedOn) {
    // The batch's complaint holds its work up until a game has been answered, or for long enough to fail.
    std::promise<void> batchStarted, gameAnswered;
    std::atomic<bool> answeredMeanwhile = false;
    options.log = [&, log = options.log](const std::string& line) {
        log(line);
        if (line.find("records of a batch") == line.npos) return;
        batchStarted.set_value();
        answeredMeanwhile = gameAnswered.get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    };
    Restart();
    WireClient game(ports.game);
    PostReply reply;
    std::thread upload([&] { reply = Ask("/batch/event-log-v2", Dump({"torn", Envelope("a")})); });

    batchStarted.get_future().wait();
    game.Say("v_cs_init_session", {{"sessionId", "session"}});
    const Json login = game.Say("cs_login", {{"device_id", "phone"}});
    gameAnswered.set_value();
    upload.join();
    EXPECT_TRUE(answeredMeanwhile);
    EXPECT_TRUE(login.contains("sc_update_all_data"));
    EXPECT_EQ(Parse(reply.body)["successCount"], 1);
}

TEST_F(WebServicesTest, TheAbAnswerIsWholeOrAFailure) {
    const auto ask = [&] { return Ask("/tolvgateway/abtestingservice/sdk-request/get-config", "{}"); };
    Put(options.abFile, R"({"configs": {"maxLives": 5}, "abTestingFields": null})");
    EXPECT_EQ(ask().body, R"({"runningAbTesting":"","abTestingFields":[],"campaignMeta":{},"configs":{"maxLives":5}})");

    // The ad networks' documents come as texts beside the file's values.
    options.adFloorsFile = options.abFile.parent_path() / "floors.json";
    Put(options.adFloorsFile, R"({"interstitial": {"adIds": ["pub/1"]}})");
    Restart();
    EXPECT_EQ(Parse(ask().body)["configs"]["moMulAdmobMetaConfig"], R"({"interstitial":{"adIds":["pub/1"]}})");

    // An empty answer would wipe the values that clients have stored.
    Put(options.abFile, R"({"configs": {"maxLi)");
    EXPECT_EQ(ask().status, 500u);

    // So would a file far larger than any answer, or of more keys than one holds, and reading it at every request
    // would stall them all; a good file again is taken at once.
    std::string manyKeys = R"({"configs": {)";
    for (int key = 0; key < 20'000; ++key) manyKeys += fmt::format(R"("k{}": 1, )", key);
    for (const std::string& refused :
         {R"({"configs": {}, "pad": ")" + std::string(1 << 20, 'x') + R"("})", manyKeys + R"("maxLives": 5}})"}) {
        Put(options.abFile, refused);
        EXPECT_EQ(ask().status, 500u);
    }
    Put(options.abFile, R"({"configs": {"maxLives": 6}})");
    EXPECT_EQ(Parse(ask().body)["configs"]["maxLives"], 6);
}

}  // namespace
}  // namespace lanehop::backend
