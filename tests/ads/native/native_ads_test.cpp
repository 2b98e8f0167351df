/*
 * Checks the native ad module from its configuration to the end of a show, against a simulated
 * phone whose ad market answers requests. The first tests take the pure parts alone: the ladder of
 * units, the weighted layout picks and the floor text. The others use a fixture whose Start
 * publishes the configuration and initialises the manager, after which Settle lets requests and
 * answers pass between the worker thread and the main one. Shows then run alone or behind a
 * partner's ad, and the callbacks write into a shared list whose content and order are compared.
 */
#include <gmock/gmock.h>

#include "ads/answered_consent.h"
#include "ads/native/qvx_ad_manager.h"
#include "ads/native/qvx_ad_overlay.h"
#include "ads/revenue/ad_revenue.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "engine/scene/scenes.h"
#include "platform/simulated_phone.h"
#include "sdk/startup/attribution_step.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

/// A unit configuration that loads: open-store style, buttons apart, the given ladder.
QvxAdUnitConfig Unit(std::vector<std::string> ids, std::vector<std::string> multipliers) {
    QvxAdUnitConfig unit{.adIds = std::move(ids), .adMultipliers = std::move(multipliers), .isEnable = true};
    unit.ratioTemplate = {1, 1, 1, 1};
    // A single weight above zero makes the draw certain: the store button takes position 0, and
    // the first native style is picked below in the same way.
    unit.openStorePositionRatio = {1, 0, 0, 0};
    unit.closePositionRatio = {1, 1, 1, 1};
    unit.nativeStyleRatio = {1, 0, 0};
    return unit;
}

/// A partner network's full-screen ad, shown and ended by the test.
struct Partner {
    int shows = 0;
    QvxInterstitialCallbacks interstitial;
    QvxRewardedCallbacks rewarded;
    QvxShowInterstitialDelegate Interstitial() {
        return [this](QvxInterstitialCallbacks callbacks) {
            ++shows;
            interstitial = std::move(callbacks);
        };
    }
    QvxShowRewardedDelegate Rewarded() {
        return [this](QvxRewardedCallbacks callbacks) {
            ++shows;
            rewarded = std::move(callbacks);
        };
    }
};

class NativeAds : public EngineTest {
protected:
    // The two providers are static and read the fixture's fields at each call, so a test can
    // change adsRemoved after the start and have it seen.
    NativeAds() {
        phone.ads.ReadSettings("{}");
        QvxAdManager::ResetShared();
        QvxAdManager::remoteConfigProvider = [this] { return remote; };
        QvxAdManager::adsRemovedProvider = [this] { return adsRemoved; };
        data.interstitial = Unit({"inter-default", "inter-x1.5", "inter-x2"}, {"0", "1.5", "2"});
        data.rewarded = Unit({"reward-default"}, {"0"});
        // Prices are in dollars a thousand. The default's 0.4 sets the floors: 0.4 * 1.5 = 0.60,
        // which the next unit's 0.7 meets, and 0.4 * 2 = 0.80, which the last one's does not.
        phone.ads.SetPrice("inter-default", 0.4);
        phone.ads.SetPrice("inter-x1.5", 0.7);
        phone.ads.SetPrice("inter-x2", 0.7);  // below its floor of 0.8
        phone.ads.SetPrice("reward-default", 3);
    }
    ~NativeAds() override {
        // The persistent objects go first and get a frame to do so, before the state they share is
        // cleared.
        Scenes::PersistentRoot().DestroyChildren();
        RunFrames(1);
        QvxAdManager::ResetShared();
    }

