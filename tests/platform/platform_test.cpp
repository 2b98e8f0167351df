#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "platform/simulated_phone.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

TEST(Browser, PassesOnOnlyWebAddresses) {
    const SimulatedPhone phone;
    // A file URL, a command-line option, a path and an empty string must be refused. The recorded
    // list below holds one address, which shows that these never reached the browser.
    for (auto url : {"file:///etc/passwd", "--help", "/bin/sh", ""}) EXPECT_FALSE(Browser::OpenUrl(url)) << url;
    EXPECT_TRUE(Browser::OpenUrl("https://example.com/privacy"));
    EXPECT_THAT(phone.browser.opened, testing::ElementsAre("https://example.com/privacy"));
}

TEST(NotificationTray, KeepsWhatIsSentOnAKnownChannelAndTellsWhenItNextShows) {
    NotificationTray tray;
    // No channel is registered yet, so this one is dropped: Pending later holds a single entry,
    // the one titled Kept.
    tray.Send({.title = "Lost"}, "daily_reminder");
    tray.RegisterChannel({.id = "daily_reminder", .name = "Old"});
    // Registering an id a second time replaces the channel's name and adds no second channel.
    tray.RegisterChannel({.id = "daily_reminder", .name = "System notifications"});
    tray.Send({.title = "Kept", .fireTime = 1000, .repeatSeconds = 100}, "daily_reminder");
    ASSERT_EQ(tray.Pending().size(), 1u);
    EXPECT_EQ(tray.Pending()[0].notification.title, "Kept");
    EXPECT_EQ(tray.Channels().size(), 1u);
    EXPECT_EQ(tray.Channels()[0].name, "System notifications");

    // The fire time is 1000 in each case. With a repeat of 100 the answer is the first of 1000,
    // 1100, 1200 and so on that is not before now: at 1000 it is still 1000, at 1001 already 1100,
    // at 1250 it is 1300. Without a repeat, a fire time that has passed has no next.
    const struct {
        std::int64_t repeat, now;
        std::optional<std::int64_t> next;
    } cases[] = {{100, 900, 1000}, {100, 1000, 1000}, {100, 1001, 1100}, {100, 1250, 1300}, {0, 1001, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(NotificationTray::NextFireTime({.fireTime = 1000, .repeatSeconds = c.repeat}, c.now), c.next)
            << c.repeat << " at " << c.now;
    tray.CancelAll();
    EXPECT_TRUE(tray.Pending().empty());
}

TEST(DesktopDevice, TakesRegionAndLanguageFromTheLocale) {
    // The region is the part after the underscore, with an encoding or an @ modifier cut off. The
    // C locale has no region, so value_or supplies "none", and its language is given as English.
    const struct {
        const char *locale, *region, *language;
    } cases[] = {{"vi_VN.UTF-8", "VN", "Vietnamese"}, {"de_DE@euro", "DE", "German"}, {"C.UTF-8", "none", "English"}};
    const auto device = IDevice::MakeStandIn();
    for (auto c : cases) {
        // The device was made once, before the loop, so it has to read the locale at each call for
        // the cases to differ.
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(device->Region().value_or("none"), c.region);
        EXPECT_EQ(device->Facts().language, c.language);
    }
}

/// The stand-in consent service, with a dialog that the test answers.
class ConsentStandIn : public EngineTest {
protected:
    ConsentStandIn() {
        // The dialog does not answer by itself. It parks the callback in pending, which lets
        // Answer decide when the user replies and with what.
        IConsent::StandInDialog() = owner.Bind([this](Callback<void(bool)> answer) { pending = std::move(answer); });
    }
    // The hook is reached through a static call and is not part of the phone, so it is emptied
    // here for the tests that follow.
    ~ConsentStandIn() override { IConsent::StandInDialog() = {}; }

    /// What the call answered, once the frames it takes have run.
    std::optional<ConsentError> Answer(void (IConsent::*call)(ConsentDone)) {
        std::optional<ConsentError> error;
        // Kept apart from error, because an empty error means success and would look the same as a
        // callback that never came.
        bool answered = false;
        (phone.consent.*
         call)(owner.Bind([&](std::optional<ConsentError> e) { answered = true, error = std::move(e); }));
        // Gives the call time to reach either its answer or the dialog. The callback writes to
        // locals of this function, so the answer has to arrive before it returns.
        RunSeconds(0.5);
        // std::exchange empties pending before the callback runs, so one dialog is answered once.
        // No frames run afterwards: the service must pass the reply on at once. A call that opens
        // no dialog skips this.
        if (pending) std::exchange(pending, {})(accept);
        EXPECT_TRUE(answered);
        return error;
    }
    void Update() { EXPECT_FALSE(Answer(&IConsent::RequestInfoUpdate)); }

    SimulatedPhone phone;
    Callback<void(bool)> pending;
    bool accept = true;
};

TEST_F(ConsentStandIn, AsksInTheListedRegionsOnlyAndKeepsTheAnswerForTheNetworks) {
    // DE and GB require consent, while in the US the status stays NotRequired and personalised ads
    // are allowed throughout. A refusal also ends as Obtained; it differs in the stored list, "1~"
    // against "1~2878", and in that personalised ads stay off.
    const struct {
        const char* region;
        bool accept;
        ConsentStatus before, after;
        const char* list;
        bool allowedBefore, allowedAfter;
    } cases[] = {
        {"DE", true, ConsentStatus::Required, ConsentStatus::Obtained, "1~2878", false, true},
        {"GB", false, ConsentStatus::Required, ConsentStatus::Obtained, "1~", false, false},
        {"US", true, ConsentStatus::NotRequired, ConsentStatus::NotRequired, "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        phone.device.region = c.region;
        accept = c.accept;
        // The cases share one phone, so the previous answer has to be forgotten before the next
        // region is tried.
        phone.consent.Reset();
        EXPECT_EQ(phone.consent.Status(), ConsentStatus::Unknown) << "until the information has come";
        Update();
        EXPECT_EQ(phone.consent.Status(), c.before);
        EXPECT_EQ(phone.consent.CanRequestAds(), c.before != ConsentStatus::Required);
        EXPECT_EQ(phone.consent.PersonalisedAllowed(), c.allowedBefore);
        EXPECT_FALSE(Answer(&IConsent::LoadAndShowIfRequired));
        EXPECT_EQ(phone.consent.Status(), c.after);
        EXPECT_EQ(Prefs::GetString(IConsent::kAdditionalConsentKey), c.list);
        EXPECT_EQ(phone.consent.PersonalisedAllowed(), c.allowedAfter);
    }
}

TEST_F(ConsentStandIn, ThePrivacyOptionsChangeTheAnswerAndAResetForgetsIt) {
    phone.device.region = "FR";
    Update();
    EXPECT_FALSE(Answer(&IConsent::LoadAndShowIfRequired));
    EXPECT_EQ(phone.consent.Answer(), ConsentAnswer::Accepted);
    accept = false;
    // The form asks again although consent was already obtained, and the refusal replaces both the
    // answer and the stored list.
    EXPECT_FALSE(Answer(&IConsent::ShowPrivacyOptionsForm));
    EXPECT_EQ(phone.consent.Answer(), ConsentAnswer::Refused);
    EXPECT_EQ(Prefs::GetString(IConsent::kAdditionalConsentKey), "1~");

    phone.consent.Reset();
    EXPECT_EQ(phone.consent.Answer(), ConsentAnswer::None);
    // Checks that the key itself is gone, not merely that its text is empty.
    EXPECT_FALSE(Prefs::HasKey(IConsent::kAdditionalConsentKey));
    Update();
    EXPECT_EQ(phone.consent.Status(), ConsentStatus::Required);
}

TEST_F(ConsentStandIn, FailsAsScriptedAndWithoutAForm) {
    phone.device.region = "ES";
    phone.consentScript.failure = ConsentScript::Failure::Update;
    EXPECT_TRUE(Answer(&IConsent::RequestInfoUpdate));
    EXPECT_EQ(phone.consent.Status(), ConsentStatus::Unknown);

    // The update now succeeds, so the failures below come from the form alone, and none of the
    // three calls may leave an answer behind.
    phone.consentScript.failure = ConsentScript::Failure::Form;
    Update();
    for (auto call : {&IConsent::LoadAndShowIfRequired, &IConsent::LoadForm, &IConsent::ShowPrivacyOptionsForm})
        EXPECT_TRUE(Answer(call));
    EXPECT_EQ(phone.consent.Answer(), ConsentAnswer::None);

    phone.consentScript.failure = ConsentScript::Failure::None;
    // With the scripted failure lifted, the missing dialog is itself a reason to fail. The status
    // stays Required, so the player can still be asked later.
    IConsent::StandInDialog() = {};
    EXPECT_TRUE(Answer(&IConsent::LoadAndShowIfRequired)) << "no dialog to show";
    EXPECT_TRUE(Answer(&IConsent::ShowForm)) << "no form loaded";
    EXPECT_EQ(phone.consent.Status(), ConsentStatus::Required);
}

class AttributionStandIn : public EngineTest {
protected:
    /// Sets up and starts the service; gives what it then answered.
    std::vector<std::string> StartAndListen(AttributionRecorder& attribution) {
        std::vector<std::string> heard;
        EXPECT_TRUE(attribution.SetUp("player-1", "key",
                                      {.onConversionData = owner.Bind([&](std::string t) { heard.push_back(t); }),
                                       .onConversionDataFail = owner.Bind([&] { heard.push_back("failed"); })}));
        attribution.SendEvent({"early"});
        attribution.Start();
        // The second start must not bring a second answer; callers expect exactly one entry in
        // heard.
        attribution.Start();
        EXPECT_TRUE(heard.empty()) << "the answer comes later";
        RunSeconds(1);
        return heard;
    }

    SimulatedPhone phone;
};

TEST_F(AttributionStandIn, SendsNothingBeforeItStartsAndThenAnswersOnceAboutTheInstall) {
    EXPECT_FALSE(phone.attribution.SetUp("player-1", "", {})) << "no key";
    // Starting after a set-up that failed has no effect, so IsStarted stays false.
    phone.attribution.Start();
    EXPECT_FALSE(phone.attribution.IsStarted());

    const auto heard = StartAndListen(phone.attribution);
    ASSERT_EQ(heard.size(), 1u);
    const Json data = Json::Parse(heard[0]);
    for (const char* key : {"campaign_id", "media_source", "install_time", "af_status", "is_retargeting"})
        EXPECT_TRUE(data.Contains(key)) << key;
    // The flag arrives as the text "true", not as a JSON boolean.
    EXPECT_EQ(data["is_first_launch"], "true");
    EXPECT_EQ(data["advertising_id"], phone.advertisingId.id.value());
    EXPECT_FALSE(phone.attribution.Id().empty());

    phone.attribution.SendEvent({"af_level"});
    // Ad revenue is recorded in a list of its own and does not count among the events.
    phone.attribution.SendAdRevenue({.network = "Test", .revenue = 0.01});
    ASSERT_EQ(phone.attribution.events.size(), 1u) << "the event before the start is dropped";
    EXPECT_EQ(phone.attribution.adRevenue.size(), 1u);
}

TEST_F(AttributionStandIn, AnswersAsScripted) {
    // The scripted conversion text is passed on as it stands, even when it is not JSON. A scripted
    // failure goes to the other callback, which the fixture records as "failed".
    const struct {
        std::optional<std::string> conversion;
        bool fails;
        const char* heard;
    } cases[] = {{"not json", false, "not json"}, {std::nullopt, true, "failed"}};
    for (const auto& c : cases) {
        phone.attributionScript = {.conversion = c.conversion, .fails = c.fails};
        EXPECT_THAT(StartAndListen(IAttribution::Use<AttributionRecorder>()), testing::ElementsAre(c.heard));
    }
}

}  // namespace
}  // namespace lanehop
