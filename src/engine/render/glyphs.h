// The pictures of letters and emoji, for the atlas.
#pragma once

#include <functional>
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

/// A letter as the font draws it, at the drawing size, with room around it for its field.
struct Ink {
    Picture letter;     // empty for a blank
    Vec2 corner;        // its bottom left, in drawing pixels from the pen
    glm::ivec2 stored;  // the size of its field
};

/// Needs the font, so only on the thread that draws text.
Ink RenderInk(char32_t code);
/// Asks what needs the font on the thread that draws text, and gives the rest of the work, which any thread may do.
std::function<Field()> LaterField(char32_t code);
/// Touches no font: any thread may work out a field.
Field ToField(Ink ink);
Field RenderField(char32_t code);
/// Square; empty if the font cannot draw it.
Picture RenderEmoji(std::string_view utf8);

}  // namespace lanehop::Glyphs
