/*
 * Shows the simulated phone's ads on the test ad screen and checks what the player can reach
 * meanwhile. Interstitials must hold taps and the back key and can be closed after three seconds;
 * banners must appear, disappear and keep their place at any of four window sizes. The ads are
 * requested through `phone.mediation`, drawn by TestAdScreen under the persistent root, and
 * observed through `phone.ads`, tap targets and visible texts.
 */
#include "common_ui/test_ads/test_ad_screen.h"

#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "platform/simulated_phone.h"
#include "support/ui_test.h"

namespace lanehop {
namespace {

class TestAdScreenTest : public UiTest {
protected:
    // The "*" price stands for units without one of their own, and the banner's caption below
    // shows it as "$5.00 eCPM". The screen is created here, before an ad asks for it.
    TestAdScreenTest() {
        phone.ads.ReadSettings(R"({"prices": {"*": 5}})");
        TestAdScreen::Instance();
        kit::Button(canvas, "Play", kit::Green, owner.Bind([this] { ++plays; }));
    }
    // The ad screen hangs on the persistent root, which a change of scene does not clear.
    ~TestAdScreenTest() override { Scenes::PersistentRoot().DestroyChildren(); }

    // Loading takes simulated time, so half a second passes before the show; the two frames after
    // it put the ad on the screen.
    void ShowInterstitial() {
        phone.mediation.LoadInterstitial("unit");
        RunSeconds(0.5);
        phone.mediation.ShowInterstitial("unit", "test", "");
        RunFrames(2);
    }

    SimulatedPhone phone;
    int plays = 0;
};

TEST_F(TestAdScreenTest, AFullScreenAdTakesEveryTapAndTheBackKeyUntilItCloses) {
    ShowInterstitial();
    ASSERT_TRUE(phone.ads.Showing());
    EXPECT_FALSE(ui::FindTapTarget("Play")) << "covered by the ad";
    // Posts a tap at a bare point, without looking for a target first, so that the ad itself has
    // to stop it.
    TapAt({0, 0});
    EXPECT_EQ(plays, 0);

    Input::Post(Input::KeyEvent{Key::Back});
    RunFrames(1);
    EXPECT_FALSE(Input::BackPressed()) << "the game does not hear the back key";
    EXPECT_TRUE(phone.ads.Showing()) << "no close before three seconds";
    EXPECT_FALSE(ui::FindTapTarget(TestAdScreen::kCloseName));

    // The same key that did nothing before now closes the ad. One more frame passes before the
    // game's button is tried.
    RunSeconds(3);
    Input::Post(Input::KeyEvent{Key::Back});
    RunFrames(1);
    EXPECT_FALSE(phone.ads.Showing());
    RunFrames(1);
    ASSERT_TRUE(Tap("Play"));
    EXPECT_EQ(plays, 1);
}

TEST_F(TestAdScreenTest, TheCloseButtonEndsTheAdAndABannerShowsWhileItIsShown) {
    ShowInterstitial();
    RunSeconds(3);
    ASSERT_TRUE(Tap(TestAdScreen::kCloseName));
    EXPECT_FALSE(phone.ads.Showing());

    phone.mediation.CreateBanner("strip", MediationBannerPosition::BottomCenter);
    phone.mediation.ShowBanner("strip");
    RunSeconds(0.5);
    EXPECT_THAT(ui::VisibleTexts(), testing::Contains("Mediation network  |  strip  |  $5.00 eCPM"));
    phone.mediation.HideBanner("strip");
    RunFrames(1);
    EXPECT_THAT(ui::VisibleTexts(), testing::Not(testing::Contains("Mediation network  |  strip  |  $5.00 eCPM")));
}

// A banner is laid out in canvas units as every other piece is: it keeps its share of the interface's middle at
// every window, and a window that is resized after launch neither widens it over the boosters nor cuts it.
TEST_F(TestAdScreenTest, ABannerFollowsTheWindow) {
    Screen::SetSize(1200, 800);  // as launched so
    phone.mediation.CreateBanner("strip", MediationBannerPosition::BottomCenter);
    phone.mediation.ShowBanner("strip");
    RunSeconds(0.5);
    // Finds the banner anew and reads its rectangle at each call, so the values belong to the
    // window size set last.
    const auto banner = [] {
        return static_cast<ui::Node&>(*TestAdScreen::Instance().GetNode().Find("PhoneScreen/AdStrips/AdBanner"))
            .WorldRect();
    };
    // Canvas units have their origin in the middle. The left and right edges must mirror each
    // other, and the bottom edge lies at minus half the canvas height. The two frames let the
    // layout follow the new size.
    for (const glm::ivec2 pixels : {glm::ivec2{1200, 800}, {540, 1170}, {768, 1024}, {1920, 1080}}) {
        Screen::SetSize(pixels.x, pixels.y);
        RunFrames(2);
        const Rect box = banner();
        EXPECT_NEAR(box.max.x - box.min.x, 840, 1) << pixels.x;
        EXPECT_NEAR(box.min.x, -box.max.x, 1) << "in the middle at " << pixels.x;
        EXPECT_NEAR(box.min.y, -ui::CanvasSize().y / 2, 1) << "along the bottom at " << pixels.x;
    }
    // The window size is shared beyond this test, so it ends at a fixed portrait size.
    Screen::SetSize(540, 1170);
}

}  // namespace
}  // namespace lanehop
