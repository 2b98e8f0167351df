// From a marked-up string to symbols, and from symbols to lines. Text is the only user.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace lanehop::ui {

/// A character, or an inline picture.
struct Symbol {
    char32_t code = 0;
    Sprite sprite;
    float size = 0;
    std::optional<Color> color;  // none: the label's own
    Vec2 pen{0};                 // on the baseline, from the block's top left corner
};

struct TextBlock {
    std::vector<Symbol> symbols;
    Vec2 size{0};
    float scale = 1;  // at which it is shown
};

/// The height of a single line, in ems: room for capitals and descenders, with the capitals in the middle.
inline constexpr float kLineBox = 1.1f;

std::vector<Symbol> ParseMarkup(std::string_view text, float fontSize, bool literal);

struct Paragraph {
    float wrapWidth;  // infinite for none
    float align;      // 0 left, 1 right
    float lineSpacing;
    float fontSize;  // for empty lines
};

/// Breaks only between words, so a long word makes the block wider than `wrapWidth`.
TextBlock Typeset(std::vector<Symbol> symbols, const Paragraph& paragraph);

/// Where an inline picture is drawn.
Rect PictureRect(const Symbol& symbol);

}  // namespace lanehop::ui
