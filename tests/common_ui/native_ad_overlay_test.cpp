/*
 * Takes a native ad through its whole life on a simulated phone: configured, loaded, shown after a
 * partner's interstitial, closed. The fixture supplies the ad's price, the remote configuration
 * and a button that stands for the game's popups. The test then checks by pictures and tap targets
 * that the overlay lies above the popups and the ad above the overlay. Configuration has to arrive
 * before InitQvxAd, and loading needs both game time and the ad workers to finish.
 */
#include <gmock/gmock.h>

#include "ads/native/qvx_ad_manager.h"
#include "ads/native/qvx_ad_overlay.h"
#include "common_ui/test_ads/test_ad_screen.h"
#include "platform/simulated_phone.h"
#include "support/picture.h"
#include "support/ui_test.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

class NativeAdOverlayTest : public UiTest {
protected:
    // The id priced here is the one the configuration lists, so the phone has an ad to offer for
    // it. Each ratio list has a single non-zero entry, which leaves nothing to chance between
    // runs.
    NativeAdOverlayTest() {
        phone.ads.ReadSettings("{}");
        phone.ads.SetPrice("native-inter", 6);
        TestAdScreen::Instance();
        QvxAdsConfigsData data;
        data.interstitial = {.adIds = {"native-inter"}, .adMultipliers = {"0"}, .isEnable = true};
        data.interstitial.ratioTemplate = {0, 0, 0, 1};
        data.interstitial.openStorePositionRatio = {0, 0, 0, 1};
        data.interstitial.closePositionRatio = {1, 0, 0, 0};
        data.interstitial.nativeStyleRatio = {1, 0, 0};
        // The provider is called after this constructor has ended, so it holds the JSON text by
        // value and not a reference to `data`.
        QvxAdManager::remoteConfigProvider = [text = ToJson(data)] {
            QvxAdsConfig remote;
            remote.moMulQvxAdsConfigsVer2 = text;
            return std::optional(remote);
        };
        // A popup of the game's, on the highest canvas the game draws.
        ui::Node& popups = ui::AddCanvas(Root(), LayerOrder::kLoading, "Popups");
        kit::Button(popups, "Play", kit::Green, owner.Bind([this] { ++plays; }));
    }
    // The ad screen and overlay live outside the test's scene and would reach the next test. This
    // body runs while `phone` still exists, because members are destroyed after it.
    ~NativeAdOverlayTest() override {
        Scenes::PersistentRoot().DestroyChildren();
        RunFrames(1);
        QvxAdManager::ResetShared();
    }

    SimulatedPhone phone;
    int plays = 0;
};

TEST_F(NativeAdOverlayTest, TheBlackOverlayCoversThePopupsAndTheNativeAdDrawsAboveIt) {
    QvxAdManager& manager = QvxAdManager::Instance();
    VesparConfig::OnUpdateFromNet()();
    manager.InitQvxAd();
    // Time passes for the load to start, the workers finish it on their side, and two frames let
    // the game take in the result.
    RunSeconds(0.6);
    phone.ads.WaitForWorkers();
    RunFrames(2);
    ASSERT_TRUE(manager.IsNativeReady(QvxAdType::Interstitial));

    int ended = 0;
    // The partner's ad is played by a function that reports itself hidden at once. The overlay
    // must therefore be up when this call returns, before a frame has run.
    manager.ShowInterstitialThenNative([](QvxInterstitialCallbacks callbacks) { callbacks.OnHidden(); },
                                       owner.Bind([&] { ++ended; }), {});
    EXPECT_TRUE(QvxAdOverlay::Instance().IsShown());
    SaveShot("black_overlay_before_native_ad");  // the frame between the partner's close and the native ad
    RunFrames(3);
    ASSERT_TRUE(phone.ads.Showing());
    SaveShot("native_ad_over_black_overlay");
    EXPECT_FALSE(ui::FindTapTarget("Play")) << "covered by the overlay";
    EXPECT_TRUE(ui::FindTapTarget(TestAdScreen::kCloseName)) << "the ad takes its taps above the overlay";

    ASSERT_TRUE(Tap(TestAdScreen::kCloseName));
    phone.ads.WaitForWorkers();
    RunFrames(3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(QvxAdOverlay::Instance().IsShown());
    EXPECT_TRUE(Tap("Play"));
    EXPECT_EQ(plays, 1);
}

}  // namespace
}  // namespace lanehop
