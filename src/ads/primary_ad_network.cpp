/*
 * Reports full-screen ads as ready only when the mediation core is initialised and MultiCall has
 * one loaded or usable by its own answer. Show requests move their callbacks on to MultiCall,
 * while banner calls made before initialisation do nothing and are not remembered here for later.
 */
#include "ads/primary_ad_network.h"

#include "ads/multi_call.h"
#include "ads/vespar_mediation.h"

namespace lanehop {

bool PrimaryAdNetwork::IsInterstitialReady() const {
    return VesparMediationCore::Initialized() && MultiCall::IsInterstitialReady();
}

void PrimaryAdNetwork::ShowInterstitial(const std::string& placement, Action onClosed, Action onFailed) {
    MultiCall::ShowInterstitial(placement, std::move(onClosed), std::move(onFailed));
}

bool PrimaryAdNetwork::IsRewardedReady() const {
    return VesparMediationCore::Initialized() && MultiCall::IsRewardReady();
}

void PrimaryAdNetwork::ShowRewarded(const std::string& placement, Action onEarned, Action onFailed) {
    MultiCall::ShowReward(placement, std::move(onEarned), std::move(onFailed));
}

void PrimaryAdNetwork::ShowBanner() {
    if (VesparMediationCore::Initialized()) VesparMediation::ShowBanner();
}

void PrimaryAdNetwork::HideBanner() {
    if (VesparMediationCore::Initialized()) VesparMediation::HideBanner();
}

}  // namespace lanehop
