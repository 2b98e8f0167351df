// The kit's colours, and what each one means to the player.
#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace lanehop::kit {

enum Tone {
    Green,   // go; a normal level
    Orange,  // pay or watch
    Red,     // quit; a super hard level
    Blue,    // neutral
    Purple,  // a hard level
    Grey,    // switched off
};

inline constexpr Color kInk = Rgb(0x6B3A1A);    // text on cream
inline constexpr Color kNavy = Rgb(0x1B2F6B);   // outlines on blue and on the board
inline constexpr Color kCream = Rgb(0xFFF5DF);  // the inside of a panel
inline constexpr Color kGold = Rgb(0xFFE04A);   // a word or number that stands out among white ones

/// The dark edge of that tone's art, for outlining text on it.
Color EdgeOf(Tone tone);
/// A piece of art that comes in every tone: "button", "round", "ribbon" or "bar".
Sprite Toned(std::string_view piece, Tone tone);

}  // namespace lanehop::kit
