/*
 * Hands out small sprites that point at shared entries in one map, so sprites made from the same
 * name compare equal. Making a sprite reads nothing: the first question about its size, borders,
 * scale limit or kind goes through Loaded, which reads the SVG and the attributes of its root.
 * Rasterise then turns the kept SVG text, or an emoji glyph, into pixels, and falls back to a
 * white pixel when there is nothing to draw.
 */
#include "engine/render/sprite.h"

#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/paths.h"
#include "engine/render/glyphs.h"
#include "engine/render/sdl_image.h"

namespace lanehop {
namespace {

constexpr Vec2 kPlainSize{100};
constexpr Vec2 kEmojiSize{128};

std::filesystem::path FileOf(std::string_view name) { return Paths::Assets() / fmt::format("art/{}.svg", name); }

/// The value of one of the root element's attributes, ready to read numbers from; empty if it has none.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    std::string root(svg.substr(start, svg.find('>', start) - start));
    std::ranges::replace_if(
        root, [](unsigned char c) { return std::isspace(c); }, ' ');
    // The leading space keeps "width" from matching inside "stroke-width". It also finds
    // attributes that begin a line, since all whitespace was turned into spaces above.
    const std::size_t at = root.find(fmt::format(" {}=", name));
    if (at == root.npos) return {};
    const std::size_t quote = root.find_first_of("\"'", at);
    if (quote == root.npos) return {};
    return std::istringstream(root.substr(quote + 1, root.find(root[quote], quote + 1) - quote - 1));
}

}  // namespace

struct Sprite::Source {
    std::string name;
    bool emoji = false;
    bool loaded = false;
    std::string svg;  // empty if it could not be read
    Vec2 size = kPlainSize;
    SliceBorders borders;
    float maxScale = std::numeric_limits<float>::infinity();

    void ReadSvg() {
        std::ifstream file(FileOf(name));
        if (!file) throw std::runtime_error(fmt::format("there is no art/{}.svg", name));
        std::string text(std::istreambuf_iterator<char>(file), {});
        Vec2 stated(0);
        RootAttribute(text, "width") >> stated.x;
        RootAttribute(text, "height") >> stated.y;
        // Thrown before anything is stored, so a sprite that fails here keeps the plain 100 square
        // size and an empty svg.
        if (stated.x <= 0 || stated.y <= 0)
            throw std::runtime_error(fmt::format("art/{}.svg states no width and height", name));
        RootAttribute(text, "data-slice") >> borders.left >> borders.top >> borders.right >> borders.bottom;
        if (float stated = 0; RootAttribute(text, "data-max-scale") >> stated && stated > 0) maxScale = stated;
        size = stated;
        svg = std::move(text);
    }
};

Sprite::Source& Sprite::Intern(std::string_view name, bool emoji) {
    // A map does not move its entries as it grows, so the pointers held by sprites stay valid. An
    // entry just made has an empty name, which tells the next line to fill it in.
    Source& source = Immortal<std::map<std::pair<std::string, bool>, Source>>()[{std::string(name), emoji}];
    if (source.name.empty()) source = {.name = std::string(name), .emoji = emoji};
    return source;
}

Sprite::Sprite(std::string_view name) : source_(name.empty() ? nullptr : &Intern(name, false)) {}

Sprite Sprite::Emoji(std::string_view utf8) {
    Sprite sprite;
    if (!utf8.empty()) sprite.source_ = &Intern(utf8, true);
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::exists(FileOf(name), ignored);
}

const Sprite::Source& Sprite::Loaded() const {
    if (!source_) return Immortal<Source>();
    // Marked before the attempt, so a sprite that fails to load is logged once and not tried
    // again.
    if (!std::exchange(source_->loaded, true)) {
        if (source_->emoji) {
            source_->size = kEmojiSize;
        } else {
            Guarded("loading a sprite", [this] { source_->ReadSvg(); });
        }
    }
    return *source_;
}

const std::string& Sprite::Name() const { return (source_ ? *source_ : Immortal<Source>()).name; }
Vec2 Sprite::Size() const { return Loaded().size; }
SliceBorders Sprite::Borders() const { return Loaded().borders; }
float Sprite::MaxScale() const { return Loaded().maxScale; }
bool Sprite::IsEmoji() const { return Loaded().emoji; }

Picture Sprite::Rasterise(float scale) const {
    const Source& source = Loaded();
    const glm::ivec2 pixels = glm::max(glm::round(source.size * scale), 1.f);
    Picture picture;
    if (source.emoji) {
        picture = Glyphs::RenderEmoji(source.name);
        // Emoji are shrunk but not enlarged: a bigger request gets the glyph as it was rendered.
        if (picture.width > pixels.x) picture = picture.Resized(pixels.x, pixels.y);
    } else if (!source.svg.empty()) {
        SDL_RWops* text = SDL_RWFromConstMem(source.svg.data(), static_cast<int>(source.svg.size()));
        // The rasteriser keeps proportions. Fitting the shorter side leaves the least relative error in the other.
        const bool wide = pixels.x > pixels.y;
        picture = TakePicture(IMG_LoadSizedSVG_RW(text, wide ? 0 : pixels.x, wide ? pixels.y : 0));
        SDL_RWclose(text);
        // It also rounds up, which can leave a last row or column that the drawing only partly covers.
        const float drawn = wide ? pixels.y / source.size.y : pixels.x / source.size.x;
        // Take a 100 x 30 canvas at scale 0.25: the target is 25 x 8, the height is fitted, drawn
        // is 0.267 and the width covers 26.67 pixels, so a picture 27 wide is cropped to 26. The
        // 0.05 keeps a side that comes out as 7.9999 from being cut to 7.
        const glm::ivec2 covered = glm::max(source.size * drawn + 0.05f, 1.f);
        if (picture.width > covered.x || picture.height > covered.y)
            picture = picture.Cropped(0, 0, covered.x, covered.y);
    }
    return picture.pixels.empty() ? Picture(1, 1, Picture::Pixel(255)) : picture;
}

}  // namespace lanehop