    QvxAdManager& Start() {
        // Copies the data into the remote configuration as text, so a test has to change data
        // before it calls Start. The update event is raised ahead of InitQvxAd, which then need
        // not wait for the back end.
        remote.moMulQvxAdsConfigsVer2 = ToJson(data);
        QvxAdManager& manager = QvxAdManager::Instance();
        VesparConfig::OnUpdateFromNet()();
        manager.InitQvxAd();
        return manager;
    }
    /// Until the market has answered, the module's worker has spoken and the queue is drained.
    void Settle(double seconds = 0.6) {
        // Frames are simulated but the workers run on real threads, so each frame waits for them;
        // otherwise the result would depend on the machine's speed. The two frames at the end
        // deliver what the workers posted last.
        for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) {
            RunFrames(1);
            phone.ads.WaitForWorkers();
        }
        RunFrames(2);
    }
    // One line for each request in the order sent: the unit, its floor in dollars a thousand or
    // "none", and " np" when the ad may not be personalised.
    std::vector<std::string> Requests() {
        std::vector<std::string> lines;
        for (const AdRequestNote& note : phone.ads.RequestLog())
            lines.push_back(fmt::format("{} {}{}", note.unit, note.floor ? fmt::format("{:.2f}", *note.floor) : "none",
                                        note.personalised ? "" : " np"));
        return lines;
    }
    // TryInstance is asked first, so Instance is not called while there is no overlay.
    static bool OverlayShown() { return QvxAdOverlay::TryInstance() && QvxAdOverlay::Instance().IsShown(); }
    static std::string ShowingUnit() {
        const TestAdShow* shown = AdMarket::Current().Showing();
        return shown ? shown->unit : "";
    }
    /// Closes the native test ad up now.
    void CloseAd() {
        // An ad may refuse to close at first, hence the wait of up to 20 seconds. A failure here
        // leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return phone.ads.CanClose(); }, 20));
        phone.ads.Close();
        Settle(0.1);
    }

    SimulatedPhone phone;
    QvxAdsConfig remote;
    QvxAdsConfigsData data;
    bool adsRemoved = false;
    Partner partner;
    std::vector<std::string> heard;
};

TEST(NativeAdLadder, TheFirstDefaultUnitLeadsAndTheFloorsFollowInTheirOrder) {
    // Ids and multipliers pair up by position and are trimmed. A blank id, a missing multiplier or
    // one that is negative, not a number or too large drops the pair. The first 0 goes to the
    // front as the default and later zeros are dropped; with no 0 the order stays as given.
    const struct {
        std::vector<std::string> ids, multipliers;
        std::vector<QvxLadderEntry> ladder;
    } cases[] = {
        {{"a", "b", "c"}, {"1.5", "0", "2"}, {{"b", 0}, {"a", 1.5f}, {"c", 2}}},
        {{"a", "b"}, {"0", "0"}, {{"a", 0}}},
        {{" a ", "", "c", "d", "e", "f"}, {" 0 ", "0", "-1", "NaN", "1e400", "3"}, {{"a", 0}, {"f", 3}}},
        {{"a", "b"}, {"2"}, {{"a", 2}}},  // b has no multiplier
        {{"a", "b"}, {"1", "2"}, {{"a", 1}, {"b", 2}}},
    };
    for (const auto& c : cases) {
        const QvxAdUnitConfig unit{.adIds = c.ids, .adMultipliers = c.multipliers};
        EXPECT_EQ(unit.BuildLadder(), c.ladder) << fmt::format("{}", fmt::join(c.multipliers, ","));
    }
}

TEST(NativeAdLadder, TheBuildServesANativeInterstitialAndRewardedAdOfEveryLayout) {
    // A default-constructed configuration already carries the text the build ships with, so no
    // remote answer is needed.
    const auto shipped = TryFromJson<QvxAdsConfigsData>(*QvxAdsConfig{}.moMulQvxAdsConfigsVer2);
    ASSERT_TRUE(shipped);
    for (const QvxAdType type : {QvxAdType::Interstitial, QvxAdType::Rewarded}) {
        const QvxAdUnitConfig& unit = shipped->GetConfig(type);
        EXPECT_TRUE(unit.isEnable);
        ASSERT_EQ(unit.BuildLadder().size(), 3u);
        EXPECT_TRUE(unit.BuildLadder().front().IsDefault());
        EXPECT_EQ(unit.closePositionRatio.Weights(), (std::array{1, 1, 1, 1}));
    }
    EXPECT_FALSE(shipped->GetConfig(QvxAdType::Aoa).isEnable);
}

TEST(NativeAdLadder, WeightedPicksKeepTheCloseButtonOffTheStoreButton) {
    Rng random(3);
    // Negative weights count as zero. When no weight is left the first index that is not excluded
    // wins, so {1, 0, 0, 0} without 0 gives 1. A lone entry is returned even when excluded, and an
    // excluded index outside the list, such as 9, changes nothing.
    const struct {
        std::vector<int> weights;
        int excluded, expected;
    } cases[] = {
        {{0, 0, 0, 0}, -1, 0},  {{0, 0, 0, 0}, 0, 1}, {{1, 0, 0, 0}, 0, 1}, {{0, 0, 5, 0}, 1, 2},
        {{-4, 0, 0, 7}, -1, 3}, {{3}, 0, 0},          {{0, 9, 0, 0}, 9, 1},
    };
    for (const auto& c : cases)
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(c.excluded < 0 ? QvxLayout::GetRandomWeightedIndex(c.weights, random)
                                     : QvxLayout::GetRandomWeightedIndexExcluding(c.weights, c.excluded, random),
                      c.expected)
                << fmt::format("{} without {}", fmt::join(c.weights, ","), c.excluded);
}

