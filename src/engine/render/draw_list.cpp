/*
 * Turns sprites, polygons and text into one vertex array, one index array and a run of batches.
 * Whatever is drawn ends up in AddShape, which applies the current state to the vertices and asks
 * BatchFor where the indices belong. Vertices take on the state as they are added, so a later
 * change of it leaves them alone. Batches follow the order of the calls and are not sorted, since
 * later shapes cover earlier ones.
 */
#include "engine/render/draw_list.h"

#include <limits>

#include "engine/render/atlas.h"
#include "engine/render/font.h"
#include "engine/render/glyphs.h"

namespace lanehop {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
/// Makes white of any texel, so that a small plain shape can ride along in a textured batch.
constexpr Vec2 kWhiteRamp{0, 1};
/// From this many pixels on, a plain shape is worth a draw call of its own with the cheaper shader.
constexpr float kLargeArea = 250 * 250;
/// A letter grows no further than this, or its edge would run into the end of its field.
constexpr float kMostGrowth = 0.22f;

// Goes round the rectangle, so that the fan in AddShape splits it into triangles 0 1 2 and 0 2 3.
std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

Rect BoundsOf(const auto& points, auto position) {
    // Starts inside out, so that the first point sets both corners. Without points it stays
    // inverted.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const auto& point : points) {
        const Vec2 at = std::invoke(position, point);
        bounds = {glm::min(bounds.min, at), glm::max(bounds.max, at)};
    }
    return bounds;
}

/// Pixels to a unit of the sprite, when that part of it is stretched over that many pixels.
float SpriteScale(Sprite sprite, Vec2 pixels, Vec2 part) {
    // The floor of 0.01 keeps a part without extent from dividing by zero. A 100 x 100 sprite over
    // 200 x 100 pixels gives (2, 1) and so 2; over 1000 x 10 it gives (10, 0.1), which is held to
    // 0.2.
    const Vec2 scale = glm::abs(pixels) / (glm::max(glm::abs(part), 0.01f) * sprite.Size());
    // A sprite pulled far out of proportion is a bar or a gradient, and needs no detail along its length.
    return std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y));
}

std::array<std::uint8_t, 4> Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    // Adding 0.5 rounds to the nearest: full red at alpha 0.5 becomes 128. An additive colour gets
    // alpha 0, so premultiplied blending adds it without dimming what lies behind.
    const auto byte = [&](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

}  // namespace

