/*
 * Opens each font face the first time it is asked for and keeps it open from then on.
 */
#include "engine/render/typefaces.h"

#include <stdexcept>

#include <fmt/format.h>

namespace lanehop::Typefaces {
namespace {

constexpr const char* kTextFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

TTF_Font* Open(const char* file, int size) {
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* font = TTF_OpenFont(file, size);
    // The throw leaves the caller's static unset, so the next call tries to open the font again.
    if (!font) throw std::runtime_error(fmt::format("cannot open the font {}", file));
    // Hinting would fit letters to one size's pixel grid, and the measuring and drawing sizes
    // would disagree.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

}  // namespace

TTF_Font* ForDrawing() {
    static TTF_Font* const font = Open(kTextFile, kDrawingEm);
    return font;
}

TTF_Font* ForMeasuring() {
    static TTF_Font* const font = Open(kTextFile, kMeasuringEm);
    return font;
}

TTF_Font* Emoji() {
    constexpr int kFirstBitmapSize = 0;  // the font holds bitmaps, of one size
    static TTF_Font* const font = Open(kEmojiFile, kFirstBitmapSize);
    return font;
}

}  // namespace lanehop::Typefaces
