/*
 * Drives the shared AdsManager through interstitial, rewarded, banner and app-open requests and
 * checks which network's ad comes up and what the caller hears. Callbacks append a word to one
 * string, which is emptied on reading, so an empty answer means neither callback has run yet. The
 * plain fixture starts no network; the derived one puts priced networks on a test market and then
 * tells the manager that initialization is complete. Time moves only when a test runs it, and a
 * market ad stays up until the test watches or closes it.
 */
#include "ads/ads_manager.h"

#include <gmock/gmock.h>

#include "ads/admob/ad_flow_guard.h"
#include "ads/market_ads.h"
#include "ads/pag/pag_ads_manager.h"
#include "engine/loop/application.h"
#include "player/player_test.h"
#include "sdk/config/config_repo.h"

namespace lanehop {
namespace {

class AdsTest : public PlayerTest {
protected:
    AdsTest() { SetLevel(41); }

    // Returns what was heard inside the call itself: "failed" for a refusal at once, an empty
    // string while the ad is still on its way or on screen.
    std::string Interstitial(bool condition = true) {
        ads.ShowInterstitial(Answer("shown"), Answer("failed"), "TryAgain", condition);
        return Answered();
    }
    std::string Rewarded() {
        ads.ShowRewardedVideo("GoldPack", Answer("paid"), Answer("failed"));
        return Answered();
    }
    /// What the callers heard so far.
    std::string Answered() { return std::exchange(answer_, {}); }

    // Saving the answer is not enough: OnUpdateFromNet() returns a callable, and the second pair
    // of parentheses runs it.
    static void SetFloor(const std::string& floor) {
        ConfigResponse answer;
        answer.configs["v_ecpm_show_inter"] = floor;
        VConfigRepo::Save(answer);
        VesparConfig::OnUpdateFromNet()();
    }

    AdsManager& ads = AdsManager::Instance();

private:
    // Words are appended, not assigned, so a callback that ran twice would read "paidpaid". The
    // lambda keeps the bare pointer, so pass string literals.
    Action Answer(const char* word) {
        return owner.Bind([this, word] { answer_ += word; });
    }

    std::string answer_;
};

TEST_F(AdsTest, WithNoNetworkUpEveryShowFailsAtOnceAndADoubleTapIsDropped) {
    EXPECT_EQ(Interstitial(), "failed");
    EXPECT_EQ(Rewarded(), "failed");
    RunSeconds(0.5);
    // The dropped tap must not restart the second: the next request comes 1.1 s after the first
    // one but just 0.6 s after this one, and it has to be answered.
    EXPECT_FALSE(ads.ShowRewardedVideo("GoldPack", {}, {})) << "inside the second after the last request";
    EXPECT_EQ(Answered(), "");
    RunSeconds(0.6);
    EXPECT_EQ(Rewarded(), "failed");
}

/// The primary network up on the market, and the third network started beside it.
class MarketAdsTest : public AdsTest {
protected:
    MarketAdsTest() { Start(5, 5); }
    /// A fresh market at those prices in dollars a thousand, and the networks started on it.
    void Start(double primary, double third) {
        market.reset();
        // The script runs before the core is initialized, so the third network's price is already
        // in place when the first loads are asked for.
        market.emplace(primary, [third](AdMarket& market) { market.SetPrice(AdNetworkName::kDirect, third); });
        // MarketAds hands the core an empty completion callback, so the manager has to be told
        // here.
        ads.SdkInitializationCompletedEvent();
        MarketAds::Settle(1);
    }
    /// The network of the full-screen ad that comes up, or "none".
    static std::string Up() {
        // Each call moves the clock by half a second, which matters in tests that measure time.
        MarketAds::Settle(0.5);
        const TestAdShow* show = MarketAds::Market().Showing();
        return show ? show->network : "none";
    }

