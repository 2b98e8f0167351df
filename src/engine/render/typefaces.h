// The two font files, opened on first use. Only for the renderer's own sources.
#pragma once

#include <SDL_ttf.h>

namespace lanehop::Typefaces {

/// Pixels to an em of the face that letters are drawn from, and of the one they are measured with.
inline constexpr int kDrawingEm = 128;
inline constexpr int kMeasuringEm = 1000;

/// These throw if the font is not installed.
TTF_Font* ForDrawing();
TTF_Font* ForMeasuring();
TTF_Font* Emoji();

}  // namespace lanehop::Typefaces
