// The mediation as the ad facade's network: full-screen requests go through the show-time runner, the banner
// through the primary network's service.
#pragma once

#include "ads/ad_network.h"
#include "engine/scene/component.h"

namespace lanehop {

class PrimaryAdNetwork : public Component, public IAdNetwork {
public:
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& placement, Action onClosed, Action onFailed) override;
    bool IsRewardedReady() const override;
    void ShowRewarded(const std::string& placement, Action onEarned, Action onFailed) override;
    void ShowBanner() override;
    void HideBanner() override;
};

}  // namespace lanehop
