// The paints that the obstacles' models share.
#pragma once

#include "engine/render/mesh_builder.h"

namespace lanehop::Obstacle {

// Shared colours and finishes, so that like parts of different obstacles match; the white and the
// warning paints set one more value, which the iron and steel leave at its default.
inline constexpr Surface kDarkIron{Rgb(0x2B3150), Paint::None, 0.4f};
inline constexpr Surface kSteel{Rgb(0x8793B3), Paint::None, 0.7f};
inline constexpr Surface kSignWhite{kWhite, Paint::None, 0.3f, 0.5f};
inline constexpr Surface kWarningRed{Rgb(0xF0303F), Paint::None, 0.5f, 0.3f};
inline constexpr Surface kWarningOrange{Rgb(0xFF7A1A), Paint::None, 0.5f, 0.3f};
inline constexpr Surface kWarningYellow{Rgb(0xFFC61F), Paint::None, 0.5f, 0.3f};

}  // namespace lanehop::Obstacle
