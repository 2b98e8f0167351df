// The remote values that tell an old version of the game to update. Versions are dot-separated numbers, "1.4.2".
#pragma once

#include <string>
#include <string_view>

#include "sdk/config/vespar_config.h"

namespace lanehop {

struct ForceUpdateConfig : VesparConfig {
    /// The store page that the update button opens; empty for the game's own (see StoreAddress).
    std::string v_core_popupUpdate_url_store_android;
    std::string v_core_popupUpdate_url_store_ios;
    /// Below it the update is forced.
    std::string v_core_popupUpdate_minVersion_android;
    std::string v_core_popupUpdate_minVersion_ios;
    /// Below it the update is offered.
    std::string v_core_popupUpdate_targetVersion_android;
    std::string v_core_popupUpdate_targetVersion_ios;
};
BOOST_DESCRIBE_STRUCT(ForceUpdateConfig, (VesparConfig),
                      (v_core_popupUpdate_url_store_android, v_core_popupUpdate_url_store_ios,
                       v_core_popupUpdate_minVersion_android, v_core_popupUpdate_minVersion_ios,
                       v_core_popupUpdate_targetVersion_android, v_core_popupUpdate_targetVersion_ios))

namespace ForceUpdate {

/// 1 when `first` is the later version, 0 when their common parts are equal (so 1.2 equals 1.2.5), and -1 when it
/// is the earlier one or either has a part that is no number (so an empty version is always the earlier).
int CompareVersion(std::string_view first, std::string_view second);

enum class Offer { None, Forced, Optional };
/// Forced below the minimum, else offered below the target.
Offer OfferFor(const ForceUpdateConfig& config, std::string_view installedVersion);

/// The remote address, or else the game's page in the store of the settings, or else the phone's store app.
std::string StoreAddress(const ForceUpdateConfig& config);

}  // namespace ForceUpdate

}  // namespace lanehop
