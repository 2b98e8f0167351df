/*
 * Runs the consent step as a chain that shares its callbacks and findings in Chain.
 * ShowConsentForm stores the callbacks and starts a routine, which on a first launch waits for
 * remote values, then reads the mode. Mode None finishes at once; the others go through the
 * service's update and its form. On each of these paths the networks hear of the consent before
 * the start-up continues or ads are allowed.
 */
#include "sdk/consent/vespar_ump.h"

#include "engine/base/time.h"
#include "engine/io/prefs.h"
#include "platform/consent.h"
#include "sdk/host/v_game_obj.h"
#include "sdk/host/v_singleton.h"

namespace lanehop::VesparUMP {
namespace {

/// One launch's callbacks and what it has learnt; a new process starts afresh.
struct Chain : VSingleton<Chain> {
    int isFirstOpen = 1;
    ConfigResult configResult = ConfigResult::MediationWithoutCmp;
    Callback<void(bool)> onSetNetworkConsent;
    Action onAdsAllowed;
    Action onShowPopupATT;
    bool onRemoteConfig = false;
    bool subscribed = false;
};

void Call(const Action& action, std::string_view what) {
    Guarded(what, [&] { action(); });
}

void ContinueStartUp() { Call(Chain::Instance().onShowPopupATT, "the start-up after consent"); }

void OnFormDone(std::optional<ConsentError> error) {
    // The networks are told first, so that an ad requested by a later callback already goes out
    // under the right consent. The start-up continues before the error is looked at, for a failed
    // form must not stop the game.
    CallNetworkSetConsentEvent();
    ContinueStartUp();
    if (error) {
        Log::Error("VesparUMP > LoadAndShowConsentFormIfRequired ===  Error Code: {}, Message: {}", error->code,
                   error->message);
        return;
    }
    // Reached only without an error, and the service must still permit requests; otherwise the
    // start-up has gone on without ads being allowed.
    if (IConsent::Current().CanRequestAds()) Call(Chain::Instance().onAdsAllowed, "allowing ads");
}

void OnConsentInfoUpdated(std::optional<ConsentError> error) {
    if (error) {
        Log::Error("VesparUMP > The consent information could not be updated: {}", error->message);
        CallNetworkSetConsentEvent();
        ContinueStartUp();
        return;
    }
    IConsent::Current().LoadAndShowIfRequired(&OnFormDone);
}

void AfterGetRemoteConfig() {
    Chain& chain = Chain::Instance();
    if (chain.configResult == ConfigResult::None) {
        // No request is made in this mode, so the consent passed on is what the service already
        // holds.
        CallNetworkSetConsentEvent();
        Call(chain.onAdsAllowed, "allowing ads");
        ContinueStartUp();
        return;
    }
    // Every other mode asks the service, which knows whether this player must be asked.
    IConsent::Current().RequestInfoUpdate(&OnConsentInfoUpdated);
}

Routine CoWaitRemoteConfig() {
    Chain& chain = Chain::Instance();
    chain.isFirstOpen = Prefs::GetInt(IS_FIRST_OPEN, 1);
    if (chain.isFirstOpen == 1) {
        // Real time, for the game's clock may stand still while the loading screen shows.
        for (float budget = kFirstOpenWaitSeconds; !chain.onRemoteConfig && budget > 0;) {
            // With frames of half a second the budget of 5 is used up after ten of them, unless
            // the signal sets onRemoteConfig sooner. A failed fetch raises no signal, so the full
            // time then passes.
            budget -= Time::RealDelta();
            co_await NextFrame();
        }
        // Cleared only after the wait, so a launch that is killed during it counts as the first
        // one again.
        Prefs::SetInt(IS_FIRST_OPEN, 0);
    }
    // Read after the wait, to catch values that have just arrived. If the time ran out, the stored
    // answer or the defaults apply.
    const auto config = VesparConfig::Instance<VesparUMPConfig>();
    // The number is not checked against the enumerators. AfterGetRemoteConfig compares with None
    // alone, so a 7 would act like the modes that ask the service.
    chain.configResult = static_cast<ConfigResult>(config.v_ump_consent);
    // The saved key limits this to one reset, even while the remote value stays true. It has to
    // come before AfterGetRemoteConfig, which would otherwise work with the old answer.
    if (config.v_reset_cmp && !Prefs::HasKey(RESET_CMP)) {
        Log::Info("VesparUMP > Reset CMP");
        Prefs::SetInt(RESET_CMP, 1);
        IConsent::Current().Reset();
    }
    AfterGetRemoteConfig();
}

}  // namespace

void ShowConsentForm(Callback<void(bool)> onSetNetworkConsent, Action onAdsAllowed, Action onShowPopupATT) {
    Call(RaiseAdEventsOnMainThread(), "raising ad events on the main thread");
    Chain& chain = Chain::Instance();
    chain.onSetNetworkConsent = std::move(onSetNetworkConsent);
    chain.onAdsAllowed = std::move(onAdsAllowed);
    chain.onShowPopupATT = std::move(onShowPopupATT);
    // The exchange gives the old value, so only the first call subscribes. A repeated call
    // replaces the callbacks but adds no second handler.
    if (!std::exchange(chain.subscribed, true))
        VesparConfig::OnUpdateFromNet().Add([] { Chain::Instance().onRemoteConfig = true; });
    VGameObj::Instance().StartRoutine(CoWaitRemoteConfig());
}

bool RequirePrivacyOptionsForm() { return IConsent::Current().PrivacyOptions() == PrivacyOptionsRequirement::Required; }

void ShowPrivacyOptionsForm() {
    Log::Info("VesparUMP > ShowPrivacyOptionsForm");
    IConsent::Current().ShowPrivacyOptionsForm([](std::optional<ConsentError> error) {
        if (error) Log::Error("VesparUMP > ShowPrivacyOptionsForm === Error: {}", error->message);
    });
}

void CallNetworkSetConsentEvent() {
    // Not only the list of providers: a player who never had to be asked has not refused either.
    const bool consent = IConsent::Current().PersonalisedAllowed();
    Log::Info("VesparUMP > CallNetworkSetConsentEvent: {}", consent ? "True" : "False");
    // The consent is read afresh on each call, so calling again passes on a changed answer.
    // ShowConsentForm must have stored the callback before.
    const auto& tell = Chain::Instance().onSetNetworkConsent;
    Guarded("telling the networks of the consent", [&] { tell(consent); });
}

Action& RaiseAdEventsOnMainThread() {
    struct Slot {
        Action raise;
    };
    // Slot is local to this function, so no other code can name the type and share this instance
    // by accident.
    return Immortal<Slot>().raise;
}

}  // namespace lanehop::VesparUMP
