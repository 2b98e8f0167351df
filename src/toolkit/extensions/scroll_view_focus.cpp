/*
 * Turns a point in the content, or an item's centre, into the scroll position that centres it.
 */
#include "toolkit/extensions/scroll_view_focus.h"

namespace lanehop::inline KivVesparToolkit {

Vec2 CalculateFocusedScrollPosition(const ui::ScrollView& scrollView, Vec2 focusPoint) {
    Vec2 position = scrollView.NormalizedPosition();
    const Vec2 scale = scrollView.Content().LocalScale();
    const Vec2 content = scrollView.Content().GetSize() * scale;
    const Vec2 view = scrollView.GetNode().GetSize();
    // For content 1000 and view 200, a point at 500 gives (500 - 100) / 800 = 0.5, while one at 50
    // falls below 0 and is held at 0. The strict comparison also keeps the divisor above zero.
    for (int axis : {0, 1})
        if (scrollView.Scrolls(axis) && content[axis] > view[axis])
            position[axis] = Clamp01((focusPoint[axis] * scale[axis] - view[axis] / 2) / (content[axis] - view[axis]));
    return position;
}

Vec2 CalculateFocusedScrollPosition(const ui::ScrollView& scrollView, const ui::Node& item) {
    // Has to come before the rectangles are read, so that they reflect pending layout changes.
    ui::UpdateLayouts();
    const ui::Node& content = scrollView.Content();
    const Vec2 center = content.ToLocal(item.ToWorld({item.LocalRect().Center(), 0}));
    return CalculateFocusedScrollPosition(scrollView, center - content.LocalRect().min);
}

}  // namespace lanehop::inline KivVesparToolkit
