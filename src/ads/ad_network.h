// What AdsManager needs of whoever supplies the ads.
#pragma once

#include <string>

#include "engine/base/callback.h"

namespace lanehop {

/// Implemented by an Object. A show is asked for only when its ad is ready, and ends in exactly one of its two
/// actions, on the main thread.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement, Action onClosed, Action onFailed) = 0;

    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(const std::string& placement, Action onEarned, Action onFailed) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace lanehop
