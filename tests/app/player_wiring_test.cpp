/*
 * Runs the player's wiring together with the SDK against a local HTTP server. One test follows a
 * remote limit on lives into the player's data and through an offline restart, the other reads the
 * log rows that gold and booster changes leave waiting.
 */
#include "app/player_wiring.h"

#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "player/player_test.h"
#include "sdk/config/vespar_config.h"
#include "sdk/host/vespar_main.h"
#include "sdk/http_test_server.h"
#include "sdk/sending/log_send_service.h"
#include "sdk/threads/workers.h"
#include "sdk/vespar.h"

namespace lanehop {
namespace {

class PlayerWiring : public PlayerTest {
protected:
    // Level 12 reappears as the last column of each logged row.
    PlayerWiring() : PlayerTest(12) { WirePlayer(); }
    ~PlayerWiring() override {
        Application::ShutDown();
        Vespar::Reset();
    }

    /// Starts the SDK, and runs until its fetch is over and has been announced.
    static void Fetch() {
        Vespar::Start();
        // Runs at least 20 frames, then until the start is complete, with 600 frames as the limit.
        // Waiting for idle workers after each frame keeps the result independent of thread speed.
        for (int frame = 0; frame < 20 || (!VesparMain::InitComplete() && frame < 600); ++frame) {
            RunFrames(1);
            while (!Workers::Idle()) std::this_thread::yield();
        }
    }

    HttpTestServer server;
};

// The limit must survive in saved data: the second fetch fails and the hooks are wired afresh, yet
// adding three lives still stops at 5.
TEST_F(PlayerWiring, AnABAnswerCapsTheLivesAlsoOfflineAfterwards) {
    Settings().abTestingHost = server.Url();
    server.Answer(200, R"({"configs":{"maxLives":5}})");
    Fetch();
    EXPECT_EQ(Lives().Data().lives, 5);

    Player().LoseLevel();
    server.Answer(0, "");
    Restart(WrapperTime::SecondOneDay);
    Vespar::Reset();
    PlayerHooks::Instance() = {};
    WirePlayer();
    Fetch();
    EXPECT_EQ(VesparConfig::UpdateFromNet(), ExecState::Failed);
    Lives().AddLive(3);
    EXPECT_EQ(Lives().Data().lives, 5);
}

// The cheat's 5000 gold leaves no row. Two boosters are logged twice, as 1800 gold of worth, 900
// each, and as 2 pieces. The 1900 spent in the shop has only its Gold row.
TEST_F(PlayerWiring, GoldAndBoostersAreLoggedByTheirWorthAndAsThemselves) {
    Player().AddGold(5000, "Cheat", "Home");
    Player().AddGold(50, "EndLevel_Base", "InGame");
    Player().SubtractGold(1900, "LiveShopGold", "Home");
    Player().SubtractBooster("SortBooster", 2, "InGame", "InGame");

    std::vector<std::string> rows;
    for (const PlainLog& record : LogSendService::Instance().Waiting()) {
        std::string& row = rows.emplace_back();
        for (const char* column : {"flowType$", "itemType$", "currency$", "itemId", "amount", "currentLevel"})
            row += (row.empty() ? "" : " ") + record.columns[column].AsString();
    }
    EXPECT_THAT(rows, testing::ElementsAre(
                          "Source EndLevel_Base TotalGold InGame 50 12", "Source EndLevel_Base Gold InGame 50 12",
                          "Sink LiveShopGold Gold Home 1900 12", "Sink InGame_SortBooster TotalGold InGame 1800 12",
                          "Sink InGame SortBooster InGame 2 12"));
}

}  // namespace
}  // namespace lanehop
