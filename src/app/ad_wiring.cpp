#include "app/ad_wiring.h"

#include "ads/admob/admob_mediation.h"
#include "ads/admob/admob_vespar_bridge.h"
#include "ads/max_ad_unit_config.h"
#include "ads/multi_call.h"
#include "ads/multi_call_max.h"
#include "ads/native/qvx_ad_manager.h"
#include "ads/popup_consent.h"
#include "ads/vespar_mediation.h"
#include "platform/mediation_sdk.h"

namespace lanehop {
namespace {

using Vespar::Admob::AdmobMediation;

/// The runner's seat for one format of the second network, which exists only once that network has started.
class SecondNetworkAds final : public AdmobFullscreenAds {
public:
    using Find = Vespar::Admob::AdmobFullscreenAds* (*)();
    explicit SecondNetworkAds(Find find) : find_(find) {}

    double BestAvailableRevenue() const override {
        Vespar::Admob::AdmobFullscreenAds* ads = find_();
        return ads ? ads->BestAvailableRevenue() : -1;
    }
    bool ShowBest(const std::string& where, AdmobShowCallbacks callbacks) override {
        Vespar::Admob::AdmobFullscreenAds* ads = find_();
        return ads && ads->ShowBest(where, std::move(callbacks.reward), std::move(callbacks.hidden),
                                    std::move(callbacks.failed), std::move(callbacks.displayed));
    }

private:
    Find find_;
};

/// The runner meets the second network, the native ads' flows and, once the primary network is up, the native ads.
void WireRunner() {
    static SecondNetworkAds rewarded(&AdmobMediation::Rewarded), interstitial(&AdmobMediation::Interstitial);
    MultiCallSeams::admobRewarded = [] { return &rewarded; };
    MultiCallSeams::admobInterstitial = [] { return &interstitial; };
    MultiCallSeams::recordExternalImpression = AdmobMediation::RecordExternalImpression;
    // The runner's requests live until their flow ends, whatever scene comes and goes meanwhile.
    MultiCallSeams::showRewardedThenNative = [](auto show, auto onSuccess, auto onFailed) {
        QvxAdManager::Instance().ShowRewardedThenNative(std::move(show), GlobalHost().Bind(std::move(onSuccess)),
                                                        GlobalHost().Bind(std::move(onFailed)));
    };
    MultiCallSeams::showInterstitialThenNative = [](auto show, auto onSuccess, auto onFailed) {
        QvxAdManager::Instance().ShowInterstitialThenNative(std::move(show), GlobalHost().Bind(std::move(onSuccess)),
                                                            GlobalHost().Bind(std::move(onFailed)));
    };
    MultiCallMax::NativeAdsStart() = [] { QvxAdManager::Instance().InitQvxAd(); };
}

}  // namespace

void WireAds() {
    WireRunner();
    PopupConsent::InitCore() = [](PopupConsent::MediationStart start) {
        const auto settings = VesparMediationSettings::Load();
        if (!settings) {
            Log::Error("[PopupConsent] Create the mediation settings, assets/vespar_mediation_settings.json, first");
            return false;
        }
        VesparMediationCore::InitCore(*settings, [done = start.onInitialized] { done(); });
        return true;
    };
    // Every later request carries the player's latest answer.
    PopupConsent::SetNetworkConsent() = [](bool personalised) {
        IMediationSdk::Current().SetHasUserConsent(personalised);
    };
}

void StartAdRunner() {
    MaxRemoteConfigWatcher::Install();
    MultiCall::EnsureRunner();
    // The bidding network's host; the network starts with the mediation, once the player has answered the consent form.
    Vespar::Admob::AdmobMediation::AutoBootstrap();
}

}  // namespace lanehop
