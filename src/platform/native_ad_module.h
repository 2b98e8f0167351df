// The phone-side module that loads and draws the game maker's own full-screen native ads. One module ad per load
// request; its listeners are called on the module's own threads, so a caller queues what it hears for the main thread.
// All calls into it come from the main thread.
//
//     std::shared_ptr<NativeModuleAd> ad = INativeAdModule::Current().CreateAd();  // null when it cannot be made
//     ad->InitNative(type, ratio, unit, countdown, delay);
//     ad->SetNativeListener(listener);
//     ad->LoadNativeAd(type, ratio, "12.35");  // floor: US cents per thousand impressions
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/service.h"

namespace lanehop {

/// Called on the module's threads.
class NativeLoadListener {
public:
    virtual ~NativeLoadListener() = default;
    /// Once per load request: 0 for success.
    virtual void OnLoadingCompleted(int errorCode, std::string errorMessage) = 0;
    virtual void OnLoadingStarted() = 0;
    virtual void OnAdPaid(std::string adSource, std::string adUnitId, std::int64_t valueMicros,
                          std::string currencyCode) = 0;
};

class NativeCompletedListener {
public:
    virtual ~NativeCompletedListener() = default;
    /// Once per show, also after a hide request; empty when the ad ended well.
    virtual void OnAdCompleted(std::string errorMessage) = 0;
};

/// Interaction styles: 0 the store button, 1 a skip, 2 a countdown to the close, 3 collapsible. Aspects: 0 any,
/// 1 landscape, 2 portrait, 3 square. Templates 0-3. Corners: 0 top right, 1 top left, 2 bottom left, 3 bottom right.
class NativeModuleAd {
public:
    virtual ~NativeModuleAd() = default;

    virtual void InitNative(int type, int ratio, std::string adUnitId, int countDownSec,
                            std::int64_t delayForCountDown) = 0;
    virtual void SetNativeListener(std::shared_ptr<NativeLoadListener> listener) = 0;
    /// Without a floor text the load has no floor.
    virtual void LoadNativeAd(int type, int ratio, std::optional<std::string> floorCents = std::nullopt) = 0;
    virtual void ShowNativeAd(int type, int styleIndex, int openStorePosition, int closePosition,
                              std::optional<std::array<int, 4>> closePositionWeights,
                              std::shared_ptr<NativeCompletedListener> listener) = 0;
    virtual void HideNativeAd(int type) = 0;
    /// True for a loaded ad not yet shown.
    virtual bool IsNativeAdReady(int type) const = 0;
    /// US dollars for one impression of the loaded ad; 0 without one.
    virtual double GetLoadedRevenue(int type) const = 0;
    virtual void DestroyNativeAd() = 0;
};

class INativeAdModule : public Service<INativeAdModule> {
public:
    static std::unique_ptr<INativeAdModule> MakeStandIn();

    /// Null when the module's ad cannot be made.
    virtual std::shared_ptr<NativeModuleAd> CreateAd() = 0;
    /// Whether the loads of every ad from now on may serve personalised ads: the player's consent answer.
    virtual void SetPersonalizedAds(bool personalized) = 0;
};

}  // namespace lanehop
