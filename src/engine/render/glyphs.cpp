#include "engine/render/glyphs.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/sdl_image.h"
#include "engine/render/typefaces.h"

namespace lanehop::Glyphs {
namespace {

constexpr SDL_Color kInk{255, 255, 255, 255};
constexpr int kReachPixels = static_cast<int>(kFieldReach * Typefaces::kDrawingEm);
/// Distances are measured at the drawing size and stored this many times smaller.
constexpr int kShrink = 2;
constexpr float kFar = 1e9f;

/// Replaces each value of a line by the least of (value + squared distance) along it: the lower envelope of parabolas.
void SpreadAlong(float* line, int count, int stride) {
    struct Parabola {
        float apex, height, from;
    };
    thread_local std::vector<Parabola> envelope;
    envelope.clear();
    for (int i = 0; i < count; ++i) {
        Parabola next{static_cast<float>(i), line[i * stride], -kFar};
        if (next.height >= kFar) continue;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            next.from = (next.height - last.height) / (2 * (next.apex - last.apex)) + (next.apex + last.apex) / 2;
            if (next.from > last.from) break;
        }
        envelope.push_back(next);
    }
    std::size_t lowest = 0;
    for (int i = 0; i < count && !envelope.empty(); ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].from < i) ++lowest;
        const float offset = i - envelope[lowest].apex;
        line[i * stride] = envelope[lowest].height + offset * offset;
    }
}

/// For each pixel, the squared distance to the ink, or to the paper. Partly covered pixels place the edge within them.
std::vector<float> SquaredDistances(const Picture& letter, bool toInk) {
    std::vector<float> grid;
    grid.reserve(letter.pixels.size());
    for (const Picture::Pixel& pixel : letter.pixels) {
        const int cover = toInk ? pixel.a : 255 - pixel.a;
        const float gap = std::max(0.5f - cover / 255.f, 0.f);
        grid.push_back(cover == 0 ? kFar : gap * gap);
    }
    for (int x = 0; x < letter.width; ++x) SpreadAlong(&grid[x], letter.height, letter.width);
    for (int y = 0; y < letter.height; ++y) SpreadAlong(&grid[y * letter.width], letter.width, 1);
    return grid;
}

}  // namespace

namespace {

/// The drawing font serves one letter at a time, on whichever thread.
Ink DrawInk(TTF_Font* font, char32_t code) {
    static std::mutex drawing;
    const std::scoped_lock lock(drawing);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, nullptr);
    if (right <= left || top <= bottom) return {};

    // The library draws a whole line, moved just enough to hold ink left of the pen or above the ascent.
    const Picture line = TakePicture(TTF_RenderGlyph32_Blended(font, code, kInk));
    const glm::ivec2 ink(std::max(left, 0), std::max(TTF_FontAscent(font) - top, 0));
    const glm::ivec2 stored = (glm::ivec2(right - left, top - bottom) + 2 * kReachPixels + kShrink - 1) / kShrink;
    Picture letter = line.Cropped(ink.x - kReachPixels, ink.y - kReachPixels, stored.x * kShrink, stored.y * kShrink);
    const Vec2 corner(left - kReachPixels, top + kReachPixels - letter.height);
    return {std::move(letter), corner, stored};
}

}  // namespace

Ink RenderInk(char32_t code) { return Font::Advance(code) == 0 ? Ink{} : DrawInk(Typefaces::ForDrawing(), code); }

std::function<Field()> LaterField(char32_t code) {
    if (Font::Advance(code) == 0) return [] { return Field{}; };
    return [font = Typefaces::ForDrawing(), code] { return ToField(DrawInk(font, code)); };
}

Field ToField(Ink ink) {
    Picture& letter = ink.letter;
    if (letter.pixels.empty()) return {};
    const std::vector<float> outside = SquaredDistances(letter, true), inside = SquaredDistances(letter, false);
    for (std::size_t i = 0; i < letter.pixels.size(); ++i) {
        const float depth = std::sqrt(inside[i]) - std::sqrt(outside[i]);
        letter.pixels[i] = Picture::Pixel(Clamp01(0.5f + depth / (2 * kReachPixels)) * 255 + 0.5f);
    }
    constexpr float kEm = Typefaces::kDrawingEm;
    return {letter.Resized(ink.stored.x, ink.stored.y),
            {ink.corner / kEm, (ink.corner + Vec2(letter.width, letter.height)) / kEm}};
}

Field RenderField(char32_t code) { return ToField(RenderInk(code)); }

Picture RenderEmoji(std::string_view utf8) {
    const Picture line = TakePicture(TTF_RenderUTF8_Blended(Typefaces::Emoji(), std::string(utf8).c_str(), kInk));
    return line.Cropped((line.width - line.height) / 2, 0, line.height, line.height);
}

}  // namespace lanehop::Glyphs
