// Flat things to draw, in order: sprites, free shapes and text. Filling a list needs no GL.
//
//     list.state.transform = node.WorldMatrix();
//     list.AddSliced(Sprite("kit/panel"), rect, kWhite);
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace lanehop {

struct AtlasRegion;

/// A corner of a free shape. `uv` runs over the sprite from (0, 0) at its bottom left to (1, 1).
struct DrawPoint {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

struct PlacedGlyph {
    char32_t code = 0;
    Vec2 pen{0};     // on the baseline, at the glyph's left
    float size = 0;  // the font size
    Color color;
};

/// Lengths are in ems. Weight and outline together reach at most 0.22.
struct GlyphStyle {
    float weight = 0;  // added to each side of a stroke
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset{0};  // the shadow has the outline's shape
    Color shadowColor = kClear;
};

/// A bright band across whatever is drawn, in the list's own space (after the transform).
struct Shine {
    Vec2 center{0};
    Vec2 direction{1, 0};  // unit length, across the band
    float halfWidth = 1;
    float strength = 0;  // 0..1
};

class DrawList {
public:
    /// Applies to what is added next. Copy it before a change and assign it back afterwards.
    struct State {
        Mat4 transform{1};         // to screen pixels, or to the world for a list placed there
        std::optional<Rect> clip;  // in screen pixels
        Color tint;                // multiplies every colour, outlines and shadows too
        float grey = 0;            // 1 takes all colour out
        bool additive = false;
        Shine shine;
    } state;

    /// Narrows the clip to a rectangle under the present transform (to its upright bounds, if that is turned).
    void ClipTo(const Rect& rect);

    /// `uv` is the part of the sprite to show.
    void AddSprite(Sprite sprite, const Rect& rect, Color color = kWhite, const Rect& uv = {{0, 0}, {1, 1}});
    /// Nine-slice. Borders are `borderScale` times their own size, and shrink where the rectangle is too small.
    void AddSliced(Sprite sprite, const Rect& rect, Color color = kWhite, float borderScale = 1);
    /// Corners in order round the quad.
    void AddQuad(Sprite sprite, const std::array<DrawPoint, 4>& corners);
    /// A convex polygon, or any fan of triangles round the first point.
    void AddFan(Sprite sprite, std::span<const DrawPoint> points);
    /// All shadows, then all outlines, then all faces, so that thick outlines never cover a neighbour.
    void AddText(std::span<const PlacedGlyph> glyphs, const GlyphStyle& style = {});

    // ---- For the renderer ----

    struct Vertex {
        Vec3 position;
        Vec3 uv;                            // and the slot of a shared page
        std::array<std::uint8_t, 4> color;  // premultiplied
        Vec2 ramp;                          // texel * x + y: turns a distance field into an edge
        Vec3 effects;                       // grey, place across the shine, strength of the shine
    };
    /// A run of indices that one draw call covers.
    struct Batch {
        /// Any shared page of the atlas lies in this texture.
        static constexpr int kSharedPages = -1;
        std::optional<int> page;  // of the atlas, or kSharedPages; none for plain colour
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
        bool hasEffects = false;  // grey or shine
    };

    /// Empties the list. `pixelsPerUnit` of its space decides how finely sprites are rasterised.
    void Reset(float pixelsPerUnit = 1);
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    /// Pixels that a unit covers under the present transform.
    float PixelScale() const;
    void AddRect(const AtlasRegion& region, const Rect& rect, const Rect& uv, Color color, Vec2 ramp = {1, 0});
    void AddShape(const AtlasRegion& region, std::span<const DrawPoint> points, Vec2 ramp = {1, 0});
    void AddGlyph(const PlacedGlyph& glyph, Vec2 offset, float grow, Color color);
    Batch& BatchFor(std::optional<int> page);

    float pixelsPerUnit_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace lanehop
