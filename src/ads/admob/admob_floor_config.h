// Where the bidding network's floors come from: a remote key holding a JSON text that names, per format, the default
// ad unit (loaded without a floor) and the floor ad units with their multipliers of the primary network's revenue.
//
//     {"interstitial": {"defaultAdId": "pub-1/10", "adIds": ["pub-1/11", "pub-1/12"], "multipliers": [2, 1.5]},
//      "rewarded": {...}}
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/admob/admob_hooks.h"
#include "sdk/config/vespar_config.h"

namespace lanehop::Vespar::Admob {

/// The build's floor configuration until the A/B service says otherwise (assets/admob_floors.json, which the embedded
/// back end also serves): dummy units that the desktop market prices. Empty when the file cannot be read.
const std::string& ShippedAdmobMetaConfig();

/// The remote record: the floor configuration's JSON text.
struct AdmobMetaAdsConfig : VesparConfig {
    std::optional<std::string> moMulAdmobMetaConfig = ShippedAdmobMetaConfig();
};
BOOST_DESCRIBE_STRUCT(AdmobMetaAdsConfig, (VesparConfig), (moMulAdmobMetaConfig))

/// One floor ad unit and its multiplier.
struct AdmobFloorVariant {
    std::string adUnitId;
    float multiplier = 1;

    bool operator==(const AdmobFloorVariant&) const = default;
};

struct AdmobMetaAdsUnitConfig {
    /// Most floor ad units a format may name; the rest of a longer list is left out.
    static constexpr std::size_t kMostAdIds = 16;

    std::optional<std::string> defaultAdId;
    std::vector<std::string> adIds;
    std::vector<float> multipliers;  // multipliers[i] belongs to adIds[i]

    /// Trimmed; empty for none.
    static std::string Clean(const std::optional<std::string>& id);
    std::string DefaultAdId() const { return Clean(defaultAdId); }
    /// 1 where the list has no value above 0 for that place.
    float MultiplierAt(std::size_t i) const;
    /// One per named ad unit, in order; a blank id drops its multiplier with it. None named: the default at 1.
    std::vector<AdmobFloorVariant> BuildFloorVariants() const;
    bool HasAnyAdUnit() const { return !BuildFloorVariants().empty(); }
    std::string Describe() const;
};

struct AdmobMetaAdsConfigsData {
    AdmobMetaAdsUnitConfig interstitial, rewarded;

    /// Interstitial, or rewarded for every other format.
    const AdmobMetaAdsUnitConfig& GetConfig(AdmobAdFormat format) const {
        return format == AdmobAdFormat::Interstitial ? interstitial : rewarded;
    }
};

/// The configuration in use. Main thread only.
class AdmobRemoteConfigStore {
public:
    /// Reads the remote settings through the hooks again.
    static void Reload();
    /// An empty configuration for a missing or empty text, and for one that does not fit the shape (logged).
    static AdmobMetaAdsConfigsData Parse(const std::optional<std::string>& json);

    static const AdmobMetaAdsUnitConfig& GetConfig(AdmobAdFormat format) { return data_.GetConfig(format); }
    static std::string GetDefaultAdId(AdmobAdFormat format) { return GetConfig(format).DefaultAdId(); }
    static bool HasAnyAdUnit() { return data_.interstitial.HasAnyAdUnit() || data_.rewarded.HasAnyAdUnit(); }
    static bool HasConfig() { return hasConfig_; }
    static std::string Describe();

private:
    static inline AdmobMetaAdsConfigsData data_;
    static inline bool hasConfig_ = false;
};

}  // namespace lanehop::Vespar::Admob