TEST(NativeAdLadder, AFloorTravelsAsCentsPerThousandImpressions) {
    // Dollars an impression times 1000 impressions times 100 cents: 1.2e-4 becomes 12. The text
    // has at most two decimals, so 6e-8, or 0.006 cents, rounds up to 0.01, while 4e-8 rounds to
    // zero and sends no floor at all, like zero, negative and NaN.
    const struct {
        double floorUsd;
        std::optional<std::string> text;
    } cases[] = {{1.2e-4, "12"},    {1.23456e-4, "12.35"},        {6e-4, "60"},
                 {0, std::nullopt}, {-1, std::nullopt},           {4e-8, std::nullopt},
                 {6e-8, "0.01"},    {std::nan(""), std::nullopt}, {1.5e-3, "150"},
                 {1e-5, "1"}};
    for (const auto& c : cases) EXPECT_EQ(QvxAd::FormatBidFloorCents(c.floorUsd), c.text) << c.floorUsd;
}

TEST_F(NativeAds, AKindLoadsItsDefaultUnitThenItsFloorsAtMultiplesOfItsRevenue) {
    auto& consent = IConsent::Use<AnsweredConsent>();
    consent.personalised = false;
    // With the rewarded kind switched off, the log holds interstitial requests alone and can be
    // compared whole.
    data.rewarded.isEnable = false;
    QvxAdManager& manager = Start();
    ASSERT_TRUE(RunUntil(
        [&] {
            phone.ads.WaitForWorkers();
            return Requests().size() == 2;
        },
        2));  // the default unit's answer, then at once the first floor
    RunFrames(3);
    EXPECT_EQ(Requests().size(), 2u) << "the second floor waits a tenth of a second";
    Settle();
    EXPECT_THAT(Requests(), ElementsAre("inter-default none np", "inter-x1.5 0.60 np", "inter-x2 0.80 np"));
    EXPECT_TRUE(manager.IsNativeReady(QvxAdType::Interstitial));

    // The best ready unit is shown: the first floor, which promises most. The default one, still ready, stays in use.
    manager.ShowTrackedNativeByType(QvxAdType::Interstitial, owner.Bind([&] { heard.push_back("first"); }));
    Settle(0.1);
    EXPECT_EQ(ShowingUnit(), "inter-x1.5");
    CloseAd();
    Settle();
    // Closing the first floor's ad starts no load, because the default ad is still ready and the
    // cycle lasts until that one is used.
    EXPECT_EQ(Requests().size(), 3u);
    manager.ShowTrackedNativeByType(QvxAdType::Interstitial, owner.Bind([&] { heard.push_back("second"); }));
    Settle(0.1);
    EXPECT_EQ(ShowingUnit(), "inter-default");
    // Changed before the close that starts the next cycle: the new requests lose their " np", so
    // the answer is read anew and not kept from the start.
    consent.personalised = true;
    CloseAd();
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    Settle();
    Settle();
    const std::vector<std::string> requests = Requests();
    // Skips the three requests of the first cycle.
    EXPECT_THAT(std::vector(requests.begin() + 3, requests.end()),
                ElementsAre("inter-default none", "inter-x1.5 0.60", "inter-x2 0.80"))
        << "a new cycle once the default ad is gone";
}

