/*
 * Stacks a navy disc, a smaller untinted one and navy text on a world canvas, which leaves a rim
 * (104 - 88) / 2 = 8 units wide.
 */
#include "core/art/number_badge.h"

#include "engine/ui/canvas.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

ui::Text& AddNumberBadge(Node& node, float diameter, float fontSize, Vec2 textBox) {
    constexpr float kRim = 104, kFace = 88;
    ui::Node& canvas = ui::AddWorldCanvas(node, {.scale = diameter / kRim});
    kit::Picture(canvas, Sprite("kit/circle"), kRim).Tint(kit::kNavy);
    kit::Picture(canvas, Sprite("kit/circle"), kFace);
    return ui::AddText(canvas, "", fontSize).Tint(kit::kNavy).Size(textBox);
}

}  // namespace lanehop
