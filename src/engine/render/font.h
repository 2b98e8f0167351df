// The game's one typeface, with colour emoji for the symbols it lacks. Needs no GL.
//
// Lengths are in ems: multiply by the font size.
#pragma once

#include <string>
#include <string_view>

namespace lanehop::Font {

/// Above and below the baseline, both positive.
inline constexpr float kAscent = 1.f;
inline constexpr float kDescent = 0.25f;
inline constexpr float kLineHeight = kAscent + kDescent;
/// The height of capitals and digits: centre this to centre a label by eye.
inline constexpr float kCapHeight = 0.7f;

/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

/// How far the pen moves. Zero for control characters, joiners and variation selectors.
float Advance(char32_t code);
/// To add to the pen between two neighbours.
float Kerning(char32_t left, char32_t right);
/// Of one line, kerning included.
float Width(std::string_view utf8);
/// Whether the symbol comes from the emoji font, and so keeps its own colours.
bool IsEmoji(char32_t code);

}  // namespace lanehop::Font