TEST_F(NativeAds, NothingLoadsWithoutADefaultUnitOrBeforeTheCampaignFilterPasses) {
    // Neither multiplier is 0, so this ladder has no default unit and the interstitial kind asks
    // for nothing, even when the filter lets the campaign through.
    data.interstitial = Unit({"a", "b"}, {"1", "2"});
    remote.moMulEnableCampaignFilter = true;
    remote.moMulListCampaignIdsConfigs = "c1;c2";
    // The campaign must equal a listed id exactly: another case or a leading space keeps the
    // module off. The empty entry stands for an install whose campaign never arrives.
    const struct {
        std::string campaign;
        bool enabled;
    } cases[] = {{"c2", true}, {"C2", false}, {" c2", false}, {"", false}, {"c1", true}};
    for (const auto& c : cases) {
        // The campaign is saved in the preferences, so without this the one from the case before
        // would still count.
        Prefs::SetString(QvxAdManager::_CampaignID, "");
        // The request log runs on through all cases; this marks where the current one begins.
        const std::size_t before = Requests().size();
        QvxAdManager& manager = Start();
        RunSeconds(0.1);
        if (!c.campaign.empty()) manager.SetCampaignIdFromAppsflyer(c.campaign);
        Settle();
        EXPECT_EQ(manager.IsEnabled(), c.enabled) << c.campaign;
        const std::vector<std::string> requests = Requests();
        EXPECT_EQ(std::vector(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end()),
                  c.enabled ? std::vector<std::string>{"reward-default none"} : std::vector<std::string>{})
            << c.campaign;
        // Removes the manager, so that the next case starts with a new one.
        Scenes::PersistentRoot().DestroyChildren();
        RunFrames(1);
    }
}

TEST_F(NativeAds, TheInstallsCampaignCanArriveLaterAndTheConfigurationNeverAtAll) {
    remote.moMulEnableCampaignFilter = true;
    remote.moMulListCampaignIdsConfigs = "spring";
    remote.moMulQvxAdsConfigsVer2 = ToJson(data);
    QvxAdManager& manager = QvxAdManager::Instance();
    manager.InitQvxAd();  // no answer from the back end comes
    // The wait for the configuration ends between 6.9 and 7.1 seconds after InitQvxAd, and the
    // manager then goes on with the values it has. The campaign alone, arriving just before, is
    // not enough to enable it.
    RunSeconds(6.9);
    VesparAttribution::OnConversionData()(R"({"campaign_id":"spring","media_source":"ads","af_status":"Non-organic"})");
    EXPECT_FALSE(manager.IsEnabled()) << "the configuration is still awaited";
    RunSeconds(0.2);
    EXPECT_TRUE(manager.IsEnabled());
    EXPECT_EQ(QvxAdManager::AppsflyerMediaSource, "ads");
    EXPECT_EQ(Prefs::GetString(QvxAdManager::_CampaignID), "spring");
}

TEST_F(NativeAds, ANativeAdThatNeverClosesGivesPlayBackAt62Seconds) {
    phone.ads.SetMode("reward-default", AdMode::Silence);
    QvxAdManager& manager = Start();
    Settle();
    std::vector<QvxAdType> hidden;
    manager.OnNativeAdHidden.Add(owner.Bind([&](QvxAdType type) { hidden.push_back(type); }));
    manager.ShowTrackedNativeByType(QvxAdType::Rewarded, owner.Bind([&] { heard.push_back("done"); }));
    // A refused show still calls its completion, and at once, so a caller waiting on it is never
    // left hanging. It adds no pause of its own, which is why the depth below is 1.
    manager.ShowTrackedNativeByType(QvxAdType::Rewarded, owner.Bind([&] { heard.push_back("refused"); }));
    EXPECT_THAT(heard, ElementsAre("refused")) << "one of the kind is up already";
    // The watchdog fires between 61.8 and 62.2 seconds. It has to do all that a close would: call
    // the completion, raise the hidden event, lift the pause and clear the showing ad.
    RunSeconds(61.8);
    EXPECT_THAT(heard, ElementsAre("refused"));
    EXPECT_EQ(manager.PauseDepth(), 1);
    RunSeconds(0.4);
    EXPECT_THAT(heard, ElementsAre("refused", "done"));
    EXPECT_THAT(hidden, ElementsAre(QvxAdType::Rewarded));
    EXPECT_EQ(manager.PauseDepth(), 0);
    EXPECT_FALSE(manager.Info(QvxAdType::Rewarded).showingAdInstance);
}

