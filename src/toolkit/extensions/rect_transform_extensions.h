// Where interface rectangles lie relative to their parent or to a canvas, and how to put one back in its place.
#pragma once

#include "engine/ui/node.h"

namespace lanehop::inline KivVesparToolkit {

/// Anchored position + (anchorMin - 0.5) x the parent's size + (pivot - 0.5) x its own. Logs an error and gives
/// (0, 0) under a plain node.
Vec2 CenterAnchoredPosition(const ui::Node& node);
/// The node's position in the canvas's own frame.
Vec2 CenterAnchorCanvasPosition(const ui::Node& node, const ui::Node& canvas);
/// The same, measured from `targetPosition`.
Vec2 TargetCenterAnchorCanvasPosition(const ui::Node& node, const ui::Node& canvas, Vec2 targetPosition);

/// No offsets, no rotation and scale 1. It then fills its anchors, so one that is not stretched has no size.
void ResetRectTransform(ui::Node& node, bool worldSpace = false);

}  // namespace lanehop::inline KivVesparToolkit