void DrawList::Reset(float pixelsPerUnit) {
    // The transform, clip and tint go too, so set them after the reset.
    state = {};
    pixelsPerUnit_ = pixelsPerUnit;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::ClipTo(const Rect& rect) {
    Rect clip = BoundsOf(Corners(rect), [&](Vec2 corner) { return Vec2(state.transform * Vec4(corner, 0, 1)); });
    if (state.clip) clip = {glm::max(clip.min, state.clip->min), glm::min(clip.max, state.clip->max)};
    // Clips that do not meet would come out inverted: 0..10 with 20..30 gives 20..10. Raising the
    // maximum to the minimum makes that an empty clip at 20.
    state.clip = {clip.min, glm::max(clip.min, clip.max)};
}

void DrawList::AddSprite(Sprite sprite, const Rect& rect, Color color, const Rect& uv) {
    // Checked before the atlas is asked, so that an invisible sprite takes no room there.
    if (color.a * state.tint.a <= 0) return;
    AddRect(Atlas::Shared().Find(sprite, SpriteScale(sprite, rect.Size() * PixelScale(), uv.Size())), rect, uv, color);
}

void DrawList::AddSliced(Sprite sprite, const Rect& rect, Color color, float borderScale) {
    if (!sprite.IsSliced()) return AddSprite(sprite, rect, color);
    if (color.a * state.tint.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;

    const SliceBorders borders = sprite.Borders();
    const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top);
    // Both directions shrink alike, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, 1e-6f);
    // With borders of 30 on both sides, a rectangle 40 wide leaves room.x = 0.67, so each border
    // shrinks to 20 and the middle to about nothing. A direction without borders divides by 1e-6
    // and so hardly ever sets the limit.
    const float scale = std::min({borderScale, room.x, room.y});
    // The middle of a direction without borders holds detail, and is stretched like a whole sprite.
    const Vec2 stretch = rect.Size() / sprite.Size() * Vec2(glm::equal(low + high, Vec2(0)));
    const AtlasRegion region = Atlas::Shared().Find(sprite, std::max({scale, stretch.x, stretch.y}) * PixelScale());

    const Vec2 at[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 uv[] = {Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
    // The cuts in uv stay at the borders' share of the sprite, however far the borders shrink on
    // the rectangle. Cells without width or height add nothing.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (at[x].x < at[x + 1].x && at[y].y < at[y + 1].y)
                AddRect(region, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                        {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
}

void DrawList::AddQuad(Sprite sprite, const std::array<DrawPoint, 4>& corners) { AddFan(sprite, corners); }

void DrawList::AddFan(Sprite sprite, std::span<const DrawPoint> points) {
    if (points.size() < 3) return;
    const Vec2 pixels = BoundsOf(points, &DrawPoint::position).Size() * PixelScale();
    AddShape(Atlas::Shared().Find(sprite, SpriteScale(sprite, pixels, BoundsOf(points, &DrawPoint::uv).Size())),
             points);
}

void DrawList::AddText(std::span<const PlacedGlyph> glyphs, const GlyphStyle& style) {
    // Shadow and outline are the letter grown by both weight and outline; the face drawn later
    // covers the inner part. They fade with the glyph's own alpha.
    const auto addBacking = [&](Vec2 offset, Color color) {
        for (const PlacedGlyph& glyph : glyphs)
            if (!Font::IsEmoji(glyph.code))
                AddGlyph(glyph, offset, style.weight + style.outline, color.WithAlpha(color.a * glyph.color.a));
    };
    if (style.shadowColor.a > 0) addBacking(style.shadowOffset, style.shadowColor);
    if (style.outline > 0) addBacking(Vec2(0), style.outlineColor);
    for (const PlacedGlyph& glyph : glyphs) {
        if (Font::IsEmoji(glyph.code)) {
            constexpr Rect kBounds = Glyphs::kEmojiBounds;
            AddSprite(Sprite::Emoji(Font::Encode({&glyph.code, 1})),
                      {glyph.pen + kBounds.min * glyph.size, glyph.pen + kBounds.max * glyph.size},
                      kWhite.WithAlpha(glyph.color.a));
        } else {
            AddGlyph(glyph, Vec2(0), style.weight, glyph.color);
        }
    }
}

void DrawList::AddGlyph(const PlacedGlyph& glyph, Vec2 offset, float grow, Color color) {
    const Atlas::Glyph& stored = Atlas::Shared().Find(glyph.code);
    const float pixelsPerEm = glyph.size * PixelScale();
    // Text under one pixel per em is dropped, which also bounds the 1 / pixelsPerEm below.
    if (!stored.region.page || pixelsPerEm < 1 || color.a * state.tint.a <= 0) return;

    // The ramp rises from clear to solid across one pixel, centred on the grown edge.
    grow = std::min(grow, kMostGrowth);
    // The field is taken to be 0.5 on the unmoved outline and to fall by 1 / (2 * kFieldReach) per
    // em outwards. If the reach were 0.25, growing by 0.1 would put the edge at 0.3; at 32 pixels
    // per em the gain is 16 and the ramp {16, -4.3}, which gives 0.5 at the edge. The gain's lower
    // limit keeps the second ramp value at or below 0, so that a texel of 0 stays clear.
    const float edge = 0.5f - grow / (2 * Glyphs::kFieldReach);
    const float gain = std::max(2 * Glyphs::kFieldReach * pixelsPerEm, 0.5f / edge);
    // Leave out the margin that stays clear.
    const float spare = std::max(Glyphs::kFieldReach - grow - 1 / pixelsPerEm, 0.f);
    // Rectangle and uv lose the same margin, or the letter would be stretched.
    const Vec2 pen = glyph.pen + offset * glyph.size, spareUv = spare / stored.bounds.Size();
    AddRect(stored.region,
            {pen + (stored.bounds.min + spare) * glyph.size, pen + (stored.bounds.max - spare) * glyph.size},
            {kWhole.min + spareUv, kWhole.max - spareUv}, color, {gain, 0.5f - edge * gain});
}

float DrawList::PixelScale() const {
    // The longer of the two transformed axes counts, so that uneven scaling does not blur the
    // finer direction.
    return pixelsPerUnit_ * std::max(glm::length(Vec3(state.transform[0])), glm::length(Vec3(state.transform[1])));
}

void DrawList::AddRect(const AtlasRegion& region, const Rect& rect, const Rect& uv, Color color, Vec2 ramp) {
    const std::array<Vec2, 4> positions = Corners(rect), uvs = Corners(uv);
    std::array<DrawPoint, 4> points;
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = {positions[i], uvs[i], color};
    AddShape(region, points, ramp);
}

void DrawList::AddShape(const AtlasRegion& region, std::span<const DrawPoint> points, Vec2 ramp) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const Shine& shine = state.shine;
    for (const DrawPoint& point : points) {
        const Vec3 position = state.transform * Vec4(point.position, 0, 1);
        const float acrossShine = glm::dot(Vec2(position) - shine.center, shine.direction) / shine.halfWidth;
        // Without a page the ramp {0, 1} turns any texel into 1, which leaves the vertex colour as
        // it is. That is what lets the shape join a textured batch below.
        vertices_.push_back({.position = position,
                             .uv = Vec3(region.uv.min + point.uv * region.uv.Size(), region.slot.value_or(0)),
                             .color = Premultiplied(point.color * state.tint, state.additive),
                             .ramp = region.page ? ramp : kWhiteRamp,
                             .effects = {state.grey, acrossShine, shine.strength}});
    }

    // Pages with a slot share one texture, so shapes from different ones can share a batch. A
    // plain shape under 62500 square pixels takes over the page of the last batch instead of
    // breaking it: 100 x 100 joins, 300 x 300 does not.
    std::optional<int> page = region.slot ? Batch::kSharedPages : region.page;
    if (!page && !batches_.empty()) {
        const Vec2 pixels = BoundsOf(points, &DrawPoint::position).Size() * PixelScale();
        if (pixels.x * pixels.y < kLargeArea) page = batches_.back().page;
    }
    // BatchFor has to run before the indices are added, since a new batch starts at their present
    // count.
    Batch& batch = BatchFor(page);
    // One grey or shining shape moves the whole batch to the effects shader. Its neighbours carry
    // zeros there and look the same.
    batch.hasEffects |= state.grey > 0 || shine.strength > 0;
    // Each point from the third on closes a triangle with the first point and the one before it:
    // five points make three triangles.
    for (std::uint32_t i = 2; i < points.size(); ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    batch.indexCount = static_cast<int>(indices_.size()) - batch.firstIndex;
}

DrawList::Batch& DrawList::BatchFor(std::optional<int> page) {
    // Only the last batch is compared. Going back to an earlier one with the same page would draw
    // this shape beneath what came between.
    if (batches_.empty() || batches_.back().page != page || batches_.back().clip != state.clip)
        batches_.push_back({.page = page, .clip = state.clip, .firstIndex = static_cast<int>(indices_.size())});
    return batches_.back();
}

}  // namespace lanehop