TEST_F(NativeAds, ACloseThatComesTwiceEndsTheShowOnce) {
    phone.ads.SetMode("reward-default", AdMode::DoubleClose);
    QvxAdManager& manager = Start();
    Settle();
    manager.ShowTrackedNativeByType(QvxAdType::Rewarded, owner.Bind([&] { heard.push_back("done"); }));
    Settle(0.1);
    CloseAd();
    // Longer than the 62-second watchdog, so a timer left running after the close would show up as
    // a second "done".
    RunSeconds(70);
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(NativeAds, AReturnFromTheBackgroundEndsWhatTheModuleLost) {
    QvxAdManager& manager = Start();
    Settle();
    // The phone's own pause as the test ad opens, and its resume after the close: nothing is left to recover.
    manager.ShowTrackedNativeByType(QvxAdType::Rewarded, owner.Bind([&] { heard.push_back("closed"); }));
    Settle(0.1);
    EXPECT_TRUE(Application::IsPaused());
    CloseAd();
    RunFrames(4);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(manager.PauseDepth(), 0);
    EXPECT_THAT(heard, ElementsAre("closed"));

    // Without a watchdog, a show still marked half a second after the return is ended in the game alone.
    manager.SetNativeShowCompletionTimeout(0);
    phone.ads.SetMode("reward-default", AdMode::Silence);
    Settle();
    manager.ShowTrackedNativeByType(QvxAdType::Rewarded, owner.Bind([&] { heard.push_back("lost"); }));
    Settle(0.1);
    // Stands for a trip to the background while the show is still marked. The check runs half a
    // second after the return: nothing has ended at 0.3 seconds, and at 0.7 the completion has
    // been called and the pause lifted.
    Application::SetPaused(true);
    Application::SetPaused(false);
    RunSeconds(0.3);
    EXPECT_THAT(heard, ElementsAre("closed"));
    RunSeconds(0.4);
    EXPECT_THAT(heard, ElementsAre("closed", "lost"));
    EXPECT_EQ(manager.PauseDepth(), 0);
}

TEST_F(NativeAds, AnInterstitialIsFollowedByANativeAdBehindTheBlackOverlay) {
    QvxAdManager& manager = Start();
    const auto show = [&] {
        manager.ShowInterstitialThenNative(partner.Interstitial(), owner.Bind([&] { heard.push_back("success"); }),
                                           owner.Bind([&] { heard.push_back("failed"); }));
    };
    // Nothing ready yet: the flow ends at the partner's close, and the load under way is not asked for again.
    show();
    EXPECT_TRUE(OverlayShown()) << "before the partner's ad";
    partner.interstitial.OnHidden();
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_FALSE(OverlayShown());
    Settle(1);  // the default unit, then the floors
    EXPECT_THAT(Requests(), testing::IsSupersetOf({"inter-default none", "inter-x1.5 0.60", "inter-x2 0.80"}));
    EXPECT_EQ(std::ranges::count(Requests(), "inter-default none"), 1);

    heard.clear();
    show();
    partner.interstitial.OnDisplayed();
    // Beyond the eight seconds after which a silent partner's flow fails; OnDisplayed has ended
    // that wait, so a long ad is not cut off.
    RunSeconds(9);
    partner.interstitial.OnHidden();
    // The repeated close must not start a second native ad or report the result early.
    partner.interstitial.OnHidden();
    Settle(0.1);
    EXPECT_EQ(ShowingUnit(), "inter-x1.5");
    EXPECT_TRUE(OverlayShown()) << "until the native ad is surely up";
    RunSeconds(1.1);
    EXPECT_FALSE(OverlayShown());
    // With a native ad to follow, the partner's close reports nothing yet; success comes when the
    // native ad closes.
    EXPECT_TRUE(heard.empty());
    CloseAd();
    EXPECT_THAT(heard, ElementsAre("success"));
}

TEST_F(NativeAds, APartnersAdThatFailsOrSaysNothingEndsItsFlowAsFailed) {
    QvxAdManager& manager = Start();
    Settle();
    manager.ShowInterstitialThenNative(partner.Interstitial(), owner.Bind([&] { heard.push_back("success"); }),
                                       owner.Bind([&] { heard.push_back("failed"); }));
    // A failed display ends the flow at once, without the native ad that is ready by now. The
    // close after it finds the flow over and adds no second result.
    partner.interstitial.OnDisplayFailed();
    partner.interstitial.OnHidden();
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(phone.ads.Showing());

    // Takes the callbacks and drops them, so neither flow hears from its partner. The generic
    // parameter lets one lambda serve both delegate types.
    const auto silent = [](auto) {};
    manager.ShowInterstitialThenNative(silent, owner.Bind([&] { heard.push_back("success"); }),
                                       owner.Bind([&] { heard.push_back("silent interstitial"); }));
    manager.ShowRewardedThenNative(silent, owner.Bind([&] { heard.push_back("success"); }),
                                   owner.Bind([&] { heard.push_back("silent rewarded"); }));
    // Each flow gives its partner eight seconds, checked here at 7.9 and 8.1, and the overlay
    // stays up until both have failed.
    RunSeconds(7.9);
    EXPECT_TRUE(OverlayShown()) << "taking every tap meanwhile";
    RunSeconds(0.2);
    EXPECT_THAT(heard, ElementsAre("failed", "silent interstitial", "silent rewarded"));
    EXPECT_FALSE(OverlayShown());
}

TEST_F(NativeAds, ARewardedFlowPaysByTheRewardEvenALittleLateAndNeverFollowsRemovedAds) {
    // Whether the flow succeeds depends on the reward, not on the native ad: without a reward it
    // fails even though the native ad was shown. After the close there is a short grace, which
    // half a second falls within and two seconds exceed.
    const struct {
        bool removed;
        int rewardAt;  // 0 before the close, 1 half a second after it, 2 two seconds after it, -1 never
        bool native, succeeds;
    } cases[] = {
        {false, 0, true, true}, {false, -1, true, false}, {true, 0, false, true},
        {true, 1, false, true}, {true, 2, false, false},
    };
    QvxAdManager& manager = Start();
    for (const auto& c : cases) {
        adsRemoved = c.removed;
        heard.clear();
        // Gives the native ad used in the case before time to be replaced, as all the cases share
        // one manager.
        Settle();
        manager.ShowRewardedThenNative(partner.Rewarded(), owner.Bind([&] { heard.push_back("success"); }),
                                       owner.Bind([&] { heard.push_back("failed"); }));
        partner.rewarded.OnDisplayed();
        if (c.rewardAt == 0) partner.rewarded.OnRewardReceived();
        partner.rewarded.OnHidden();
        Settle(0.1);
        EXPECT_EQ(ShowingUnit(), c.native ? "reward-default" : "") << c.removed << c.rewardAt;
        if (c.native) CloseAd();
        if (c.rewardAt > 0) {
            // Added to the 0.1 seconds settled above, this puts the reward about 0.5 or 2 seconds
            // after the close.
            RunSeconds(c.rewardAt == 1 ? 0.4 : 1.9);
            partner.rewarded.OnRewardReceived();
        }
        // Lets the grace run out and the overlay go. The list must then hold exactly one result,
        // so a reward that came too late has added nothing.
        RunSeconds(1.2);
        EXPECT_THAT(heard, ElementsAre(c.succeeds ? "success" : "failed")) << c.removed << c.rewardAt;
        EXPECT_FALSE(OverlayShown());
    }
}

TEST_F(NativeAds, APaidImpressionGoesToEveryReportAndWaitsForTheSdkLog) {
    phone.attribution.SetUp("player", "key", {});
    phone.attribution.Start();
    QvxAdManager& manager = QvxAdManager::Instance();
    std::vector<double> trackers;
    AdRevenue::OnNativePaid().Add(
        owner.Bind([&](const NativePaidImpression& paid) { trackers.push_back(paid.valueMicros); }));
    // The value is in millionths: 1500 is 0.0015 dollars. The empty network and currency reach the
    // analytics event as they are, while the attribution report fills in "admob" and "USD". The
    // trackers receive the millionths unconverted.
    manager.OnPaid(QvxAdType::Collapsible, "qvx_collapsible", "", "unit", 1500, "");
    const AnalyticsEvent impression = phone.analytics.Events().back();
    EXPECT_EQ(impression.name, "ad_impression");
    EXPECT_THAT(impression.parameters,
                testing::IsSupersetOf(
                    {AnalyticsParameter{"ad_source", std::string()}, AnalyticsParameter{"currency", std::string()},
                     AnalyticsParameter{"value", 0.0015}, AnalyticsParameter{"ad_format", "native"}}));
    ASSERT_EQ(phone.attribution.adRevenue.size(), 1u);
    const AdRevenueEvent& revenue = phone.attribution.adRevenue[0];
    EXPECT_EQ(std::tuple(revenue.network, revenue.currency, revenue.revenue, revenue.values.at("placement")),
              std::tuple("admob", "USD", 0.0015, "qvx_collapsible"));
    EXPECT_THAT(trackers, ElementsAre(1500));

    // Together with the impression above this makes 501 waiting entries against a limit of 500, so
    // one has to go.
    for (int i = 0; i < 500; ++i) manager.OnPaid(QvxAdType::Rewarded, "qvx_rewarded", "src", "unit", 10, "USD");
    EXPECT_EQ(QvxAdManager::PendingAdLogCount(), 500u) << "the oldest dropped";
    QvxAdManager::FlushPendingAdLogs();
    EXPECT_EQ(QvxAdManager::PendingAdLogCount(), 0u);
}

}  // namespace
}  // namespace lanehop
