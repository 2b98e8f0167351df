// Colour tags for labels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanehop::inline KivVesparToolkit {

/// The code with its "#", if it is 3, 6 or 8 hexadecimal digits with or without one.
std::optional<std::string> FixHexColor(std::string_view hex);
/// The text inside a colour tag; unchanged if the code is not valid.
std::string CustomColorText(std::string_view text, std::string_view hexCode);

}  // namespace lanehop::inline KivVesparToolkit
