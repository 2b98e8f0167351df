/*
 * Turns the remote configuration's JSON into ad unit ids and multipliers per format, and pairs
 * them into the floor variants a waterfall asks. Reload fetches the text and Parse reads it
 * through ReadUnit, which throws on a bad shape; Parse turns any such failure into an empty
 * configuration, so a half-read one is never returned. Ids are stored as received and trimmed only
 * when they are used.
 */
#include "ads/admob/admob_floor_config.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "ads/mediation_log.h"
#include "ads/shipped_document.h"

namespace lanehop::Vespar::Admob {

// Read once, at the first call, and kept for the life of the program, so the reference stays valid
// and later calls do not read again.
const std::string& ShippedAdmobMetaConfig() {
    static const std::string text = ReadShippedDocument("admob_floors.json");
    return text;
}

namespace {

// In bytes and before trimming: an id of 128 passes, one of 129 refuses the whole text.
constexpr std::size_t kMostIdLength = 128;

// Blank text gives an empty string. Otherwise both ends exist: in "  a b\n" they are 2 and 4, so 3
// characters are kept.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

/// Throws on anything out of shape, so that the whole text is refused.
AdmobMetaAdsUnitConfig ReadUnit(const nlohmann::json& unit) {
    AdmobMetaAdsUnitConfig config;
    if (!unit.is_object()) throw std::invalid_argument("a format's configuration is no object");
    // A missing key and an explicit null both leave the default in place; a value of another type
    // throws.
    if (const auto id = unit.find("defaultAdId"); id != unit.end() && !id->is_null()) {
        if (!id->is_string() || id->get_ref<const std::string&>().size() > kMostIdLength)
            throw std::invalid_argument("defaultAdId is no ad unit id");
        config.defaultAdId = id->get<std::string>();
    }
    if (const auto ids = unit.find("adIds"); ids != unit.end() && !ids->is_null()) {
        if (!ids->is_array()) throw std::invalid_argument("adIds is no list");
        for (const nlohmann::json& id : *ids) {
            if (!id.is_string() || id.get_ref<const std::string&>().size() > kMostIdLength)
                throw std::invalid_argument("adIds holds something that is no ad unit id");
            // Entries past the limit are dropped, yet still checked above, so a bad one there
            // refuses the text too.
            if (config.adIds.size() < AdmobMetaAdsUnitConfig::kMostAdIds) config.adIds.push_back(id.get<std::string>());
        }
    }
    if (const auto multipliers = unit.find("multipliers"); multipliers != unit.end() && !multipliers->is_null()) {
        if (!multipliers->is_array()) throw std::invalid_argument("multipliers is no list");
        for (const nlohmann::json& multiplier : *multipliers) {
            if (!multiplier.is_number() || !std::isfinite(multiplier.get<double>()))
                throw std::invalid_argument("multipliers holds something that is no number");
            // The same limit as for the ids, because the two lists are matched by position.
            if (config.multipliers.size() < AdmobMetaAdsUnitConfig::kMostAdIds)
                config.multipliers.push_back(multiplier.get<float>());
        }
    }
    return config;
}

}  // namespace

std::string AdmobMetaAdsUnitConfig::Clean(const std::optional<std::string>& id) { return id ? Trim(*id) : ""; }

// With multipliers 2.0 and 0, position 0 gives 2.0, while position 1 and any position past the end
// give 1.0.
float AdmobMetaAdsUnitConfig::MultiplierAt(std::size_t i) const {
    // Not above 0 would ask for a floor of nothing: the primary's own revenue stands in.
    return i < multipliers.size() && multipliers[i] > 0 ? multipliers[i] : 1.0f;
}

std::vector<AdmobFloorVariant> AdmobMetaAdsUnitConfig::BuildFloorVariants() const {
    std::vector<AdmobFloorVariant> variants;
    for (std::size_t i = 0; i < adIds.size(); ++i)
        if (std::string id = Clean(adIds[i]); !id.empty()) variants.push_back({std::move(id), MultiplierAt(i)});
    // With no usable id at all the list stays empty, and the pool's RequestFloor then does
    // nothing.
    if (variants.empty() && !DefaultAdId().empty()) variants.push_back({DefaultAdId(), 1.0f});
    return variants;
}

std::string AdmobMetaAdsUnitConfig::Describe() const {
    std::string text =
        DefaultAdId().empty() ? "defaultAdId=(chưa có -> BƯỚC B không chạy)" : "defaultAdId=" + DefaultAdId();
    if (adIds.empty()) return text + " | bước C: (rỗng — dùng lại defaultAdId, hệ số 1.0)";
    text += " | bước C: ";
    for (std::size_t i = 0; i < adIds.size(); ++i)
        text += fmt::format("{}#{} x{:.2f} @{}", i == 0 ? "" : ", ", i, MultiplierAt(i), adIds[i]);
    return text;
}

// Replaces the former data even when no settings could be read. The flag tells only that some text
// arrived, not that it could be parsed.
void AdmobRemoteConfigStore::Reload() {
    const std::optional<AdmobRemoteSettings> settings = AdmobMediationHooks::ReadRemoteSettings();
    data_ = settings ? Parse(settings->metaConfigJson) : AdmobMetaAdsConfigsData();
    hasConfig_ = settings && settings->metaConfigJson && !settings->metaConfigJson->empty();
}

AdmobMetaAdsConfigsData AdmobRemoteConfigStore::Parse(const std::optional<std::string>& json) {
    if (!json || json->empty()) return {};
    try {
        const nlohmann::json document = nlohmann::json::parse(*json);
        if (!document.is_object()) throw std::invalid_argument("the configuration is no object");
        AdmobMetaAdsConfigsData data;
        // A missing format keeps its defaults, but a null one is no object and refuses the whole
        // text. An error in the second format also discards the first, already read.
        if (const auto unit = document.find("interstitial"); unit != document.end())
            data.interstitial = ReadUnit(*unit);
        if (const auto unit = document.find("rewarded"); unit != document.end()) data.rewarded = ReadUnit(*unit);
        return data;
    } catch (const std::exception& failure) {
        MediationLog::Error(
            fmt::format("[AdmobMediation] remote config không parse được -> dùng config rỗng. {}", failure.what()));
        return {};
    }
}

std::string AdmobRemoteConfigStore::Describe() {
    return fmt::format("hasConfig={}\n  interstitial: {}\n  rewarded    : {}", hasConfig_,
                       data_.interstitial.Describe(), data_.rewarded.Describe());
}

}  // namespace lanehop::Vespar::Admob
