/*
 * Turns marked-up text into symbols and sets them in lines. ParseMarkup walks the string from the
 * front, and MarkupParser gives each symbol the innermost open size and colour. Typeset then has
 * TakeLine cut one line after another off the symbols and set their x. Only when the widest line
 * is known does a second pass align the lines and set y. The lines are spans into the block's own
 * vector, so it must not grow or be replaced between the two passes.
 */
#include "engine/ui/typesetting.h"

#include <charconv>
#include <span>

#include "engine/render/font.h"

namespace lanehop::ui {
namespace {

// In ems.
constexpr float kPictureHeight = 1.15f;
constexpr float kPictureMargin = 0.04f;

std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The whole string has to be digits, so an empty one, "12px" and "-5" are all refused.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view code) {
    if (!code.starts_with('#')) return std::nullopt;
    const auto value = ParseNumber(code.substr(1), 16);
    if (!value) return std::nullopt;
    switch (code.size() - 1) {
        // Doubles each digit: F80 is spread out to 0F0800, and times 0x11 that gives FF8800.
        case 3: return Rgb(((*value & 0xF00) << 8 | (*value & 0xF0) << 4 | (*value & 0xF)) * 0x11);
        case 6: return Rgb(*value);
        // The last two digits are the alpha.
        case 8: return Rgb(*value >> 8, (*value & 0xFF) / 255.f);
        default: return std::nullopt;
    }
}

// Collects symbols while tags push and pop the current size and colour. The bottom entry of each
// stack is never popped, so back() is always valid and a stray closing tag is swallowed without
// effect.
class MarkupParser {
public:
    explicit MarkupParser(float fontSize) : sizes_{fontSize} {}

    void AddPlain(std::string_view text) {
        for (char32_t code : Font::Decode(text)) symbols.push_back({code, {}, sizes_.back(), colors_.back()});
    }

    /// False for what is no tag.
    bool AddTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);

        if (tag == "br") {
            AddPlain("\n");
        } else if (tag == "/color") {
            if (colors_.size() > 1) colors_.pop_back();
        } else if (tag == "/size") {
            if (sizes_.size() > 1) sizes_.pop_back();
        } else if (name == "color" && ParseColor(value)) {
            // A colour that cannot be read never gets here; the tag falls through to false and is
            // shown as text.
            colors_.push_back(ParseColor(value));
        } else if (name == "sprite" && !value.empty()) {
            // Code 0 keeps a picture from being taken for a space or a line break.
            symbols.push_back({0, Sprite(value), sizes_.back()});
        } else if (name == "size") {
            const bool relative = value.ends_with('%');
            const auto size = ParseNumber(value.substr(0, value.size() - relative), 10);
            if (!size) return false;
            // A percentage refers to the label's own size, not to the enclosing tag's: with a
            // label of 48, 150% gives 72 even inside a size of 60.
            sizes_.push_back(relative ? sizes_.front() * *size / 100 : *size);
        } else {
            return false;
        }
        return true;
    }

    std::vector<Symbol> symbols;

private:
    std::vector<float> sizes_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
};

float PictureWidth(const Symbol& symbol) {
    const Vec2 size = symbol.sprite.Size();
    // The height is fixed and the width follows the sprite's proportions: at size 40 a picture
    // twice as wide as high is 46 high and 92 wide.
    return kPictureHeight * size.x / size.y * symbol.size;
}

float Advance(const Symbol& symbol) {
    if (symbol.sprite) return PictureWidth(symbol) + 2 * kPictureMargin * symbol.size;
    return Font::Advance(symbol.code) * symbol.size;
}

struct Line {
    std::span<Symbol> symbols;
    float width = 0;
};

/// Takes one line, and the break after it, off the front of `rest`, and gives its symbols their x.
Line TakeLine(std::span<Symbol>& rest, float wrapWidth) {
    // `upToLastSpace` is the line as it stood just before the latest space, which is where it can
    // be broken.
    Line line, upToLastSpace;
    for (std::size_t i = 0; i < rest.size() && rest[i].code != '\n'; ++i) {
        Symbol& symbol = rest[i];
        if (symbol.code == ' ') upToLastSpace = line;
        symbol.pen.x = line.width + (i > 0 ? Font::Kerning(rest[i - 1].code, symbol.code) * symbol.size : 0);
        line = {rest.first(i + 1), symbol.pen.x + Advance(symbol)};
        // With symbols 10 wide and a limit of 35, "ab cd" overflows at the c and falls back to
        // "ab". Without an earlier space to go back to, the word runs on past the limit, and the
        // line ends at the next space.
        if (line.width > wrapWidth && !upToLastSpace.symbols.empty()) {
            line = upToLastSpace;
            break;
        }
    }
    // The extra one drops the space or newline at the break. At the end of the text there is none,
    // hence the limit.
    rest = rest.subspan(std::min(line.symbols.size() + 1, rest.size()));
    return line;
}

}  // namespace

std::vector<Symbol> ParseMarkup(std::string_view text, float fontSize, bool literal) {
    MarkupParser parser(fontSize);
    while (!text.empty()) {
        const std::size_t close = text.starts_with('<') && !literal ? text.find('>') : text.npos;
        if (close != text.npos && parser.AddTag(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // The search starts at 1, so a bracket that opens no tag is taken as plain text and
            // every round consumes something.
            const std::string_view run = text.substr(0, text.find('<', 1));
            parser.AddPlain(run);
            text.remove_prefix(run.size());
        }
    }
    return std::move(parser.symbols);
}

TextBlock Typeset(std::vector<Symbol> symbols, const Paragraph& paragraph) {
    TextBlock block{std::move(symbols)};
    std::vector<Line> lines;
    std::span<Symbol> rest = block.symbols;
    // Runs at least once, so an empty text still gets one line and its height. A newline at the
    // very end adds no further line.
    do {
        lines.push_back(TakeLine(rest, paragraph.wrapWidth));
        block.size.x = std::max(block.size.x, lines.back().width);
    } while (!rest.empty());

    float top = 0;
    for (const Line& line : lines) {
        // The largest symbol sets the height of its line.
        const float size =
            line.symbols.empty() ? paragraph.fontSize : std::ranges::max(line.symbols, {}, &Symbol::size).size;
        for (Symbol& symbol : line.symbols) {
            symbol.pen.x += (block.size.x - line.width) * paragraph.align;
            // Puts the baseline where the capitals sit in the middle of the line box. Were they
            // 0.7 em high, it would lie 0.9 em below the top, with 0.2 em free above and below
            // them.
            symbol.pen.y = -top - (kLineBox + Font::kCapHeight) / 2 * size;
        }
        // Overwritten by each line, so the block ends with the last line's box and the line
        // spacing adds nothing below it.
        block.size.y = top + kLineBox * size;
        top += Font::kLineHeight * paragraph.lineSpacing * size;
    }
    return block;
}

Rect PictureRect(const Symbol& symbol) {
    // Centres the picture on the capitals, and leaves on its left one of the two margins that
    // Advance counted.
    const Vec2 min = symbol.pen + Vec2(kPictureMargin, (Font::kCapHeight - kPictureHeight) / 2) * symbol.size;
    return {min, min + Vec2(PictureWidth(symbol), kPictureHeight * symbol.size)};
}

}  // namespace lanehop::ui
