#include "app/ad_wiring.h"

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
}

}  // namespace lanehop
