/*
 * Tests a rectangle against the mask by its upright bounding box, so a turned one may pass though
 * hidden.
 */
#include "engine/ui/context.h"

namespace lanehop::ui {

bool Painter::IsClippedAway(const Rect& rect) const {
    if (!list.state.clip) return false;
    const Mat4& transform = list.state.transform;
    const Vec2 center = transform * Vec4(rect.Center(), 0, 1);
    // A 100 by 20 rectangle turned a quarter gets halves of 10 and 50.
    const Vec2 half =
        (glm::abs(Vec2(transform[0])) * rect.Size().x + glm::abs(Vec2(transform[1])) * rect.Size().y) / 2.f;
    return IsEmpty(Context{.clip = list.state.clip}.Clipped({center - half, center + half}));
}

}  // namespace lanehop::ui
