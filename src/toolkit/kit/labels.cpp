/*
 * Builds the kit's texts with a shared width of kInnerWidth and a line height of 1.3 times the
 * font size. Body starts as a Caption and then gives up the fixed height.
 */
#include "toolkit/kit/labels.h"

#include "toolkit/kit/panels.h"

namespace lanehop::kit {
namespace {

// As fractions of the font size.
constexpr float kOutlineWidth = 0.1f;
constexpr float kShadowDrop = 0.07f;

}  // namespace

ui::Text& Label(Node& parent, std::string text, float size, Color edge) {
    ui::Text& label = ui::AddText(parent, std::move(text), size).Size(kInnerWidth, size * 1.3f);
    SetEdge(label, edge);
    return label;
}

void SetEdge(ui::Text& label, Color edge) {
    const float size = label.GetFontSize();
    // Both scale with the font: size 56 gets an outline of 5.6 and a shadow 3.92 lower. They share
    // one colour, so the shadow reads as a thicker bottom edge.
    label.Outline(edge, size * kOutlineWidth).Shadow(edge, {0, -size * kShadowDrop});
}

ui::Text& Caption(Node& parent, std::string text, float size) {
    return ui::AddText(parent, std::move(text), size).Tint(kInk).Size(kInnerWidth, size * 1.3f);
}

ui::Text& Body(Node& parent, std::string text, float size) {
    return Caption(parent, std::move(text), size).Wrap().FitHeight();
}

}  // namespace lanehop::kit
