// A picture to draw: an SVG under assets/art, or an emoji. A cheap value that needs no GL.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace lanehop {

struct Picture;

/// The margins of a nine-slice sprite that keep their size when it is stretched, in canvas units.
struct SliceBorders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

class Sprite {
public:
    /// The empty sprite, which draws as plain white.
    Sprite() = default;
    /// Sprite("kit/panel") is assets/art/kit/panel.svg, read when it is first measured or drawn. A missing file is
    /// logged as an exception, and drawn white. An empty name gives the empty sprite.
    explicit Sprite(std::string_view name);
    /// One symbol of the colour emoji font, 128 units square.
    static Sprite Emoji(std::string_view utf8);
    /// Whether assets/art holds a picture of that name.
    static bool Exists(std::string_view name);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The SVG's `width` and `height`, in canvas units. The empty sprite is 100 square.
    Vec2 Size() const;
    /// The SVG root's `data-slice="left top right bottom"`; all zero without it.
    SliceBorders Borders() const;
    bool IsSliced() const { return Borders() != SliceBorders{}; }
    /// The SVG root's `data-max-scale`: for soft art, which more pixels would not sharpen, the most pixels to a unit
    /// worth rasterising it at. Unlimited without it.
    float MaxScale() const;

    /// The whole sprite at about that many pixels to a unit. Another thread may rasterise a sprite that is not an
    /// emoji, once it has been measured here.
    Picture Rasterise(float scale) const;
    bool IsEmoji() const;
    /// The same for all copies of a sprite, and for no other.
    const void* Id() const { return source_; }

private:
    struct Source;
    static Source& Intern(std::string_view name, bool emoji);
    const Source& Loaded() const;

    Source* source_ = nullptr;
};

}  // namespace lanehop
