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

ui::Node& HudPart(std::string_view path) { return static_cast<ui::Node&>(*InGameUI::Instance().GetNode().Find(path)); }

struct WideHud : LevelScreenTest {
    ~WideHud() override { Screen::SetSize(540, 1170); }
};

// The canvas of a screen 2000 high is 1344 wide at 1400 pixels, and a little more at 1401: too little to put the
// compliments as far out as on a landscape screen without meeting the gear.
TEST_F(WideHud, AboveFourteenHundredPixelsTheTitleMakesWayAndTheBottomBarKeepsTogether) {
    const struct {
        glm::ivec2 pixels;
        bool title;
        float barWidth;
        Vec2 compliments;
    } cases[] = {{{1400, 2000}, true, 1344, {0, -140}},
                 {{1600, 900}, false, 1300, {480, 0}},
                 {{1401, 2000}, false, 1300, {672.5f - 190 - 150, 0}}};
    for (const auto& c : cases) {
        Screen::SetSize(c.pixels.x, c.pixels.y);
        Open(TestLevel().Car(kRed, 0, 0));
        EXPECT_EQ(HudPart("Title").IsActive(), c.title) << c.pixels.x;
        EXPECT_NEAR(HudPart("BottomBar").Width(), c.barWidth, 1) << c.pixels.x;
        auto* combo = SceneUi::Instance().ScreenLayer().GetInChildren<ComboPanel>();
        ASSERT_TRUE(combo);
        EXPECT_NEAR(combo->GetNode().AnchoredPosition().x, c.compliments.x, 1) << c.pixels.x;
        EXPECT_EQ(combo->GetNode().AnchoredPosition().y, c.compliments.y) << c.pixels.x;
        combo->ShowCount(2);
    }
    SaveShot("hud_wide");
}

TEST_F(Hud, BuyingTheRemovalOfAdsGivesBackTheRoomKeptForTheBanner) {
    Open(TestLevel().Car(kRed, 0, 0));
    AdsManager::Instance().OnLoadedBanner();  // as the primary network says once its banner is in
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
    const int before = icons.SpawnedCount();
    for (int i = 0; i < 2; ++i) InGameUI::Instance().DoCollectReward(gold, layer);
    EXPECT_EQ(icons.SpawnedCount(), before + 2);
    InGameUI::Instance().GetNode().SetActive(false);
    EXPECT_EQ(icons.SpawnedCount(), before);
}

}  // namespace
}  // namespace lanehop
