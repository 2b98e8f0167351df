/*
 * Checks a colour code and wraps text in a colour tag that uses it.
 */
#include "toolkit/extensions/colored_text.h"

#include <fmt/format.h>

namespace lanehop::inline KivVesparToolkit {

std::optional<std::string> FixHexColor(std::string_view hex) {
    // At most one "#" is dropped here and one is put back at the end, so "FFF" and "#FFF" both
    // give "#FFF".
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    if (hex.find_first_not_of("0123456789ABCDEFabcdef") != hex.npos) return std::nullopt;
    return fmt::format("#{}", hex);
}

std::string CustomColorText(std::string_view text, std::string_view hexCode) {
    const auto code = FixHexColor(hexCode);
    return code ? fmt::format("<color={}>{}</color>", *code, text) : std::string(text);
}

}  // namespace lanehop::inline KivVesparToolkit
