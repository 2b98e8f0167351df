/*
 * Turns pairs of hexadecimal digits into colour channels from 0 to 1.
 */
#include "toolkit/extensions/color_extension.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace lanehop::inline KivVesparToolkit {
namespace {

float ParseChannel(std::string_view pair) {
    unsigned value = 0;
    const char* end = pair.data() + pair.size();
    // Parsing stops at the first bad character, so "4G" ends short of the pair and is refused.
    if (std::from_chars(pair.data(), end, value, 16).ptr != end)
        throw std::invalid_argument(std::string(pair) + " is not a hexadecimal number");
    return static_cast<float>(value) / 255;
}

}  // namespace

Color FromHex(std::string_view hex) {
    if (hex.size() < 6) throw std::invalid_argument("Needs a string with a length of at least 6");
    const auto channel = [hex](int index) { return ParseChannel(hex.substr(2 * index, 2)); };
    // Alpha needs a full pair: a lone seventh character is ignored and alpha stays 1.
    return {channel(0), channel(1), channel(2), hex.size() > 7 ? channel(3) : 1};
}

}  // namespace lanehop::inline KivVesparToolkit
