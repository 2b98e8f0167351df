#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/io/prefs.h"
#include "sdk/config/config_repo.h"
#include "sdk/consent/vespar_ump.h"
#include "sdk/facts/attribution_facts.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/facts/player_info_repo.h"
#include "sdk/sdk_test.h"
#include "sdk/startup/analytics_sink_step.h"
#include "sdk/startup/attribution_step.h"
#include "sdk/storage/v_data_pool.h"

namespace lanehop {
namespace {

/// The consent step of the start-up, with a form that the test answers.
class ConsentChain : public SdkTest {
protected:
    ConsentChain() {
        phone.device.region = "DE";
        // With no delay in the scripted service, the time until the form is asked for is the
        // consent step's own waiting.
        phone.consentScript.delaySeconds = 0;
        // The dialog answers within the call, with whatever accept holds at that moment, and notes
        // the time.
        IConsent::StandInDialog() = owner.Bind([this](Callback<void(bool)> answer) {
            askedAt = Time::RealNow();
            answer(accept);
        });
    }
    // The dialog is shared by the process and its callback captures this fixture, so it must not
    // outlive it.
    ~ConsentChain() override { IConsent::StandInDialog() = {}; }

    void Begin() {
        startedAt = Time::RealNow();
        // The three callbacks are recorded apart, since each can come without the others: the
        // answer told to the networks, leave to ask for ads, and going on with the start. Lists
        // and counters, not flags, show a second call.
        VesparUMP::ShowConsentForm(owner.Bind([this](bool consent) { told.push_back(consent); }),
                                   owner.Bind([this] { ++adsAllowed; }), owner.Bind([this] { ++continued; }));
    }
    static void SetMode(int mode, bool resetOnce = false) {
        VConfigRepo::Save({.configs = {{"v_ump_consent", mode}, {"v_reset_cmp", resetOnce}}});
    }
    // A missing value reads as 1, the first launch; the consent step itself stores 0 once it has
    // run.
    static void NotTheFirstLaunch() { Prefs::SetInt(VesparUMP::IS_FIRST_OPEN, 0); }

