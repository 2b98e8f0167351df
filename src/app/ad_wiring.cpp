#include "app/ad_wiring.h"

#include "ads/admob/admob_mediation.h"
#include "ads/admob/admob_vespar_bridge.h"
#include "ads/max_ad_unit_config.h"
#include "ads/multi_call.h"
#include "ads/popup_consent.h"
#include "ads/vespar_mediation.h"
#include "platform/mediation_sdk.h"

namespace lanehop {

void WireAds() {
    PopupConsent::InitCore() = [](PopupConsent::MediationStart start) {
        const auto settings = VesparMediationSettings::Load();
        if (!settings) return;
        VesparMediationCore::InitCore(*settings, [done = start.onInitialized] { done(); });
    };
    // Every later request carries the player's latest answer.
    PopupConsent::SetNetworkConsent() = [](bool personalised) {
        IMediationSdk::Current().SetHasUserConsent(personalised);
    };
}

void StartAdRunner() {
    MaxRemoteConfigWatcher::Install();
    MultiCall::EnsureRunner();
    // The bidding network starts with the mediation, once the player has answered the consent form.
    Vespar::Admob::AdmobMediation::AutoBootstrap();
    GlobalHost().StartRoutine([]() -> Routine {
        co_await WaitUntil([] { return PopupConsent::MediationStarted(); });
        Vespar::Admob::AdmobMediationVesparBridge::Install();
        Vespar::Admob::AdmobMediation::Initialize();
    });
}

}  // namespace lanehop
