// A label. It shrinks to fit its rectangle, so it is never clipped, and is laid out only when drawn or measured.
//
// Tags: <color=#F80>..</color> (3, 6 or 8 digits), <size=60>..</size> or <size=150%>, <sprite=icons/gold>, <br>.
// Anything else in angle brackets is shown as it stands.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/element.h"

namespace lanehop::ui {

struct TextBlock;

class Text : public Graphic<Text> {
public:
    explicit Text(std::string text = {}, float fontSize = 48);
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    /// What the player reads: the text without its tags.
    std::string PlainText() const;

    /// The size it has when there is room.
    Text& FontSize(float size);
    float GetFontSize() const { return fontSize_; }
    /// `width` is in canvas units at the full font size.
    Text& Outline(Color color, float width);
    /// A copy of the text and its outline, behind them.
    Text& Shadow(Color color, Vec2 offset = {0, -4});
    /// Where the text lies in its rectangle; the centre at first.
    Text& Align(Vec2 point);
    /// Breaks lines between words at the rectangle's width.
    Text& Wrap(bool wrap = true);
    /// A factor on the font's own line height.
    Text& LineSpacing(float factor);
    /// Shows tags as they stand. For anything that a player typed or a server sent.
    Text& Literal(bool literal = true);
    /// Keeps the node as wide as the text, up to a limit: for labels in a row.
    Text& FitWidth(float maxWidth = 1000);
    /// Keeps the node as high as the text: for wrapped paragraphs in a column.
    Text& FitHeight();

    /// The room the text needs at its full size, wrapped at the node's width if it wraps.
    Vec2 PreferredSize() const;
    /// The box around the text as drawn, in the node's own frame.
    Rect DrawnRect();
    /// The font size after shrinking.
    float DrawnFontSize();

private:
    void Draw(Painter& painter) override;
    void OnRectChanged() override { Changed(); }
    void Arrange() override;
    Text& Changed();
    TextBlock TypesetWithin(float width) const;
    TextBlock& Fitted();

    std::string text_;
    float fontSize_;
    Color outlineColor_ = kClear, shadowColor_ = kClear;
    float outlineWidth_ = 0;
    Vec2 shadowOffset_{0};
    Vec2 align_ = Center;
    float lineSpacing_ = 1;
    float maxFitWidth_ = 0;  // 0: the width is not fitted
    bool wrap_ = false, literal_ = false, fitHeight_ = false;
    std::unique_ptr<TextBlock> fitted_;  // null while stale
};

/// A new white label, 900 wide and one line high. Give it the Size it may take up, or Stretch it.
Text& AddText(lanehop::Node& parent, std::string text, float fontSize = 48);

}  // namespace lanehop::ui