    bool accept = true;
    // Real time, because the game's clock stands still in the case with a time scale of 0.
    std::optional<double> startedAt, askedAt;
    std::vector<bool> told;
    int adsAllowed = 0, continued = 0;
};

TEST_F(ConsentChain, TheFirstLaunchWaitsForTheRemoteConfigurationOrFiveSecondsOfRealTime) {
    const struct {
        double configAfter;  // seconds; below 0 for never
        float timeScale;
        bool firstLaunch;
        // In turn: the configuration comes after 2 seconds and ends the wait; it never comes, so 5
        // seconds pass; the same with game time stopped; and a later launch, which does not wait.
        double askedAfter;
    } cases[] = {{2, 1, true, 2}, {-1, 1, true, 5}, {-1, 0, true, 5}, {-1, 1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.configAfter << " s, scale " << c.timeScale << ", " << c.firstLaunch);
        // Each case begins as a new install: the reset clears the SDK's memory and DeleteAll the
        // flag left by the case before.
        Vespar::Reset();
        Prefs::DeleteAll();
        if (!c.firstLaunch) NotTheFirstLaunch();
        askedAt.reset();
        Time::SetScale(c.timeScale);
        Begin();
        // The limit of 8 seconds lies well past the 5 expected, so a form that never comes fails
        // the assertion below and does not hang the test.
        while (!askedAt && Time::RealNow() - *startedAt < 8) {
            if (c.configAfter >= 0 && Time::RealNow() - *startedAt >= c.configAfter) VesparConfig::OnUpdateFromNet()();
            RunFrames(1);
        }
        // Restored before the assertion, which leaves the test at once on failure and would leave
        // time stopped for later tests.
        Time::SetScale(1);
        ASSERT_TRUE(askedAt);
        // A tenth of a second leaves room for a few frames, as the form can only be asked for on a
        // frame.
        EXPECT_NEAR(*askedAt - *startedAt, c.askedAfter, 0.1);
        EXPECT_EQ(Prefs::GetInt(VesparUMP::IS_FIRST_OPEN, 1), 0);
    }
}

TEST_F(ConsentChain, EveryWayGoesOnOnceAndTellsTheNetworksWhetherThePlayerAllows) {
    using enum ConsentScript::Failure;
    // A refusal and a failure both tell the networks false, but only the refusal still allows ads:
    // adsAllowed is 1 for the one and 0 for the other. The start goes on once in every case, even
    // after a failure.
    const struct {
        int mode;
        const char* region;
        bool accept;
        ConsentScript::Failure failure;
        bool asked, told;
        int adsAllowed;
    } cases[] = {
        {0, "DE", true, None, false, false, 1},    // nobody asked, so nobody allowed
        {1, "DE", true, None, true, true, 1},      //
        {2, "DE", false, None, true, false, 1},    // a refusal still lets ads be asked for
        {1, "US", true, None, false, true, 1},     // no need to ask
        {1, "DE", true, Update, false, false, 0},  //
        {2, "DE", true, Form, false, false, 0},    //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " in " << c.region << ", failure "
                                        << static_cast<int>(c.failure));
        Vespar::Reset();
        Prefs::DeleteAll();
        // Otherwise each case would first wait up to five seconds for the remote configuration,
        // longer than the half second run below.
        NotTheFirstLaunch();
        SetMode(c.mode);
        phone.device.region = c.region;
        phone.consentScript.failure = c.failure;
        accept = c.accept;
        askedAt.reset();
        // ElementsAre wants exactly one entry, so answers from the case before must be gone.
        told.clear();
        adsAllowed = continued = 0;
        Begin();
        RunSeconds(0.5);
        EXPECT_EQ(askedAt.has_value(), c.asked);
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(adsAllowed, c.adsAllowed);
        EXPECT_THAT(told, testing::ElementsAre(c.told));
    }
    EXPECT_TRUE(Logged("VesparUMP > LoadAndShowConsentFormIfRequired ===  Error Code: "));
}

TEST_F(ConsentChain, TheRemoteResetForgetsTheAnswerOnceOnADevice) {
    NotTheFirstLaunch();
    Begin();
    RunSeconds(0.5);
    ASSERT_EQ(phone.consent.Answer(), ConsentAnswer::Accepted);

    // The reset flag is set in both rounds, but only the first asks again. Prefs are not deleted
    // here, because the device has to remember that the reset was already carried out.
    for (const bool askedAgain : {true, false}) {
        Vespar::Reset();
        SetMode(1, true);
        askedAt.reset();
        Begin();
        RunSeconds(0.5);
        EXPECT_EQ(askedAt.has_value(), askedAgain);
        EXPECT_EQ(phone.consent.Answer(), ConsentAnswer::Accepted);
    }
}

/// The SDK's own start-up steps.
class StartUpSteps : public SdkTest {
protected:
    static std::string Property(std::string_view name) {
        // Values are given as JSON text, so a string shows its quotes and an empty one, "\"\"",
        // differs from a missing one, "absent".
        const Json value = VPlayerInfoRepo::SelfDefine::Properties()[name];
        return value.IsNull() ? "absent" : value.Dump();
    }
    static std::string StoredConversion() {
        return VDataPool::Instance().GetOrDefault<std::string>(VesparAttribution::kConversionKey, "absent");
    }
};

TEST_F(StartUpSteps, TheAdvertisingIdIsKeptAndALaterFailureLeavesIt) {
    const struct {
        std::optional<std::string> read;
        // First the id cannot be read and no property appears; then "ad-1" is read; then reading
        // fails again and the kept "ad-1" must stay in both places.
        const char *id, *property;
    } launches[] = {{std::nullopt, "", "absent"}, {"ad-1", "ad-1", "\"ad-1\""}, {std::nullopt, "ad-1", "\"ad-1\""}};
    for (const auto& launch : launches) {
        phone.advertisingId.id = launch.read;
        Launch();
        // The fallback "none" never appears: after a failed first reading the fact is set, but
        // empty.
        EXPECT_EQ(AttributionFacts::Current().advertisingId.value_or("none"), launch.id);
        EXPECT_EQ(Property("advertisingId"), launch.property);
        Quit();
    }
}

TEST_F(StartUpSteps, AConversionAnswerBecomesFactsAndPlayerPropertiesThatOutlastARestart) {
    // The fields try each conversion: "True" as text becomes a boolean, the number 1.5 becomes
    // text, null becomes empty text, and "maybe" is no boolean and changes nothing.
    phone.attributionScript.conversion =
        R"({"is_retargeting":"True","campaign_id":"123","media_source":"ads","advertising_id":"ad-9","orig_cost":1.5,"af_ad":null,"is_first_launch":"maybe"})";
    std::vector<std::string> handedOn;
    VesparAttribution::OnConversionData().Add(owner.Bind([&](const std::string& text) { handedOn.push_back(text); }));
    // Starting before the set-up only leaves a request behind; Launch does the set-up, and the
    // answer arrives afterwards.
    VesparAttribution::StartSDK();
    EXPECT_FALSE(VesparAttribution::IsStarted()) << "it waits for its set-up";
    Launch();
    ASSERT_TRUE(Await([] { return AttributionFacts::Current().appsflyerCampaignID.has_value(); }));
    ASSERT_THAT(handedOn, testing::ElementsAre(*phone.attributionScript.conversion));

    // Used for both answers, so that the second is held to the same values as the first.
    const auto expect = [](const char* media) {
        const AttributionFacts facts = AttributionFacts::Current();
        EXPECT_TRUE(facts.appsflyerIsRetargeting);
        EXPECT_FALSE(facts.appsflyerIsFirstLaunch) << "not a boolean, so unchanged";
        EXPECT_EQ(facts.appsflyerCampaignID, "123");
        EXPECT_EQ(facts.appsflyerMediaSource, media);
        EXPECT_EQ(facts.appsflyerAdvertisingID, "ad-9");
        EXPECT_EQ(facts.appsflyerOrigCost, "1.5");
        EXPECT_EQ(facts.appsflyerAfAD, "");
        EXPECT_EQ(Property("appsflyerCampaignID"), "\"123\"");
        EXPECT_EQ(Property("appsflyerIsRetargeting"), "true");
        EXPECT_EQ(Property("appsflyerMediaSource"), fmt::format("\"{}\"", media));
        EXPECT_EQ(Property("appsflyerAdgroup"), "\"\"");
    };
    expect("ads");
    EXPECT_EQ(Property("appsflyerId"), fmt::format("\"{}\"", phone.attribution.Id()));
    // This shorter answer names only the campaign. In memory the fields it leaves out keep their
    // values, so the media source is still "ads".
    VesparAttribution::OnConversionDataSuccess(R"({"campaign_id":"123"})");
    expect("ads");

    // The last answer is the one kept.
    Quit();
    // With the service failing, the facts after this launch can only come from the stored text.
    // That is the shorter answer, so the campaign is back and the media source is not.
    phone.attributionScript.fails = true;
    Launch();
    EXPECT_EQ(AttributionFacts::Current().appsflyerCampaignID, "123");
    EXPECT_FALSE(AttributionFacts::Current().appsflyerMediaSource);
    // The player properties are kept separately from the conversion text and are not undone by the
    // restart.
    EXPECT_EQ(Property("appsflyerCampaignID"), "\"123\"");
}

TEST_F(StartUpSteps, AConversionTextThatIsNoObjectIsDroppedAndSoIsAKeptOneThatCannotBeRead) {
    Launch();
    VesparAttribution::OnConversionDataSuccess(R"({"campaign_id":"7"})");
    int handedOn = 0;
    VesparAttribution::OnConversionData().Add(owner.Bind([&] { ++handedOn; }));
    // An array, an object cut short and a bare string are among the texts. None may replace the
    // stored answer or reach the listeners.
    for (const char* text : {"[1,2]", "{\"campaign_id\":", "\"7\"", ""}) {
        VesparAttribution::OnConversionDataSuccess(text);
        EXPECT_EQ(StoredConversion(), R"({"campaign_id":"7"})") << text;
    }
    EXPECT_EQ(handedOn, 0);
    EXPECT_TRUE(Logged("The conversion data is no JSON object"));

    // Written straight into the pool, past the check that an arriving answer goes through, so that
    // the next launch finds a damaged text.
    VDataPool::Instance().Save(VesparAttribution::kConversionKey, std::string("{broken"));
    Quit();
    Launch();
    EXPECT_TRUE(Logged("The kept conversion data cannot be read"));
    // The unreadable text is removed, and the set-up goes through in spite of it.
    EXPECT_EQ(StoredConversion(), "absent");
    EXPECT_TRUE(VesparAttribution::IsSetUp());
}

TEST_F(StartUpSteps, TheAnalyticsServiceIsReadyOnlyWithItsDependencies) {
    // The second status stands for missing dependencies. Collection is switched on either way, but
    // the service counts as initialized and gets the device id as its user only when it is
    // available.
    for (const int status : {IAnalyticsSink::kAvailable, 2}) {
        AnalyticsRecorder& sink = IAnalyticsSink::Use<AnalyticsRecorder>();
        sink.SetStatus(status);
        Launch();
        // The status is handled some time after the launch, so the checks below wait for
        // collection to be switched on.
        EXPECT_TRUE(Await([&] { return sink.CollectionEnabled(); }));
        EXPECT_EQ(VesparAnalyticsSink::IsInitialize(), status == IAnalyticsSink::kAvailable);
        EXPECT_EQ(sink.UserId(), status == IAnalyticsSink::kAvailable ? VDeviceInfoRepo::DeviceId() : "");
        Quit();
    }
    EXPECT_TRUE(Logged("Could not resolve all analytics dependencies: 2"));
}

}  // namespace
}  // namespace lanehop
