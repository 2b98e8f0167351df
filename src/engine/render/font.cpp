/*
 * Converts between UTF-8 and code points and measures text through SDL_ttf. Width decodes a line
 * and sums Kerning and Advance over it. Both measure on the first request and keep the result in
 * one shared Measures, so repeated text costs only map lookups.
 */
#include "engine/render/font.h"

#include <bit>
#include <unordered_map>

#include "engine/base/immortal.h"
#include "engine/render/glyphs.h"
#include "engine/render/typefaces.h"

namespace lanehop::Font {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCode = 0x10FFFF;
/// The lowest code that takes one, two and three continuation bytes.
constexpr char32_t kFirstCodeWithTail[] = {0x80, 0x800, 0x10000};

struct Symbol {
    float advance = 0;
    bool emoji = false;
};

struct Measures {
    std::unordered_map<char32_t, Symbol> symbols;
    std::unordered_map<std::uint64_t, float> kerning;
};

bool IsInvisible(char32_t code) {
    return code < U' ' || code == 0x7F || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F);
}

Symbol Measure(char32_t code) {
    if (IsInvisible(code)) return {};
    TTF_Font* font = Typefaces::ForMeasuring();
    // The text font has precedence, and the emoji font serves only what it lacks. Adding the left
    // bound to the right one gives an emoji the same margin on both sides.
    if (!TTF_GlyphIsProvided32(font, code) && TTF_GlyphIsProvided32(Typefaces::Emoji(), code))
        return {.advance = Glyphs::kEmojiBounds.min.x + Glyphs::kEmojiBounds.max.x, .emoji = true};
    int advance = 0;
    TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    return {.advance = static_cast<float>(advance) / Typefaces::kMeasuringEm};
}

const Symbol& SymbolOf(char32_t code) {
    auto& symbols = Immortal<Measures>().symbols;
    const auto known = symbols.find(code);
    // References into an unordered_map survive later insertions, so callers may hold the result
    // while more symbols are measured.
    return known != symbols.end() ? known->second : symbols[code] = Measure(code);
}

/// The font's kerning shows only in shaped text. Bars at both ends keep overhanging strokes out of the width.
float ShapedWidth(const std::u32string& text) {
    int width = 0;
    TTF_SizeUTF8(Typefaces::ForMeasuring(), Encode(U'|' + text + U'|').c_str(), &width, nullptr);
    return static_cast<float>(width) / Typefaces::kMeasuringEm;
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        // The leading one bits give the length of the sequence: 0 for ASCII, 1 for a stray
        // continuation byte. E2 82 AC has three, so 0x0F masks the lead to 2, and two steps of six
        // bits make 0x20AC.
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            text += length == 0 ? lead : kReplacement;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops in front of a byte that does not continue the sequence, so that this byte starts
        // the next character.
        for (; read < length && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | (utf8[i++] & 0x3F);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        // Comparing with the lowest code for the length rejects overlong forms: C0 80 decodes to
        // 0, which is below 0x80.
        const bool valid = read == length && code >= kFirstCodeWithTail[length - 2] && code <= kLastCode && !surrogate;
        text += valid ? code : kReplacement;
    }
    return text;
}

std::string Encode(std::u32string_view text) {
    std::string utf8;
    for (const char32_t code : text) {
        int tail = std::ranges::count_if(kFirstCodeWithTail, [&](char32_t first) { return code >= first; });
        // The shift leaves the marker bits in the low byte and the cast drops the rest. For 0x20AC
        // the tail is 2: 0xE0 | 0x2 = 0xE2.
        utf8 += static_cast<char>(tail == 0 ? code : 0xFF80 >> tail | code >> 6 * tail);
        while (tail-- > 0) utf8 += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
    }
    return utf8;
}

float Advance(char32_t code) { return SymbolOf(code).advance; }
bool IsEmoji(char32_t code) { return SymbolOf(code).emoji; }

float Kerning(char32_t left, char32_t right) {
    // The zero goes in at once, so pairs without kerning are remembered as well.
    const auto [entry, added] = Immortal<Measures>().kerning.try_emplace(std::uint64_t{left} << 32 | right, 0.f);
    const auto kerns = [](char32_t code) { return Advance(code) > 0 && !IsEmoji(code); };
    // The bars cancel out, two in each of the four widths, and so do the letters' own advances.
    // What is left is the shift between the pair.
    if (added && kerns(left) && kerns(right))
        entry->second = ShapedWidth({left, right}) - ShapedWidth({left}) - ShapedWidth({right}) + ShapedWidth({});
    return entry->second;
}

float Width(std::string_view utf8) {
    float width = 0;
    char32_t previous = 0;
    // The first letter pairs with code 0, whose advance is 0, and so gets no kerning. An invisible
    // code between two letters likewise breaks their pair.
    for (const char32_t code : Decode(utf8)) width += Kerning(std::exchange(previous, code), code) + Advance(code);
    return width;
}

}  // namespace lanehop::Font
