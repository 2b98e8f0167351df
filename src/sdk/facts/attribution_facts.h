// Where this install came from. Empty until the attribution service has said; every analytics record carries them.
#pragma once

#include <optional>
#include <string>

#include <boost/describe.hpp>

namespace lanehop {

struct AttributionFacts {
    using Text = std::optional<std::string>;

    // An empty optional means that no value has been given, which differs from a given but empty
    // text.
    Text advertisingId;
    Text appsflyerId, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency;
    // A plain bool has no unknown state: false is also what it reads before the facts are set.
    bool appsflyerIsFirstLaunch = false;
    Text appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource, appsflyerAdvertisingID, appsflyerAfStatus;
    Text appsflyerCostCentsUsd, appsflyerAfCostValue, appsflyerAfCostModel, appsflyerAfAD;
    bool appsflyerIsRetargeting = false;
    Text appsflyerAdgroup;

    // Safe on any thread.
    static AttributionFacts Current();
    // Replaces the whole struct. To change one field, start from Current(), or the others fall
    // back to their defaults.
    static void Set(AttributionFacts facts);
};
// Boost.Describe sees only the members named here, so a new field must be added to this list too.
BOOST_DESCRIBE_STRUCT(AttributionFacts, (),
                      (advertisingId, appsflyerId, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency,
                       appsflyerIsFirstLaunch, appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource,
                       appsflyerAdvertisingID, appsflyerAfStatus, appsflyerCostCentsUsd, appsflyerAfCostValue,
                       appsflyerAfCostModel, appsflyerAfAD, appsflyerIsRetargeting, appsflyerAdgroup))

}  // namespace lanehop
