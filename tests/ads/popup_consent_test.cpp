/*
 * Starts the ads in simulated launches and checks that consent comes before attribution and
 * mediation. The fixture's hooks replace the consent dialog, the mediation start and the networks'
 * consent setter, so a test holds the pending answer in a callback and decides when to give it.
 * The first test takes a region through launch, form and answer, and reads back the recorded
 * flags. The second relaunches with an answer already stored and follows when the form returns.
 */
#include "ads/popup_consent.h"

#include <gmock/gmock.h>

#include "ads/admob/admob_hooks.h"
#include "ads/admob/admob_mediation.h"
#include "ads/admob/admob_vespar_bridge.h"
#include "engine/io/prefs.h"
#include "platform/ad_market.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "sdk/consent/cmp_manager.h"
#include "sdk/consent/vespar_ump.h"
#include "sdk/sdk_test.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

/// The start of the ads on a second launch, with a form that the test answers when it likes.
class ConsentFirst : public SdkTest {
protected:
    ConsentFirst() {
        Prefs::SetInt(VesparUMP::IS_FIRST_OPEN, 0);
        IConsent::StandInDialog() = owner.Bind([this](Callback<void(bool)> answer) { form = std::move(answer); });
        PopupConsent::InitCore() = owner.Bind([this](PopupConsent::MediationStart start) {
            personalised.push_back(start.personalised);
            start.onInitialized();
            return true;
        });
        PopupConsent::SetNetworkConsent() = owner.Bind([this](bool consent) { networks.push_back(consent); });
    }
    // The hooks are static and their callbacks write into this fixture, so they are emptied before
    // its members go.
    ~ConsentFirst() override {
        IConsent::StandInDialog() = {};
        PopupConsent::InitCore() = {};
        PopupConsent::SetNetworkConsent() = {};
        CMPManager::CallShowATT() = {};
        // The bidding network started with the mediation: its thread has answered before the process goes.
        Vespar::Admob::AdmobMediation::OnRunnerDestroyed(Vespar::Admob::AdmobMediation::EnsureRunner().Get());
        AdMarket::Current().WaitForWorkers();
        Vespar::Admob::AdmobMediationHooks::Clear();
        Vespar::Admob::AdmobMediationVesparBridge::Reset();
    }

    // Holds the open form's answer callback, and is empty while no form waits.
    Callback<void(bool)> form;
    std::vector<bool> personalised, networks;
};

// DE accepts and IT refuses through a form, while US gets no form and counts as consent.
// Attribution starts for DE and US only, yet the mediation starts in all three cases, with false
// for IT.
TEST_F(ConsentFirst, AttributionWaitsForTheAnswerAndARefusalKeepsItOffButTheMediationStarts) {
    const struct {
        const char* region;
        std::optional<bool> accept;  // nothing: no form
        bool attribution;
    } cases[] = {{"DE", true, true}, {"IT", false, false}, {"US", std::nullopt, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        Quit();
        phone.device.region = c.region;
        IConsent::Current().Reset();
        IAttribution::Use<AttributionRecorder>();
        personalised.clear();
        networks.clear();
        int heardEarly = 0, heardLate = 0;
        PopupConsent::OnMediationInitialized().Add(owner.Bind([&] { ++heardEarly; }));

        Launch();
        Scenes::PersistentRoot().AddChild("Consent").Add<PopupConsent>();
        RunSeconds(1);
        EXPECT_EQ(form.operator bool(), c.accept.has_value());
        if (form) {
            EXPECT_FALSE(IAttribution::Current().IsStarted()) << "not before the answer";
            EXPECT_TRUE(personalised.empty());
            // The callback is moved out before it is called, so a form left in the member in the
            // next round can only be a new one.
            std::exchange(form, {})(*c.accept);
        }
        RunSeconds(1);
        EXPECT_EQ(IAttribution::Current().IsStarted(), c.attribution);
        // A single element also proves that the mediation started once, not once per event.
        EXPECT_THAT(personalised, testing::ElementsAre(c.attribution));
        EXPECT_THAT(networks, testing::ElementsAre(c.attribution));
        // A listener added after the start is called from within Add, and the early listener is
        // not called a second time.
        PopupConsent::OnMediationInitialized().Add(owner.Bind([&] { ++heardLate; }));
        EXPECT_EQ(heardEarly, 1);
        EXPECT_EQ(heardLate, 1) << "heard at once, for it came too late";
    }

    // The bidding network reads the player's level, 0 until the record is loaded.
    using Vespar::Admob::AdmobMediationHooks;
    EXPECT_EQ(AdmobMediationHooks::Level(), 0);
    GameDataCenter::GetOrCreate<WrapperTime>();
    GameDataCenter::GetOrCreate<WrapperLevel>();
    EXPECT_GE(GameContext::LevelCurrent(), 1);
    EXPECT_EQ(AdmobMediationHooks::Level(), GameContext::LevelCurrent());
}

// A refusal is stored first. The next launch asks in spite of it and gets an acceptance, and the
// launch after that keeps the acceptance without a form.
TEST_F(ConsentFirst, TheSecondFormForgetsTheAnswerOnceAndAsksAgainOnlyWhileItIsRequired) {
    phone.device.region = "NL";
    int trackingAsked = 0;
    CMPManager::CallShowATT() = owner.Bind([&] { ++trackingAsked; });
    IConsent::Current().RequestInfoUpdate([] { IConsent::Current().LoadAndShowIfRequired({}); });
    RunSeconds(0.5);
    ASSERT_TRUE(form);
    std::exchange(form, {})(false);
    ASSERT_EQ(IConsent::Current().Answer(), ConsentAnswer::Refused);

    // The second row's answer is never given, since no form opens. Were it used, the check for
    // Accepted would fail.
    const struct {
        bool answer;
        bool asked;
    } launches[] = {{true, true}, {false, false}};
    for (const auto& launch : launches) {
        Quit();
        Launch();
        // Zeroed for each launch, so the later check for 1 means one tracking request per launch,
        // with or without a form.
        trackingAsked = 0;
        CMPManager& manager = CMPManager::Instance();
        RunSeconds(0.5);
        EXPECT_EQ(form.operator bool(), launch.asked) << "only the first launch forgets the answer";
        if (form) std::exchange(form, {})(launch.answer);
        RunSeconds(0.5);
        EXPECT_EQ(IConsent::Current().Answer(), ConsentAnswer::Accepted);
        EXPECT_EQ(trackingAsked, 1);

        manager.ShowConsentSetting();
        RunSeconds(0.5);
        EXPECT_FALSE(form) << "answered already";
        manager.GetNode().Destroy();
        RunFrames(1);
    }
    // The reset is remembered in the preferences, which is how it stays a single event across
    // launches.
    EXPECT_EQ(Prefs::GetInt(CMPManager::key_reset), 1);
}

}  // namespace
}  // namespace lanehop