    std::optional<MarketAds> market;
};

TEST_F(MarketAdsTest, TheLatestCooldownHoldsBackInterstitials) {
    EXPECT_EQ(Interstitial(false), "failed");
    ads.DoTimeAvailableInters(600);
    // The later call replaces the longer wait: 2.1 s are enough below, although 600 s were asked
    // for first.
    ads.DoTimeAvailableInters(2);
    EXPECT_EQ(Interstitial(), "failed");
    RunSeconds(2.1);
    EXPECT_EQ(Interstitial(), "");
    MarketAds::WatchAll();
    EXPECT_EQ(Answered(), "shown");
}

TEST_F(MarketAdsTest, EachShowGoesToTheBetterPaidProvider) {
    const struct {
        const char* kind;
        double primary, third;
        const char* floor;
        // The floor includes its own value: a third price of 7 passes a floor of 7, while 6 shows
        // nothing. It holds for interstitials alone, as a rewarded ad at 6 still shows under a
        // floor of 9. Equal prices go to the mediation.
        const char* shown;
    } cases[] = {
        {"interstitial", 5, 4, "0", "mediation"}, {"interstitial", 5, 5, "0", "mediation"},
        {"interstitial", 5, 6, "0", "direct"},    {"interstitial", 5, 6, "7", "none"},
        {"interstitial", 5, 7, "7", "direct"},    {"interstitial", 0, 3, "4", "none"},
        {"rewarded", 5, 5, "0", "mediation"},     {"rewarded", 5, 6, "9", "direct"},
        {"rewarded", 0, 2, "0", "direct"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {} and {}, floor {}", c.kind, c.primary, c.third, c.floor));
        SetFloor(c.floor);
        // Starting runs about seven seconds, so a rewarded case is clear of the one-second
        // double-tap window left by the case before.
        Start(c.primary, c.third);
        const std::string answer = std::string(c.kind) == "rewarded" ? Rewarded() : Interstitial();
        EXPECT_EQ(Up(), c.shown);
        if (Up() == "none") EXPECT_EQ(answer, "failed");
        MarketAds::WatchAll();
        // Throws away what the watched ad answered, or it would be read as part of the next case's
        // answer.
        Answered();
    }
}

TEST_F(MarketAdsTest, ARequestWhileAnAdIsUpFailsAtOnceAndTheFirstStillEndsOnce) {
    EXPECT_EQ(Rewarded(), "");
    ASSERT_EQ(Up(), "mediation");
    EXPECT_EQ(Interstitial(), "failed");
    // Gets past the double-tap window, so that the refusal comes from the ad on screen. A dropped
    // tap would have answered nothing instead of "failed".
    RunSeconds(1.1);
    EXPECT_EQ(Rewarded(), "failed");
    MarketAds::WatchAll();
    EXPECT_EQ(Answered(), "paid");
}

TEST_F(MarketAdsTest, RemovingAdsTakesTheBannerAtOnceAndLeavesOnlyRewardedAds) {
    ads.ShowBannerAds();
    MarketAds::Settle(1);
    EXPECT_THAT(MarketAds::Market().Strips(), testing::SizeIs(1));
    EXPECT_TRUE(ads.CanOpenInterstitial() && ads.CanOpenAppOpenAds());
    bool told = false;
    Messenger::Subscribe<AdsManager::RemoveAdsPack>(owner.Bind([&] { told = true; }));

    AdsManager::SetRemoveAds(true);
    EXPECT_TRUE(told);
    // Checked without running any time: the strip must be gone when SetRemoveAds returns.
    EXPECT_THAT(MarketAds::Market().Strips(), testing::IsEmpty());
    EXPECT_FALSE(ads.CanOpenInterstitial() || ads.CanOpenAppOpenAds());
    ads.ShowBannerAds();
    MarketAds::Settle(1);
    EXPECT_THAT(MarketAds::Market().Strips(), testing::IsEmpty());
    EXPECT_EQ(Interstitial(), "failed");
    EXPECT_EQ(Rewarded(), "");
    MarketAds::WatchAll();
    EXPECT_EQ(Answered(), "paid");
}

TEST_F(MarketAdsTest, ClosingARewardedAdEarlyPaysNothing) {
    EXPECT_EQ(Rewarded(), "");
    MarketAds::CloseNow();
    EXPECT_EQ(Answered(), "failed");
}

TEST_F(MarketAdsTest, AReturnAfterFiveMinutesOfPlayStartsTheCooldownAndAnAppOpenAd) {
    const auto comeBack = [] {
        Application::SetPaused(true);
        Application::SetPaused(false);
        MarketAds::Settle(1);
    };
    // The ten seconds of margin are more than the seven that Start has already run, so this return
    // is too early even if those count as play.
    RunSeconds(AdsManager::AppOpenAfterSeconds - 10);
    comeBack();
    EXPECT_TRUE(ads.IsAvailableInters()) << "not five minutes yet";
    RunSeconds(12);
    comeBack();  // the first return only loads the app-open ad
    EXPECT_FALSE(ads.IsAvailableInters());
    EXPECT_EQ(Up(), "none");
    comeBack();
    ASSERT_NE(MarketAds::Market().Showing(), nullptr);
    EXPECT_EQ(MarketAds::Market().Showing()->kind, AdKind::AppOpen);
    MarketAds::WatchAll();
    // Waits out the play time again, leaving the ad flow just below as the reason why no app-open
    // ad comes up.
    RunSeconds(AdsManager::AppOpenAfterSeconds + 1);
    Vespar::Admob::AdFlowGuard::BeginAdFlow();
    Vespar::Admob::AdFlowGuard::EndAdFlow();
    comeBack();
    EXPECT_EQ(Up(), "none") << "within two seconds of another ad";
}

TEST_F(MarketAdsTest, TheThirdBannerShowsWhenPaidMoreAndItsFailureFallsBackToThePrimaryOne) {
    Start(5, 50);
    ads.ShowBannerAds();
    MarketAds::Settle(1);
    ASSERT_THAT(MarketAds::Market().Strips(), testing::SizeIs(1));
    EXPECT_EQ(MarketAds::Market().Strips()[0].network, AdNetworkName::kDirect);
    ads.HideBannerAds();
    MarketAds::Settle(1);
    EXPECT_THAT(MarketAds::Market().Strips(), testing::IsEmpty());

    // Set on the banner unit after the first show, so the third network still wins on price, 50
    // against 5, and fails at display.
    MarketAds::Market().SetMode(std::string(PAGAdsManager::Banner320X50SlotId), AdMode::DisplayFailure);
    ads.ShowBannerAds();
    MarketAds::Settle(1);
    ASSERT_THAT(MarketAds::Market().Strips(), testing::SizeIs(1));
    EXPECT_EQ(MarketAds::Market().Strips()[0].network, AdNetworkName::kMediation);
}

TEST_F(MarketAdsTest, TheFirstBannerComparisonKnowsThePrimaryPrice) {
    // If the primary price were still unknown at the first comparison, the third network's 6 would
    // win over the real 10.
    Start(10, 6);
    ads.ShowBannerAds();
    MarketAds::Settle(1);
    ASSERT_THAT(MarketAds::Market().Strips(), testing::SizeIs(1));
    EXPECT_EQ(MarketAds::Market().Strips()[0].network, AdNetworkName::kMediation);
}

// Uses the plain fixture because the request has to come before any market exists. The manager
// must remember it until initialization is reported.
TEST_F(AdsTest, ABannerAskedForBeforeTheMediationIsUpShowsOnceItIs) {
    ads.ShowBannerAds();
    MarketAds market;
    ads.SdkInitializationCompletedEvent();
    MarketAds::Settle(1);
    EXPECT_THAT(MarketAds::Market().Strips(), testing::SizeIs(1));
}

}  // namespace
}  // namespace lanehop
