/*
 * Turns the back end's parallel lists of unit ids and multiplier texts into a ladder, and draws
 * layout indices by weight. Parsing is forgiving: an entry that cannot be used is dropped and the
 * rest of the ladder stands. Both public draws go through one helper that answers -1 when there is
 * nothing to pick, and each turns that into an index of its own choosing.
 */
#include "ads/native/qvx_ads_config.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "ads/shipped_document.h"

namespace lanehop {

const std::string& ShippedQvxAdsConfig() {
    // Read on the first call and kept, because each QvxAdsConfig that is built takes this text as
    // its default.
    static const std::string text = ReadShippedDocument("native_ads.json");
    return text;
}

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

/// A decimal number, written as the invariant culture writes it: a sign, a point and an exponent are allowed.
std::optional<float> ParseMultiplier(std::string_view text) {
    const std::string trimmed(Trimmed(text));
    if (trimmed.empty()) return std::nullopt;
    const bool plain = trimmed.find_first_not_of("+-.eE0123456789") == std::string::npos;
    if (!plain) return std::nullopt;  // no hexadecimal, no words such as NaN or Infinity
    char* end = nullptr;
    const float value = std::strtof(trimmed.c_str(), &end);
    // The character filter still lets through "1.5e", where parsing stops before the "e", and
    // "1e99", which overflows to infinity; both are refused here.
    if (end != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<QvxLadderEntry> QvxAdUnitConfig::BuildLadder() const {
    std::optional<QvxLadderEntry> defaultEntry;
    std::vector<QvxLadderEntry> floors;
    for (std::size_t i = 0; i < adIds.size(); ++i) {
        const std::string id(Trimmed(adIds[i]));
        // Ids and multipliers pair up by index, so an id past the end of the multiplier list has
        // no partner and is skipped.
        if (id.empty() || i >= adMultipliers.size()) continue;
        const std::optional<float> multiplier = ParseMultiplier(adMultipliers[i]);
        if (!multiplier || *multiplier < 0) continue;
        if (*multiplier > 0) {
            floors.push_back({id, *multiplier});
        } else if (!defaultEntry) {
            defaultEntry = QvxLadderEntry{id, 0};
        }
    }
    // Multipliers "1.5", "0", "2", "0" give the ladder 0, 1.5, 2: the default moves to the front
    // and the second "0" is gone.
    if (defaultEntry) floors.insert(floors.begin(), *defaultEntry);
    return floors;
}

const QvxAdUnitConfig& QvxAdsConfigsData::GetConfig(QvxAdType type) const {
    switch (type) {
        case QvxAdType::Interstitial: return interstitial;
        case QvxAdType::Collapsible: return collapsible;
        case QvxAdType::Aoa: return aoa;
        case QvxAdType::AdBreak: return adBreak;
        case QvxAdType::Rewarded: break;
    }
    return rewarded;
}

namespace QvxLayout {

std::string TemplateName(int styleIndex) {
    constexpr const char* kNames[] = {"Style1-FullMediaDark", "Style2-TopMediaWhite",
                                      "Style3-FullscreenVideoBottomInfo", "Style4-CenteredPopup"};
    return styleIndex >= 0 && styleIndex < 4 ? kNames[styleIndex] : "Unknown-FallbackStyle3";
}

std::string PositionName(int position) {
    constexpr const char* kNames[] = {"TopRight", "TopLeft", "BottomLeft", "BottomRight"};
    return position >= 0 && position < 4 ? kNames[position] : "Unknown";
}

namespace {

int Draw(std::span<const int> weights, std::optional<std::size_t> excluded, Rng& random) {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        if (i != excluded) total += std::max(weights[i], 0);
    if (total <= 0) return -1;
    // Weights are 32-bit, so four or five of them fit the draw's range.
    const std::int64_t r = random.Range(0, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (i == excluded) continue;
        running += std::max(weights[i], 0);
        // With weights {1, 3, 0, 2} and index 1 excluded the running sums are 1, 1, 3: r = 0 picks
        // index 0, r = 1 or 2 picks index 3. The strict comparison keeps a zero weight from being
        // picked.
        if (running > r) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int GetRandomWeightedIndex(std::span<const int> weights, Rng& random) {
    return std::max(Draw(weights, std::nullopt, random), 0);
}

int GetRandomWeightedIndexExcluding(std::span<const int> weights, int excluded, Rng& random) {
    if (weights.empty()) return 0;
    // An index outside the list, such as -1, excludes nothing; the test must precede the cast to
    // an unsigned index.
    if (excluded < 0 || excluded >= static_cast<int>(weights.size())) return GetRandomWeightedIndex(weights, random);
    const int drawn = Draw(weights, static_cast<std::size_t>(excluded), random);
    if (drawn >= 0) return drawn;
    // A list of one has no other index, so 0 comes back even though it is the excluded one.
    return excluded == 0 && weights.size() > 1 ? 1 : 0;
}

}  // namespace QvxLayout

}  // namespace lanehop
