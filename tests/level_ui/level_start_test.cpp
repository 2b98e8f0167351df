#include "level_ui/hud/hide_ui_ux_mkt.h"
#include "level_ui/level_screen_test.h"
#include "support/picture.h"

namespace lanehop {
namespace {

struct FirstLevel : LevelScreenTest {
    FirstLevel() : LevelScreenTest(1) {}
};

TEST_F(FirstLevel, ATapBeforeTheFirstStepCannotStrandTheTutorial) {
    Build(TestLevel().CarsInARow({kRed, kRed, kRed, kRed, kRed}));
    ASSERT_TRUE(RunUntil([] { return Level().IsOpen(); }));
    Tap(2);
    RunSeconds(2);
    Play({2, 1, 0, 3, 4});
    EXPECT_EQ(State(), GameState::Win);
}

using Hud = LevelScreenTest;

TEST_F(Hud, TheCaptureToolClearsItAndTintsTheGround) {
    Open(TestLevel().Car(kRed, 0, 0));
    InGameUI::Instance().uiTestMKT->Shown(true).ClickCheat();
    Press("HexColor");
    ui::TextInput::Focused()->Type("00FF00");
    Press("Tint Ground");
    EXPECT_EQ(GameManager::Camera().background, Rgb(0x00FF00));
    Press("Toggle HUD");
    EXPECT_FALSE(CanPress("Settings"));
    SaveShot("capture_tool");
}

}  // namespace
}  // namespace lanehop
