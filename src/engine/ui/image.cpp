/*
 * Draws a sprite or a plain colour into a node's rectangle. Draw first sets up the grey, additive
 * and shine state, then picks one way to draw: a sector, tiles, a sliced sprite or a single quad.
 * The fill amount cuts away part of the picture without squeezing the rest.
 */
#include "engine/ui/image.h"

#include "engine/base/time.h"
#include "engine/ui/context.h"

namespace lanehop::ui {
namespace {

constexpr Vec2 kShineDirection{0.866f, -0.5f};
constexpr float kShineStrength = 0.6f;
constexpr float kShineHalfWidth = 0.16f;  // of the way it travels
constexpr float kSmallestTile = 4;

}  // namespace

Image& Image::KeepAspect() {
    mode_ = Mode::KeepAspect;
    return *this;
}

Image& Image::Cover() {
    mode_ = Mode::Cover;
    return *this;
}

Image& Image::Tiled(float scale) {
    mode_ = Mode::Tiled;
    return BorderScale(scale);
}

Image& Image::BorderScale(float scale) {
    detailScale_ = scale;
    return *this;
}

Image& Image::Filled(Fill fill, float amount) {
    fill_ = fill;
    SetFillAmount(amount);
    return *this;
}

Image& Image::Gradient(Color top, Color bottom) {
    top_ = top;
    bottom_ = bottom;
    return *this;
}

Image& Image::Grey(bool grey) {
    grey_ = grey;
    return *this;
}

Image& Image::Additive(bool additive) {
    additive_ = additive;
    return *this;
}

Image& Image::BlockTaps(bool block) {
    blocksTaps_ = block;
    return *this;
}

void Image::PlayShine(float seconds) {
    shineStart_ = Time::RealNow();
    shineSeconds_ = seconds;
}

Image& Image::ShineEvery(float period, float seconds) {
    shinePeriod_ = period;
    // A period of 0 also makes the sweep 0 seconds long, which ApplyShine treats as already over.
    PlayShine(period > 0 ? seconds : 0);
    return *this;
}

Rect Image::SpriteRect() const {
    const Rect rect = GetNode().LocalRect();
    if (mode_ != Mode::KeepAspect && mode_ != Mode::Cover) return rect;
    const Vec2 ratio = rect.Size() / sprite_.Size();
    const Vec2 half =
        sprite_.Size() / 2.f * (mode_ == Mode::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart(const Rect& rect) const {
    Rect part = rect;
    // At an amount of 0.25, a width of 200 hides 150, so a fill from the left keeps the left 50.
    // The circular fills return the rectangle whole.
    const Vec2 hidden = rect.Size() * (1 - fillAmount_);
    if (fill_ == Fill::FromLeft) part.max.x -= hidden.x;
    if (fill_ == Fill::FromRight) part.min.x += hidden.x;
    if (fill_ == Fill::FromBottom) part.max.y -= hidden.y;
    if (fill_ == Fill::FromTop) part.min.y += hidden.y;
    return part;
}

void Image::Draw(Painter& painter) {
    const Rect rect = GetNode().LocalRect();
    if (Alpha() <= 0 || fillAmount_ <= 0 || IsEmpty(rect) || painter.IsClippedAway(rect)) return;

    DrawList& list = painter.list;
    if (grey_) list.state.grey = 1;
    list.state.additive = additive_;
    ApplyShine(list, rect);

    const Rect whole = SpriteRect();
    // A full circle needs no sector and is drawn by its mode below. A partial one stretches the
    // sprite over the rectangle even if it is tiled or sliced.
    if ((fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise) && fillAmount_ < 1) {
        DrawSector(list, whole);
    } else if (mode_ == Mode::Tiled) {
        DrawTiles(list, FilledPart(rect));
    } else if (mode_ == Mode::Stretch && sprite_.IsSliced()) {
        // Clipped rather than made smaller, so the borders keep their shape as the amount falls.
        if (fillAmount_ < 1) list.ClipTo(FilledPart(rect));
        list.AddSliced(sprite_, rect, GetColor(), detailScale_);
    } else {
        // A covering sprite spills over the node, so its fill is measured on the node's rectangle,
        // which also trims the overhang.
        DrawPart(list, whole, FilledPart(mode_ == Mode::Cover ? rect : whole));
    }
}

void Image::ApplyShine(DrawList& list, const Rect& rect) const {
    if (!shineStart_) return;
    const double elapsed = Time::RealNow() - *shineStart_;
    // With a period of 5 and a sweep of 1 second, it shines from 0 to 1, rests, and shines again
    // from 5 to 6.
    const double intoSweep = shinePeriod_ > 0 ? std::fmod(elapsed, shinePeriod_) : elapsed;
    if (intoSweep >= shineSeconds_) return;

    const Vec2 from = list.state.transform * Vec4(rect.min.x, rect.max.y, 0, 1);
    const Vec2 to = list.state.transform * Vec4(rect.max.x, rect.min.y, 0, 1);
    // Runs from -0.16 to 1.16, so the band starts and ends just outside the corners instead of
    // popping in.
    const float progress = Lerp(-kShineHalfWidth, 1 + kShineHalfWidth, intoSweep / shineSeconds_);
    const float way = std::abs(glm::dot(to - from, kShineDirection));
    if (way > 0) list.state.shine = {Lerp(from, to, progress), kShineDirection, way * kShineHalfWidth, kShineStrength};
}

void Image::DrawPart(DrawList& list, const Rect& whole, const Rect& part) const {
    const auto corner = [&](float x, float y) {
        // Texture positions come from the whole, so a part shows its own cut of the sprite. The
        // gradient follows them too and therefore starts afresh in each tile.
        const Vec2 uv = (Vec2(x, y) - whole.min) / whole.Size();
        return DrawPoint{{x, y}, uv, GetColor() * Lerp(bottom_, top_, uv.y)};
    };
    list.AddQuad(sprite_, {corner(part.min.x, part.min.y), corner(part.max.x, part.min.y),
                           corner(part.max.x, part.max.y), corner(part.min.x, part.max.y)});
}

void Image::DrawTiles(DrawList& list, const Rect& rect) const {
    // The minimum keeps the loops below advancing even when the sprite or the scale has no size.
    const Vec2 tile = glm::max(sprite_.Size() * detailScale_, kSmallestTile);
    for (float top = rect.max.y; top > rect.min.y; top -= tile.y) {
        for (float left = rect.min.x; left < rect.max.x; left += tile.x) {
            const Rect whole{{left, top - tile.y}, {left + tile.x, top}};
            // Tiles start at the top left and are cut at the far edges: 64 wide in 150 gives 64,
            // 64 and 22.
            DrawPart(list, whole, {glm::max(whole.min, rect.min), glm::min(whole.max, rect.max)});
        }
    }
}

void Image::DrawSector(DrawList& list, const Rect& rect) const {
    std::vector<DrawPoint> fan{{rect.Center(), Center, GetColor()}};
    const auto addRimPoint = [&](float turns) {
        // Turns start at the top, where the sine is 0 and the cosine 1.
        const float angle = glm::radians(360 * (fill_ == Fill::Clockwise ? turns : -turns));
        const Vec2 way{std::sin(angle), std::cos(angle)};
        // Dividing by the larger part pushes the point from the circle out to the square's rim: an
        // eighth of a turn lands exactly on a corner.
        const Vec2 uv = Center + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y));
        fan.push_back({rect.min + rect.Size() * uv, uv, GetColor()});
    };
    // Every eighth of a turn is a corner or the middle of an edge.
    for (int eighth = 0; eighth < fillAmount_ * 8; ++eighth) addRimPoint(eighth / 8.f);
    // Closes the sector at the exact amount: 0.3 gets rim points at 0, 1/8 and 2/8, then this one.
    addRimPoint(fillAmount_);
    list.AddFan(sprite_, fan);
}

Image& AddImage(lanehop::Node& parent, Sprite sprite) {
    const std::string_view name = sprite ? std::string_view(sprite.Name()) : "Image";
    // Keeps what follows the last slash. Without a slash, rfind gives npos, which wraps to 0 when
    // 1 is added, so the whole name stays.
    return AddWidget<Image>(parent, std::string(name.substr(name.rfind('/') + 1)), sprite).NativeSize();
}

Image& AddImage(lanehop::Node& parent, Color color) { return AddWidget<Image>(parent, "Image").Tint(color).Stretch(); }

}  // namespace lanehop::ui
