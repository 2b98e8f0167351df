/*
 * Lets a script set what the phone answers about region, consent and install attribution, and read
 * what the game made of it. The commands write only to the driver's phone: its device,
 * consentScript and attributionScript. The readings go the other way and ask the game's consent
 * popup, attribution service and analytics sink, so a test sets an answer, lets the game run and
 * compares.
 */
#include "ads/popup_consent.h"
#include "drive/subjects/subjects.h"
#include "player/config/game_context.h"
#include "sdk/facts/player_info_repo.h"
#include "sdk/startup/analytics_sink_step.h"

namespace lanehop::drive {
namespace {

void Region(Driver& driver, const Words& arguments) {
    if (arguments[0].size() != 2) drive::Fail("a region is two capitals, such as DE, not {}", arguments[0]);
    driver.phone.device.region = arguments[0];
}

void ConsentError(Driver& driver, const Words& arguments) {
    using enum ConsentScript::Failure;
    static const std::map<std::string, ConsentScript::Failure, std::less<>> kFailures = {
        {"none", None}, {"update", Update}, {"form", Form}};
    // The table also serves as the check of the word: one that is not in it fails the command and
    // leaves the earlier setting as it was.
    const auto failure = kFailures.find(arguments[0]);
    if (failure == kFailures.end()) drive::Fail("the consent fails at none, update or form, not {}", arguments[0]);
    driver.phone.consentScript.failure = failure->second;
}

void ConversionAnswer(Driver& driver, const Words& arguments) {
    std::string text;
    // The answer arrives split into words and is joined again with one space between them, so "a",
    // "b" becomes "a b" with no space in front.
    for (const std::string& word : arguments) text += (text.empty() ? "" : " ") + word;
    AttributionScript& script = driver.phone.attributionScript;
    script.fails = text == "fail";
    // Both fields are set on each call, so a new answer clears an earlier failure. "fail" sets
    // fails and no text, "own" leaves both unset, and other words become the text itself.
    script.conversion = text == "own" || script.fails ? std::nullopt : std::optional(text);
}

Json AnswerName(ConsentAnswer answer) {
    // No answer yet reads as null, which keeps it apart from a refusal.
    if (answer == ConsentAnswer::None) return {};
    return answer == ConsentAnswer::Accepted ? "accepted" : "refused";
}

Json Consent() {
    const IConsent& consent = IConsent::Current();
    // Three cases: null while there is no consent value for the networks, then true or false. A
    // plain false therefore means a value was given, not that it is still awaited.
    const std::optional<bool> told = PopupConsent::NetworkConsent();
    return Json::Object({{"required", consent.Status() == ConsentStatus::Required},
                         {"answer", AnswerName(consent.Answer())},
                         {"networks", told ? Json(*told) : Json()},
                         {"mediation", PopupConsent::MediationStarted()}});
}

Json Attribution() {
    const auto* attribution = dynamic_cast<const AttributionRecorder*>(&IAttribution::Current());
    // Stays an empty array when the service in use is not a recorder, because the other readings
    // below hold for either kind.
    Json events = Json::Array();
    if (attribution)
        for (const AttributionEvent& event : attribution->events) events.Add(event.name);
    const Json campaign = VPlayerInfoRepo::SelfDefine::Properties()["appsflyerCampaignID"];
    // The id is what the stored properties hold, while campaignUser is the game's own verdict, so
    // a script can check one against the other.
    return Json::Object({{"started", IAttribution::Current().IsStarted()},
                         {"events", std::move(events)},
                         {"campaignId", campaign},
                         {"campaignUser", GameContext::IsAppsFlyerAdsCampaignID()}});
}

/// Whether the analytics service has answered that it can take events; `analytics` lists them.
Json AnalyticsReady() { return VesparAnalyticsSink::IsInitialize(); }

}  // namespace

Subject PrivacySubject() {
    return {
        .commands = {{"region CODE", "sets the device's region, such as DE; it holds across restarts", Region},
                     {"consent-error FAILURE",
                      "where the stand-in consent service fails: none, update (its information) or form; it holds "
                      "across restarts",
                      ConsentError},
                     {"conversion-answer TEXT...",
                      "what the stand-in attribution service answers about the install: the text as it stands, own "
                      "(its own answer) or fail; it holds across restarts",
                      ConversionAnswer}},
        .state = {{"consent", Consent}, {"attribution", Attribution}, {"analyticsReady", AnalyticsReady}},
    };
}

}  // namespace lanehop::drive
