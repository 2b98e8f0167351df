#include "ads/ads_manager.h"

#include "player/player_test.h"

namespace lanehop {
namespace {

/// Its ads end well, and at once.
struct InstantAds : Object, IAdNetwork {
    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial(const std::string&, Action onClosed, Action) override { onClosed(); }
    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowRewarded(const std::string&, Action onEarned, Action) override { onEarned(); }
    void ShowBanner() override { banner = true; }
    void HideBanner() override { banner = false; }

    bool rewardedReady = false, banner = false;
};

class AdsTest : public PlayerTest {
protected:
    std::string Interstitial(bool condition = true) {
        ads.ShowInterstitial(Answer("shown"), Answer("failed"), "TryAgain", condition);
        return std::exchange(answer_, {});
    }
    std::string Rewarded() {
        ads.ShowRewardedVideo("GoldPack", Answer("shown"), Answer("failed"));
        return std::exchange(answer_, {});
    }

    AdsManager& ads = AdsManager::Instance();
    InstantAds network;

private:
    Action Answer(const char* word) {
        return owner.Bind([this, word] { answer_ += word; });
    }

    std::string answer_;
};

TEST_F(AdsTest, WithNoNetworkEveryShowFailsAtOnceAndADoubleTapIsDropped) {
    EXPECT_EQ(Interstitial(), "failed");
    EXPECT_EQ(Rewarded(), "failed");
    RunSeconds(0.5);
    EXPECT_EQ(Rewarded(), "");
    RunSeconds(0.6);
    EXPECT_EQ(Rewarded(), "failed");
}

TEST_F(AdsTest, TheLatestCooldownHoldsBackInterstitials) {
    ads.SetNetwork(network);
    EXPECT_EQ(Interstitial(false), "failed");
    ads.DoTimeAvailableInters(600);
    ads.DoTimeAvailableInters(2);
    EXPECT_EQ(Interstitial(), "failed");
    RunSeconds(2.1);
    EXPECT_EQ(Interstitial(), "shown");
    EXPECT_EQ(Rewarded(), "shown") << "an interstitial stands in";
}

TEST_F(AdsTest, RemovingAdsLeavesOnlyTheRewardedOnes) {
    SetLevel(7);
    network.rewardedReady = true;
    ads.SetNetwork(network);
    ads.ShowBannerAds();
    EXPECT_TRUE(ads.CanOpenInterstitial() && ads.CanOpenAppOpenAds());
    bool told = false;
    Messenger::Subscribe<AdsRemoved>(owner.Bind([&] { told = true; }));

    AdsManager::SetRemoveAds(true);
    EXPECT_TRUE(told);
    EXPECT_FALSE(network.banner || ads.CanOpenInterstitial() || ads.CanOpenAppOpenAds());
    EXPECT_EQ(Interstitial(), "failed");
    EXPECT_EQ(Rewarded(), "shown");
}

}  // namespace
}  // namespace lanehop
