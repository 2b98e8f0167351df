// What the back end says of the game maker's own full-screen native ads: for each kind a ladder of ad units (one
// default unit loaded without a floor, then floor units at multiples of its revenue) and the weights by which each
// load rolls its layout.
//
//     const std::vector<QvxLadderEntry> ladder = config.GetConfig(QvxAdType::Rewarded).BuildLadder();
//     if (!ladder.empty() && ladder.front().IsDefault()) ...  // a kind without a default unit is not served
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/random.h"
#include "sdk/config/vespar_config.h"

namespace lanehop {

/// The kind of a native ad: the key of every per-kind table.
enum class QvxAdType : std::int32_t { Interstitial = 0, Rewarded = 1, Collapsible = 2, Aoa = 3, AdBreak = 4 };
/// The interaction style sent to the module.
enum class QvxNativeAdType : std::int32_t { Native = 0, NativeFakeClose = 1, NativeCountdown = 2, Collapsible = 3 };
/// The media aspect sent to the module.
enum class QvxNativeAdRatio : std::int32_t { Any = 0, Landscape = 1, Portrait = 2, Square = 3 };
/// The screen corner of a button.
enum class QvxOverlayPosition : std::int32_t { TopRight = 0, TopLeft = 1, BottomLeft = 2, BottomRight = 3 };

/// What the build serves until the back end says otherwise (assets/native_ads.json, which the embedded back end also
/// serves): a native interstitial and a native rewarded ad, each a default unit and two floors, every layout as likely
/// as the others. The units are the market's stand-ins. Empty when the file cannot be read.
const std::string& ShippedQvxAdsConfig();

/// Remote keys.
struct QvxAdsConfig : VesparConfig {
    std::optional<std::string> moMulQvxAdsConfigsVer2 = ShippedQvxAdsConfig();  // the JSON text of a QvxAdsConfigsData
    std::optional<std::string> moMulQvxAdsConfigs;
    std::optional<std::string> moMulListCampaignIdsConfigs;  // install campaign ids, separated by ";"
    bool moMulEnableCampaignFilter = false;
};
BOOST_DESCRIBE_STRUCT(QvxAdsConfig, (VesparConfig),
                      (moMulQvxAdsConfigsVer2, moMulQvxAdsConfigs, moMulListCampaignIdsConfigs,
                       moMulEnableCampaignFilter))

struct QvxTemplateRatioConfig {
    int style0 = 0, style1 = 0, style2 = 0, style3 = 0;
};
BOOST_DESCRIBE_STRUCT(QvxTemplateRatioConfig, (), (style0, style1, style2, style3))

/// The weights of the four corners, in the order of QvxOverlayPosition.
struct QvxCornerRatio {
    int topRight = 0, topLeft = 0, bottomLeft = 0, bottomRight = 0;
    std::array<int, 4> Weights() const { return {topRight, topLeft, bottomLeft, bottomRight}; }
};
BOOST_DESCRIBE_STRUCT(QvxCornerRatio, (), (topRight, topLeft, bottomLeft, bottomRight))
using QvxPositionOpenStoreRatio = QvxCornerRatio;
using QvxPositionCloseRatio = QvxCornerRatio;

struct QvxNativeStyleRatio {
    int openStore = 0, skip = 0, countdown = 0;
};
BOOST_DESCRIBE_STRUCT(QvxNativeStyleRatio, (), (openStore, skip, countdown))

/// One unit of the ladder. It is the default one when its multiplier is 0.
struct QvxLadderEntry {
    std::string adUnitId;
    float multiplier = 0;
    bool IsDefault() const { return multiplier <= 0; }
    bool operator==(const QvxLadderEntry&) const = default;
};

struct QvxAdUnitConfig {
    std::vector<std::string> adIds;
    std::vector<std::string> adMultipliers;  // decimal texts, one per id; "0" marks the default unit
    bool isEnable = false;
    int timeShowCloseButton = 0;  // the countdown seconds, for the module
    int styleOpenStore = 0;
    int ratioAds = 0;  // the QvxNativeAdRatio of every load
    std::int64_t delayTimeForCountdown = 0;
    QvxTemplateRatioConfig ratioTemplate;
    QvxPositionOpenStoreRatio openStorePositionRatio;
    QvxPositionCloseRatio closePositionRatio;
    QvxNativeStyleRatio nativeStyleRatio;

    /// The first default unit, then every floor unit in the configuration's order. Units with a missing, unreadable
    /// or negative multiplier are left out, and so are later default units.
    std::vector<QvxLadderEntry> BuildLadder() const;
};
BOOST_DESCRIBE_STRUCT(QvxAdUnitConfig, (),
                      (adIds, adMultipliers, isEnable, timeShowCloseButton, styleOpenStore, ratioAds,
                       delayTimeForCountdown, ratioTemplate, openStorePositionRatio, closePositionRatio,
                       nativeStyleRatio))

struct QvxAdsConfigsData {
    QvxAdUnitConfig interstitial, rewarded, collapsible, aoa, adBreak;

    /// Rewarded for any kind it does not know.
    const QvxAdUnitConfig& GetConfig(QvxAdType type) const;
};
BOOST_DESCRIBE_STRUCT(QvxAdsConfigsData, (), (interstitial, rewarded, collapsible, aoa, adBreak))

namespace QvxLayout {

/// "Style1-FullMediaDark" and so on; "Unknown-FallbackStyle3" past the four.
std::string TemplateName(int styleIndex);
/// "TopRight" and so on; "Unknown" past the four.
std::string PositionName(int position);

/// An index drawn by the weights, negative ones counting as 0; 0 when they add up to nothing.
int GetRandomWeightedIndex(std::span<const int> weights, Rng& random);
/// The same without `excluded`; when the others add up to nothing, the first index other than it.
int GetRandomWeightedIndexExcluding(std::span<const int> weights, int excluded, Rng& random);

}  // namespace QvxLayout

}  // namespace lanehop
