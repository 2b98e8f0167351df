/*
 * Runs the start of the ads as a chain: creating the component opens the consent form, whose
 * callbacks pass the answer to the networks' hook and start attribution, if allowed, and the
 * mediation. Progress sits in the Chain singleton, so the static methods need no component. Other
 * code plugs in through two hooks and hears of the finished start through a LiveEvent.
 */
#include "ads/popup_consent.h"

#include "ads/admob/admob_hooks.h"
#include "ads/admob/admob_mediation.h"
#include "ads/admob/admob_vespar_bridge.h"
#include "engine/scene/scenes.h"
#include "platform/consent.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "sdk/consent/vespar_ump.h"
#include "sdk/host/v_singleton.h"
#include "sdk/startup/attribution_step.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {
namespace {

/// One run's progress; a new process starts afresh.
struct Chain : VSingleton<Chain> {
    // Says that a start was asked for, not that it worked: it stays true when there is no core or
    // the core refuses.
    bool mediationStarted = false;
    std::optional<bool> networkConsent;
    LiveEvent onMediationInitialized;
};

// Keeps one slot for each type T, not for each caller. The two hooks stay apart only because their
// signatures differ; a third with the same signature as either would share its slot.
template <class T>
T& Hook() {
    struct Slot {
        T hook;
    };
    return Immortal<Slot>().hook;
}

}  // namespace

void LiveEvent::Add(Action handler) {
    if (raised_) return handler();
    handlers_.Add(std::move(handler));
}

void LiveEvent::Raise() {
    // Set before the handlers run, so that a handler added by one of them is called at once
    // instead of joining a list about to be cleared.
    if (std::exchange(raised_, true)) return;
    handlers_.RaiseGuarded("an event of the start-up");
    handlers_.Clear();
}

Callback<bool(PopupConsent::MediationStart)>& PopupConsent::InitCore() {
    return Hook<Callback<bool(MediationStart)>>();
}
Callback<void(bool)>& PopupConsent::SetNetworkConsent() { return Hook<Callback<void(bool)>>(); }
LiveEvent& PopupConsent::OnMediationInitialized() { return Chain::Instance().onMediationInitialized; }
bool PopupConsent::MediationStarted() { return Chain::Instance().mediationStarted; }
std::optional<bool> PopupConsent::NetworkConsent() { return Chain::Instance().networkConsent; }

void PopupConsent::OnCreated() {
    // The log stays as the start scene has set it: one switch for the whole game.
    GetNode().SetParent(Scenes::PersistentRoot());
    VesparUMP::ShowConsentForm(&PopupConsent::HandOnConsent, {}, &PopupConsent::OnShowPopupATT);
}

void PopupConsent::HandOnConsent(bool consent) {
    // Stored first, so that code run by the hook already reads the new answer from NetworkConsent.
    Chain::Instance().networkConsent = consent;
    Guarded("handing the consent to the networks", [&] { SetNetworkConsent()(consent); });
}

void PopupConsent::OnShowPopupATT() {
    if (IConsent::Current().PersonalisedAllowed()) {
        VesparAttribution::StartSDK();
    } else {
        Log::Info("[PopupConsent] Attribution stays off: the player has not allowed it");
    }
    InitMediation();
}

void PopupConsent::InitMediation() {
    Chain& chain = Chain::Instance();
    if (std::exchange(chain.mediationStarted, true)) return;
    if (!InitCore()) return Log::Info("[PopupConsent] This build has no mediation to start");
    const MediationStart start{.personalised = IConsent::Current().PersonalisedAllowed(),
                               .onInitialized = [] { OnMediationInitialized().Raise(); }};
    bool started = false;
    // Without a true from the core, the bidding network below is not started either.
    Guarded("starting the mediation", [&] { started = InitCore()(start); });
    if (!started) return;
    // 0 until the player's record is loaded.
    Vespar::Admob::AdmobMediationHooks::levelProvider = [] {
        return GameDataCenter::Get<WrapperLevel>() ? GameContext::LevelCurrent() : 0;
    };
    // The bidding network starts beside the primary one.
    Guarded("starting the bidding network", [] {
        Vespar::Admob::AdmobMediationVesparBridge::Install();
        Vespar::Admob::AdmobMediation::Initialize();
    });
}

}  // namespace lanehop
