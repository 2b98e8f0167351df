// The normalized position that brings something to the middle of a scroll view.
// An axis that does not scroll, or whose content fits, keeps its present value.
#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace lanehop::inline KivVesparToolkit {

/// `focusPoint` is measured from the content's lower left corner.
Vec2 CalculateFocusedScrollPosition(const ui::ScrollView& scrollView, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(const ui::ScrollView& scrollView, const ui::Node& item);

}  // namespace lanehop::inline KivVesparToolkit
