// The bidding network's small helpers: the request-extra keys, the player's acquisition channel in the network's
// words, the joining of response ids, the two pings that tell the network about auctions and impressions it did not
// serve itself, and the revenue record of one of its paid impressions.
//
//     AdmobMultiPlatformUtils::RecordAuctionEvent("pub-1", "r1,r2", "0.0123");  // sent from the main thread
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/admob/admob_hooks.h"
#include "platform/bidding_ads_sdk.h"

namespace lanehop::Vespar::Admob {

struct AdmobMultiPlatformUtils {
    static constexpr std::string_view AUCTION_CONTEXT_KEY = "auction_context";
    static constexpr std::string_view USER_ACQUISITION_CHANNEL_KEY = "ua_channel";
    static constexpr std::string_view DAYS_SINCE_INSTALL_KEY = "days_since_install";
    static constexpr std::string_view AUCTION_CONTEXT_PARALLEL = "parallel";
    static constexpr std::string_view AUCTION_CONTEXT_POST_BID_SECOND = "post_bid_second";
    static constexpr std::string_view RESPONSE_ID_SEPARATOR = ",";
    /// The ping's path on the network's host (the setting adPingHost; none, nothing is sent).
    static constexpr std::string_view PING_PATH = "/pagead/gen_204/";

    /// The non-empty ids, each at its first occurrence, joined by ",".
    static std::string JoinResponseIds(const std::vector<std::string>& ids);

    /// The query of each ping, its values escaped; none when the ping is dropped (a warning says why).
    static std::optional<std::string> ImpressionQuery(std::string_view publisherId, std::string_view responseIds,
                                                      std::string_view adValue, std::string_view precision);
    static std::optional<std::string> AuctionQuery(std::string_view publisherId, std::string_view responseIds,
                                                   std::string_view highestOtherBid);

    static void RecordImpressionEvent(std::string_view publisherId, std::string_view responseIds,
                                      std::string_view adValue, std::string_view precision);
    static void RecordAuctionEvent(std::string_view publisherId, std::string_view responseIds,
                                   std::string_view highestOtherBid);
    /// Fire and forget: started from the main thread, the answer unread, never retried.
    static void SendRequest(std::string query);

    /// What the pings would have gone out as, for tests: set, each query lands here instead of the network.
    static inline std::vector<std::string>* sentForTests = nullptr;
};

struct UserAcquisitionChannel {
    static constexpr std::string_view GoogleAds = "google_ads", Organic = "organic",
                                      AppleSearchAds = "apple_search_ads", Applovin = "applovin", Unity = "unity",
                                      Meta = "meta", Mintegral = "mintegral", Moloco = "moloco", Liftoff = "liftoff",
                                      Pangle = "pangle", IronSource = "ironsource", TikTok = "tiktok",
                                      Snapchat = "snapchat", DigitalTurbine = "digital_turbine",
                                      Chartboost = "chartboost";

    /// The "ua_channel" value of a raw attribution media source.
    static std::string FromNetwork(std::optional<std::string_view> network);
};

struct AdmobRevenueReporter {
    static constexpr std::string_view AdMobSourceName = "AdMob";

    /// Turns a paid event into the impression record for the analytics hook. Main thread.
    static void Report(AdmobAdFormat format, std::string_view adUnitId, const std::optional<BiddingAdValue>& adValue,
                       const std::optional<BiddingResponseInfo>& responseInfo, std::string_view where);
    static std::string_view PrecisionName(BiddingAdValue::Precision precision);
    static std::string_view FormatName(AdmobAdFormat format);
};

}  // namespace lanehop::Vespar::Admob
