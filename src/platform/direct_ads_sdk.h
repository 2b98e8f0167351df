// The third ad network, which the game compares with the mediation by eCPM: one ad object per placement, each with
// its own events, on the engine's main thread. Prices come as texts in the ad's revenue information.
//
//     auto ad = IDirectAdsSdk::Current().CreateAd(DirectAdFormat::Rewarded, slotId);
//     ad->events.loaded = [ad] { double ecpm = std::stod(ad->RevenueInfo()->winning.cpm); };
//     ad->Load({});
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/service.h"

namespace lanehop {

enum class DirectAdFormat { Rewarded, Interstitial, Banner };

/// One entry of an ad's revenue information, all texts as the network sends them.
struct DirectRevenueEntry {
    std::string country, adUnit, adFormat, placement, adnName, currency;
    std::string cpm;  // US dollars per thousand impressions
    std::string precision;
    std::string revenue;  // US dollars for the one impression
};

struct DirectRevenueInfo {
    std::optional<DirectRevenueEntry> winning, shown;
};

struct DirectAdRequest {
    int width = 0, height = 0;  // banners: 320 x 50
    bool top = false;           // banners
};

class DirectAd {
public:
    virtual ~DirectAd() = default;

    virtual void Load(DirectAdRequest request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual std::optional<DirectRevenueInfo> RevenueInfo() const = 0;
    virtual void Show() = 0;
    /// Banners.
    virtual void SetBannerPosition(bool top) = 0;
    /// No events after it.
    virtual void Destroy() = 0;

    struct Events {
        std::function<void()> loaded;
        std::function<void(int code, std::string message)> loadFailed;
        std::function<void()> showed;
        std::function<void(int code, std::string message)> showFailed;
        std::function<void()> dismissed;     // full-screen ads
        std::function<void()> rewardEarned;  // rewarded ads
        std::function<void(DirectRevenueEntry)> revenueReturned;
    } events;
};

class IDirectAdsSdk : public Service<IDirectAdsSdk> {
public:
    static std::unique_ptr<IDirectAdsSdk> MakeStandIn();

    struct Config {
        std::string appId;
        bool debugLog = false;
    };
    /// `onFinished(success, code, message)` follows once.
    virtual void Initialize(Config config,
                            std::function<void(bool success, int code, std::string message)> onFinished) = 0;
    /// Whether later requests may serve personalised ads.
    virtual void SetPersonalizedAds(bool personalized) = 0;
    virtual std::shared_ptr<DirectAd> CreateAd(DirectAdFormat format, std::string slotId) = 0;
};

}  // namespace lanehop
