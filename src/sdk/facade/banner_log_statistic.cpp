/*
 * Adds up banner revenue for each combination of place, precision, country, network and mediation,
 * so that many impressions leave as one record per combination.
 */
#include "sdk/facade/banner_log_statistic.h"

#include "sdk/records/sdk_logs.h"
#include "sdk/sending/wire.h"

namespace lanehop {

void BannerLogStatistic::Log(std::string adWhere, std::string adPrecision, std::string adCountry, double adRev,
                             std::string adNetwork, std::string adMediation, std::optional<double> adLtv) {
    cache_.Compute({adWhere, adPrecision, adCountry, adNetwork, adMediation}, [&](std::optional<BannerValue> old) {
        const BannerValue sum = old.value_or(BannerValue{});
        // Revenue adds up, while the latest LTV given is kept: 0.25 with an LTV of 3, then 0.5
        // without one, leaves 0.75 and 3.
        return BannerValue{sum.AdRev + adRev, adLtv ? adLtv : sum.AdLtv};
    });
}

std::vector<PlainLog> BannerLogStatistic::FlushCountMap() {
    std::vector<PlainLog> records;
    // The snapshot supplies only the keys. The sum comes from Remove, so revenue logged in between
    // is included, and a key that another flush has taken is skipped.
    for (const auto& [key, stale] : cache_.Snapshot())
        if (const auto sum = cache_.Remove(key))
            records.push_back(VAdLog(AdType::Banner, key.AdWhere, key.AdPrecision, key.AdCountry, key.AdNetwork,
                                     key.AdMediation, 0, sum->AdRev, sum->AdLtv));
    return records;
}

void BannerLogStatistic::SendIfUsed() {
    // Asking first avoids creating the instance only to send nothing.
    if (Exists()) SendAtOnce(Instance().FlushCountMap());
}

}  // namespace lanehop
