/*
 * Feeds a remote configuration to a small config type and checks that good values take effect, bad
 * ones are passed over, and later failed fetches change nothing. The test server supplies the
 * answers, and its last recorded request shows what the game reports back.
 */
#include "engine/io/settings.h"
#include "sdk/config/vespar_config.h"
#include "sdk/facts/player_info_repo.h"
#include "sdk/sdk_test.h"

namespace lanehop {
namespace {

constexpr char kPath[] = "/tolvgateway/abtestingservice/sdk-request/get-config";

struct Tuning : VesparConfig {
    int maxLives = 10, refill = 900, untouched = 3;
    std::string prices = "6_6";
};
BOOST_DESCRIBE_STRUCT(Tuning, (VesparConfig), (maxLives, refill, untouched, prices))

using RemoteConfig = SdkTest;

TEST_F(RemoteConfig, AnAnswerTakesEffectAndOutlastsEveryFailure) {
    Settings().abTestingHost = server.Url();
    // The text "5" becomes the number 5, "soon" can't become one and leaves refill at 900, and
    // PRICES matches prices despite its case, turning 7 into "7". The unknown key is ignored.
    server.Answer(200, R"({"runningAbTesting":"lives","abTestingFields":["maxLives","gone"],
                           "configs":{"maxLives":"5","refill":"soon","PRICES":7,"unknown":true}})");
    EXPECT_EQ(VesparConfig::Instance<Tuning>().maxLives, 10);
    std::vector<int> heard;
    VesparConfig::OnUpdateFromNet().Add(
        owner.Bind([&] { heard.push_back(VesparConfig::Instance<Tuning>().maxLives); }));
    VPlayerInfoRepo::SelfDefine::AddProperty("level", "own");
    Launch();
    EXPECT_EQ(heard, std::vector{5});
    EXPECT_EQ(VesparConfig::UpdateFromNet(), ExecState::Succeed);
    EXPECT_TRUE(Logged("The remote value refill"));

    const HttpTestServer::Reply failures[] = {{0}, {500, "{}"}, {200, ""}, {200, "null"}, {200, "<html>"}};
    for (const auto& failure : failures) {
        server.Answer(failure.status, failure.body);
        // Quitting and launching between failures shows that the values come from storage, not
        // from memory.
        Quit();
        Launch();
        EXPECT_EQ(VesparConfig::UpdateFromNet(), ExecState::Failed) << failure.body;
        EXPECT_EQ(ToJson(VesparConfig::Instance<Tuning>()),
                  R"({"maxLives":5,"refill":900,"untouched":3,"prices":"7"})");
        // A field under test without a value stays listed, empty here and null in the request.
        EXPECT_EQ(VesparConfig::AbTestingString(), "maxLives:5_gone:");
    }
    const Json request = Json::Parse(server.Requests(kPath).back().body);
    EXPECT_EQ(request["runningAbTesting"], "lives");
    EXPECT_EQ(request["abTestingConfigs"].Dump(), R"({"maxLives":"5","gone":null})");
    EXPECT_EQ(request["properties"]["level"], "own");
}

}  // namespace
}  // namespace lanehop
