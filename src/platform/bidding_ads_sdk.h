// The second ad network, which bids against the primary one: interstitial and rewarded ads only. Its callbacks come on
// a thread of its own, never the main one, so a caller hands what it hears to the main thread. A request's floor
// travels in its extras as "rusd", US cents per thousand impressions.
//
//     IBiddingAdsSdk::Current().LoadInterstitial(unit, {.extras = {{"rusd", "2000"}}},
//         [](std::shared_ptr<BiddingAd> ad, std::optional<BiddingLoadError> error) { ... });  // any thread
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/service.h"

namespace lanehop {

struct BiddingResponseInfo {
    std::string responseId;  // unique to each answer
    /// "ad_value_string": the ad's value, US dollars for one impression, as decimal text; "ad_value_currency".
    std::map<std::string, std::string> extras;
    std::string adSourceName;
};

struct BiddingLoadError {
    std::string message;
    BiddingResponseInfo responseInfo;
};

struct BiddingAdValue {
    enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    std::int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currencyCode;
    Precision precision = Precision::Unknown;
};

struct BiddingRequest {
    /// "auction_context", "ua_channel", "days_since_install", "rusd"; and "npa" = "1" for non-personalised ads.
    std::map<std::string, std::string> extras;
};

/// A loaded ad. Its handlers are called on the network's thread; they may be set and cleared from any thread.
class BiddingAd {
public:
    virtual ~BiddingAd() = default;

    /// False once the ad has expired or was shown.
    virtual bool CanShowAd() const = 0;
    /// For a rewarded ad, `onReward` hears the reward once it is earned, before or after the close.
    virtual void Show(std::function<void()> onReward = {}) = 0;
    /// Releases it: no later events.
    virtual void Destroy() = 0;
    virtual BiddingResponseInfo GetResponseInfo() const = 0;

    struct Handlers {
        /// May come during the show or shortly after the close.
        std::function<void(BiddingAdValue)> onAdPaid;
        std::function<void()> onOpened;  // interstitials only
        std::function<void()> onClosed;
        std::function<void(std::string error)> onFailed;
    };
    void SetHandlers(Handlers handlers) {
        const std::scoped_lock locked(lock_);
        handlers_ = std::move(handlers);
    }

protected:
    Handlers CurrentHandlers() const {
        const std::scoped_lock locked(lock_);
        return handlers_;
    }

private:
    mutable std::mutex lock_;
    Handlers handlers_;
};

class IBiddingAdsSdk : public Service<IBiddingAdsSdk> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<BiddingAd>, std::optional<BiddingLoadError>)>;

    static std::unique_ptr<IBiddingAdsSdk> MakeStandIn();

    /// `onReady` is called once, on the network's thread.
    virtual void Initialize(std::function<void()> onReady) = 0;
    /// Exactly one callback per load, on the network's thread: an ad without an error, or an error.
    virtual void LoadInterstitial(const std::string& unit, BiddingRequest request, LoadCallback onLoaded) = 0;
    virtual void LoadRewarded(const std::string& unit, BiddingRequest request, LoadCallback onLoaded) = 0;
};

}  // namespace lanehop
