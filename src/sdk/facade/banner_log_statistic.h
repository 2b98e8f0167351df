// Banner impressions are too many to report one by one: their revenue is summed, and sent when the game stops.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "sdk/host/v_singleton.h"
#include "sdk/records/base_vespar_log.h"
#include "sdk/threads/v_concurrent_dict.h"

namespace lanehop {

class BannerLogStatistic : public VSingleton<BannerLogStatistic> {
public:
    /// Safe on any thread.
    void Log(std::string adWhere, std::string adPrecision, std::string adCountry, double adRev, std::string adNetwork,
             std::string adMediation, std::optional<double> adLtv);

    /// Takes the sums as one ad record each.
    std::vector<PlainLog> FlushCountMap();
    /// The game-stop handler. Once banners have been used in a run, it sends even an empty batch.
    static void SendIfUsed();

private:
    struct BannerKey {
        std::string AdWhere, AdPrecision, AdCountry, AdNetwork, AdMediation;
        auto operator<=>(const BannerKey&) const = default;
    };
    struct BannerValue {
        double AdRev = 0;
        std::optional<double> AdLtv;  // the latest given
    };

    VConcurrentDict<BannerKey, BannerValue> cache_;
};

}  // namespace lanehop
