// The pictures of letters and emoji, for the atlas.
#pragma once

#include <string_view>

#include "engine/render/picture.h"

namespace lanehop::Glyphs {

/// How far from a letter's edge its distance field reaches, in ems.
inline constexpr float kFieldReach = 0.25f;
/// The square that an emoji fills within a line of text, in ems from the pen.
inline constexpr Rect kEmojiBounds{{0.03f, -0.2f}, {1.13f, 0.9f}};

/// Every channel holds the distance to the edge: a half on it, 1 at kFieldReach inside, 0 as far outside.
struct Field {
    Picture picture;  // empty for a blank
    Rect bounds;      // in ems from the pen
};

Field RenderField(char32_t code);
/// Square; empty if the font cannot draw it.
Picture RenderEmoji(std::string_view utf8);

}  // namespace lanehop::Glyphs
