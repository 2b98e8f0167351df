// A sprite, or a plain colour, that fills its node. A sprite with slice borders is stretched as a nine-slice.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/element.h"

namespace lanehop {
class DrawList;
}

namespace lanehop::ui {

/// The edge a fill grows from. `Clockwise` sweeps from twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

class Image : public Graphic<Image> {
public:
    explicit Image(Sprite sprite = {}) : sprite_(sprite) {}

    Sprite GetSprite() const { return sprite_; }
    /// The node keeps its size.
    void SetSprite(Sprite sprite) { sprite_ = sprite; }

    /// Gives the node the sprite's own size, times `scale`.
    Image& NativeSize(float scale = 1) { return Size(sprite_.Size() * scale); }
    /// Shows the sprite undistorted, as large as fits.
    Image& KeepAspect();
    /// Shows the sprite undistorted, covering the node and cut off at its edges: for backdrops.
    Image& Cover();
    /// Repeats the sprite at `scale` times its size, from the top left.
    Image& Tiled(float scale = 1);
    /// Scales the borders of a nine-slice.
    Image& BorderScale(float scale);
    /// Shows only a part, 0..1.
    Image& Filled(Fill fill, float amount = 1);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    /// Multiplies the tint. Not for sliced, tiled or radially filled images.
    Image& Gradient(Color top, Color bottom);
    Image& Grey(bool grey = true);
    /// Adds light instead of covering: for glows.
    Image& Additive(bool additive = true);
    /// Images let taps through unless told this.
    Image& BlockTaps(bool block = true);

    /// Sweeps a gleam across it once, in real time.
    void PlayShine(float seconds = 0.8f);
    /// The same at once, and then every `period` seconds; 0 ends that.
    Image& ShineEvery(float period, float seconds = 0.8f);

private:
    enum class Mode { Stretch, KeepAspect, Cover, Tiled };

    void Draw(Painter& painter) override;
    bool TakesTapAt(Vec2 point) const override { return blocksTaps_ && GetNode().LocalRect().Contains(point); }

    /// Where the whole sprite lies.
    Rect SpriteRect() const;
    Rect FilledPart(const Rect& rect) const;
    void ApplyShine(DrawList& list, const Rect& rect) const;
    void DrawPart(DrawList& list, const Rect& whole, const Rect& part) const;
    void DrawTiles(DrawList& list, const Rect& rect) const;
    void DrawSector(DrawList& list, const Rect& rect) const;

    Sprite sprite_;
    Mode mode_ = Mode::Stretch;
    float detailScale_ = 1;  // of the borders or the tiles
    Fill fill_ = Fill::FromLeft;
    float fillAmount_ = 1;
    Color top_ = kWhite, bottom_ = kWhite;
    bool grey_ = false, additive_ = false, blocksTaps_ = false;
    std::optional<double> shineStart_;
    float shineSeconds_ = 0, shinePeriod_ = 0;
};

/// A new node of the sprite's own size, named after it.
Image& AddImage(lanehop::Node& parent, Sprite sprite);
inline Image& AddImage(lanehop::Node& parent, std::string_view spriteName) {
    return AddImage(parent, Sprite(spriteName));
}
/// A plain rectangle that fills its parent.
Image& AddImage(lanehop::Node& parent, Color color);

}  // namespace lanehop::ui
