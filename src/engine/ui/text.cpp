/*
 * Lays out a label on demand and paints it. Setters that affect the layout end in Changed, which
 * drops the cached block, and Fitted builds it again at the next draw or measurement, shrinking
 * the text until it fits the node. Arrange goes the other way and sizes the node from the text,
 * but only where FitWidth or FitHeight asked for it. Both paths go through TypesetWithin, so they
 * agree on wrapping and on the room that the outline takes.
 */
#include "engine/ui/text.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/font.h"
#include "engine/ui/context.h"
#include "engine/ui/typesetting.h"

namespace lanehop::ui {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kDefaultWidth = 900;
constexpr float kWeight = 0.018f;  // ems; the face alone is too light for a toy town
constexpr float kWidestOutline = 0.2f;
// Wrapped text is tried at ever smaller sizes, since each breaks its lines differently.
constexpr float kShrinkStep = 0.95f;
// Ends the search for a scale: 0.95 to the power of 45 is just under 0.1, so at most 46 layouts
// are tried.
constexpr float kSmallestRewrap = 0.1f;
constexpr float kFitTolerance = 0.999f;

}  // namespace

Text::Text(std::string text, float fontSize) : text_(std::move(text)), fontSize_(fontSize) {}
// Defined here because the unique_ptr needs the complete TextBlock to destroy it.
Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

std::string Text::PlainText() const {
    std::u32string plain;
    // Inline pictures have no character and are left out, while a br tag comes back as a newline.
    for (const Symbol& symbol : ParseMarkup(text_, fontSize_, literal_))
        if (!symbol.sprite) plain += symbol.code;
    return Font::Encode(plain);
}

Text& Text::FontSize(float size) {
    fontSize_ = size;
    return Changed();
}

Text& Text::Outline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    return Changed();
}

Text& Text::Shadow(Color color, Vec2 offset) {
    // A shadow takes no part in the layout, so the fitted block stays valid and Changed is not
    // called.
    shadowColor_ = color;
    shadowOffset_ = offset;
    return *this;
}

Text& Text::Align(Vec2 point) {
    align_ = point;
    return Changed();
}

Text& Text::Wrap(bool wrap) {
    wrap_ = wrap;
    return Changed();
}

Text& Text::LineSpacing(float factor) {
    lineSpacing_ = factor;
    return Changed();
}

Text& Text::Literal(bool literal) {
    literal_ = literal;
    return Changed();
}

Text& Text::FitWidth(float maxWidth) {
    maxFitWidth_ = maxWidth;
    return Changed();
}

Text& Text::FitHeight() {
    fitHeight_ = true;
    return Changed();
}

Text& Text::Changed() {
    fitted_.reset();
    if (maxFitWidth_ > 0 || fitHeight_) RequestArrange();
    return *this;
}

void Text::Arrange() {
    Node& node = GetNode();
    // The width is set first, because PreferredSize wraps at the node's current width.
    if (maxFitWidth_ > 0) node.SetWidth(std::min(TypesetWithin(kUnlimited).size.x, maxFitWidth_));
    if (fitHeight_) node.SetHeight(PreferredSize().y);
}

Vec2 Text::PreferredSize() const { return TypesetWithin(GetNode().Width()).size; }

TextBlock Text::TypesetWithin(float width) const {
    // The outline needs room on both sides, so it is taken off the wrap width here and added to
    // the block below. A width of 900 with an outline of 6 wraps at 900 / 0.999 - 12, about 888.9.
    // A width of zero or less means no wrapping.
    const float wrapWidth = wrap_ && width > 0 ? width / kFitTolerance - 2 * outlineWidth_ : kUnlimited;
    TextBlock block = Typeset(ParseMarkup(text_, fontSize_, literal_), {wrapWidth, align_.x, lineSpacing_, fontSize_});
    for (Symbol& symbol : block.symbols) symbol.pen.x += outlineWidth_;
    block.size.x += 2 * outlineWidth_;
    return block;
}

TextBlock& Text::Fitted() {
    if (fitted_) return *fitted_;
    const Vec2 room = GetNode().GetSize();
    TextBlock block;
    // Shrinking by `scale` is the same as wrapping full-size text in a rectangle 1 / scale as
    // wide. In a room of 200 x 100, a block of 200 x 200 needs a scale of 0.5, so the next round
    // wraps at about 210 instead, which may save a line. A side without room is ignored.
    for (float scale = 1;; scale *= kShrinkStep) {
        block = TypesetWithin(room.x / scale);
        for (int axis : {0, 1})
            if (room[axis] > 0 && block.size[axis] > room[axis])
                block.scale = std::min(block.scale, room[axis] / block.size[axis]);
        // Done once the block needs no more shrinking than this round assumed. One tolerance makes
        // up for the widened wrap width, the other for rounding. Text that does not wrap keeps its
        // lines at any scale, so one round is enough.
        if (!wrap_ || block.scale >= scale * kFitTolerance * kFitTolerance || scale < kSmallestRewrap) break;
    }
    return *(fitted_ = std::make_unique<TextBlock>(std::move(block)));
}

Rect Text::DrawnRect() {
    const Vec2 size = Fitted().size * Fitted().scale;
    const Rect rect = GetNode().LocalRect();
    // The spare room is shared out by `align_`: text 300 wide in a node 900 wide starts 300 from
    // the left edge when centred.
    const Vec2 min = rect.min + (rect.Size() - size) * align_;
    return {min, min + size};
}

float Text::DrawnFontSize() { return fontSize_ * Fitted().scale; }

void Text::Draw(Painter& painter) {
    // Leaving at a font size of zero also protects the divisions by `fontSize_` below.
    if (text_.empty() || Alpha() <= 0 || fontSize_ <= 0 || painter.IsClippedAway(GetNode().LocalRect())) return;
    const TextBlock& block = Fitted();
    const Rect rect = DrawnRect();

    DrawList& list = painter.list;
    // Pens count from the block's top left corner at full size, so the origin moves there first
    // and the scale comes after it.
    list.state.transform =
        glm::scale(glm::translate(list.state.transform, {rect.min.x, rect.max.y, 0}), Vec3(block.scale));
    list.state.tint.a *= Alpha();

    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(block.symbols.size());
    for (const Symbol& symbol : block.symbols) {
        if (symbol.sprite) {
            list.AddSprite(symbol.sprite, PictureRect(symbol));
        } else if (symbol.code > ' ') {
            // Spaces and line breaks are skipped, as they have nothing to draw. The label's alpha
            // is already in the tint, and its colour goes in opaque.
            glyphs.push_back({symbol.code, symbol.pen, symbol.size, symbol.color.value_or(GetColor().WithAlpha(1))});
        }
    }
    list.AddText(glyphs, {.weight = kWeight,
                          .outline = std::min(outlineWidth_ / fontSize_, kWidestOutline),
                          .outlineColor = outlineColor_,
                          .shadowOffset = shadowOffset_ / fontSize_,
                          .shadowColor = shadowColor_});
}

Text& AddText(lanehop::Node& parent, std::string text, float fontSize) {
    return AddWidget<Text>(parent, "Text", std::move(text), fontSize).Size(kDefaultWidth, fontSize * Font::kLineHeight);
}

}  // namespace lanehop::ui
