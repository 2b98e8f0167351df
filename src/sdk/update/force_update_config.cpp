#include "sdk/update/force_update_config.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/io/settings.h"

namespace lanehop::ForceUpdate {
namespace {

/// Empty parts are kept: "1..2" has three.
std::vector<std::string_view> Parts(std::string_view version) {
    std::vector<std::string_view> parts;
    for (std::size_t begin = 0;;) {
        const std::size_t dot = version.find('.', begin);
        parts.push_back(version.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin));
        if (dot == std::string_view::npos) return parts;
        begin = dot + 1;
    }
}

/// A 32-bit number, with an optional sign, and nothing around it.
std::optional<std::int32_t> Number(std::string_view part) {
    if (part.starts_with('+')) part.remove_prefix(1);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return number;
}

}  // namespace

int CompareVersion(std::string_view first, std::string_view second) {
    const std::vector<std::string_view> a = Parts(first), b = Parts(second);
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const std::optional<std::int32_t> x = Number(a[i]), y = Number(b[i]);
        if (!x || !y) return -1;
        if (*x != *y) return *x > *y ? 1 : -1;
    }
    return 0;
}

Offer OfferFor(const ForceUpdateConfig& config, std::string_view installedVersion) {
    if (CompareVersion(config.v_core_popupUpdate_minVersion_android, installedVersion) >= 1) return Offer::Forced;
    if (CompareVersion(config.v_core_popupUpdate_targetVersion_android, installedVersion) >= 1) return Offer::Optional;
    return Offer::None;
}

std::string StoreAddress(const ForceUpdateConfig& config) {
    if (!config.v_core_popupUpdate_url_store_android.empty()) return config.v_core_popupUpdate_url_store_android;
    const AppSettings& settings = Settings();
    if (!settings.storePage.empty())
        return fmt::format("{}/store/apps/details?id={}", settings.storePage, settings.packageName);
    return "market://details?id=" + settings.packageName;
}

}  // namespace lanehop::ForceUpdate
