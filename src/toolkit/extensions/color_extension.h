// Colours written as text.
#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace lanehop::inline KivVesparToolkit {

/// "A2DE49", or with alpha "A2DE4980"; no "#". Throws std::invalid_argument for anything shorter or not hexadecimal.
Color FromHex(std::string_view hex);

}  // namespace lanehop::inline KivVesparToolkit
