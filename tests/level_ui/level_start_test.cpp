/*
 * Runs boards inside the whole level screen and checks what the HUD does after taps, window
 * resizes and banner events. The plain tests open on the fixture's default level 41, while the
 * tutorial test asks for level 1. The HUD, the ads manager and the icon pool are reached through
 * shared accessors, so a test has to open its board before it looks up any HUD part.
 */
#include <gmock/gmock.h>

#include "core/feedback/combo_panel.h"
#include "engine/render/screen.h"
#include "level_ui/hud/hide_ui_ux_mkt.h"
#include "level_ui/hud/ui_ads_banner.h"
#include "level_ui/level_screen_test.h"
#include "support/picture.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

struct FirstLevel : LevelScreenTest {
    FirstLevel() : LevelScreenTest(1) {}
};

// Play names all five cars, car 2 among them again, so the win shows that the whole order still
// goes through after the early tap.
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
    // The text goes to whichever field has the focus, so the press on the colour field has to come
    // first.
    ui::TextInput::Focused()->Type("00FF00");
    Press("Tint Ground");
    EXPECT_EQ(GameManager::Camera().background, Rgb(0x00FF00));
    Press("Toggle HUD");
    EXPECT_FALSE(CanPress("Settings"));
    SaveShot("capture_tool");
}

// The path starts at the HUD's own node. The result is dereferenced at once, so the part must
// exist.
ui::Node& HudPart(std::string_view path) { return static_cast<ui::Node&>(*InGameUI::Instance().GetNode().Find(path)); }

struct WideHud : LevelScreenTest {
    // The window size is global and would otherwise carry over into the tests that run after this
    // one.
    ~WideHud() override { Screen::SetSize(540, 1170); }
};

// However wide the window, the HUD is laid out as on a 3:4 screen at most, in the middle: its title, its gear and its
// compliments keep their places, and the bottom bar keeps its controls together.
TEST_F(WideHud, InAWideWindowTheHudStandsInTheMiddleAsOnATablet) {
    const struct {
        glm::ivec2 pixels;
        // The widths fit a layout 1920 units high: 1920 * 1400 / 2000 = 1344 and 1920 * 3 / 4 =
        // 1440. The last two windows are wider than 3:4 and stay at 1440.
        float width;
    } cases[] = {{{1400, 2000}, 1344}, {{768, 1024}, 1440}, {{1600, 900}, 1440}, {{1920, 1080}, 1440}};
    for (const auto& c : cases) {
        Screen::SetSize(c.pixels.x, c.pixels.y);
        Open(TestLevel().Car(kRed, 0, 0));
        EXPECT_TRUE(HudPart("Title").IsActiveInScene()) << c.pixels.x;
        EXPECT_NEAR(HudPart("BottomBar").Width(), c.width, 1) << c.pixels.x;
        const Rect gear = HudPart("InGameSetting/Column/Settings").WorldRect();
        // World positions count from the middle, so half the width is the right edge; at 1440 the
        // gear may end between 560 and 880.
        EXPECT_NEAR(gear.max.x, c.width / 2, 160) << c.pixels.x;
        auto* combo = SceneUi::Instance().ScreenLayer().GetInChildren<ComboPanel>();
        ASSERT_TRUE(combo);
        EXPECT_EQ(combo->GetNode().AnchoredPosition(), Vec2(0, -140)) << c.pixels.x;
        combo->ShowCount(2);
    }
    SaveShot("hud_wide");
}

TEST_F(Hud, BuyingTheRemovalOfAdsGivesBackTheRoomKeptForTheBanner) {
    Open(TestLevel().Car(kRed, 0, 0));
    AdsManager::Instance().OnLoadedBanner();  // as the primary network says once its banner is in
    // Measured while the banner has its room. A bar that had not been raised would fail the
    // comparison below too.
    const float raised = HudPart("BottomBar").AnchoredPosition().y;

    AdsManager::SetRemoveAds(true);
    EXPECT_LT(HudPart("BottomBar").AnchoredPosition().y, raised);
    EXPECT_FALSE(HudPart("AdsBanner").IsActive());
}

TEST_F(Hud, AHudOpenedAfterItsBannerLoadedMakesRoomForIt) {
    AdsManager::Instance().SdkInitializationCompletedEvent();
    MarketAds::Settle(1);  // the primary banner is in, hidden, before the level opens
    Open(TestLevel().Car(kRed, 0, 0));
    MarketAds::Settle(1);
    ASSERT_THAT(MarketAds::Market().Strips(), testing::SizeIs(1));
    EXPECT_GT(HudPart("BottomBar").AnchoredPosition().y, UIAdsBanner::kHeight);
}

TEST_F(Hud, FloatingRewardsGoBackToTheirPoolWhenItIsSwitchedOff) {
    Open(TestLevel().Car(kRed, 0, 0));
    ui::Node& layer = SceneUi::Instance().ScreenLayer();
    auto& gold = ui::AddWidget<UIReward>(layer, "Gold").Set(std::make_shared<GoldReward>(5));
    const Pool& icons = Pool::Named(Pool::kIcon);
    // The count is compared with this start, so icons already out do not matter.
    const int before = icons.SpawnedCount();
    for (int i = 0; i < 2; ++i) InGameUI::Instance().DoCollectReward(gold, layer);
    EXPECT_EQ(icons.SpawnedCount(), before + 2);
    // The test lets no time pass before this, so the icons go back because of the switch and not
    // because their flight has ended.
    InGameUI::Instance().GetNode().SetActive(false);
    EXPECT_EQ(icons.SpawnedCount(), before);
}

}  // namespace
}  // namespace lanehop
