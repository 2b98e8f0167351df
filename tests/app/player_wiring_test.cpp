#include "app/player_wiring.h"

#include "player/player_test.h"
#include "sdk/config/config_repo.h"
#include "sdk/vespar.h"

namespace lanehop {
namespace {

class PlayerWiring : public PlayerTest {
protected:
    PlayerWiring() : PlayerTest(12) { WirePlayer(); }
    ~PlayerWiring() override {
        Application::ShutDown();
        Vespar::Reset();
    }
};

TEST_F(PlayerWiring, AnABAnswerCapsTheLivesAlsoOfflineAfterwards) {
    VConfigRepo::Save({.configs = {{"maxLives", 5}}});
    VesparConfig::OnUpdateFromNet()();
    EXPECT_EQ(Lives().Data().lives, 5);

    Player().LoseLevel();
    Restart(WrapperTime::SecondOneDay);
    Lives().AddLive(3);
    EXPECT_EQ(Lives().Data().lives, 5);
}

}  // namespace
}  // namespace lanehop
