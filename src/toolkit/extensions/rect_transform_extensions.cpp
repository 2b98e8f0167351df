/*
 * Measures where an interface rectangle lies against its parent or a canvas, and resets one to its
 * anchors.
 */
#include "toolkit/extensions/rect_transform_extensions.h"

#include "engine/base/log.h"
#include "toolkit/extensions/transform_extension.h"

namespace lanehop::inline KivVesparToolkit {

Vec2 CenterAnchoredPosition(const ui::Node& node) {
    const ui::Node* parent = node.ParentRect();
    if (!parent) {
        Log::Error("{}: a parent rectangle is required", node.Name());
        // (0, 0) is also a valid result, so only the log tells the two apart.
        return {0, 0};
    }
    // The anchor term moves the origin to the parent's middle: in a 200 x 100 parent with the
    // anchor at (0, 0), it adds (-100, -50).
    return node.AnchoredPosition() + (node.AnchorMin() - 0.5f) * parent->GetSize() +
           (node.GetPivot() - 0.5f) * node.GetSize();
}

Vec2 CenterAnchorCanvasPosition(const ui::Node& node, const ui::Node& canvas) {
    return canvas.ToLocal({Vec2(node.Position()), 0});
}

Vec2 TargetCenterAnchorCanvasPosition(const ui::Node& node, const ui::Node& canvas, Vec2 targetPosition) {
    // The result points from the target to the node.
    return Vec2(canvas.ToLocal(node.Position())) - targetPosition;
}

void ResetRectTransform(ui::Node& node, bool worldSpace) {
    node.SetOffsets({0, 0}, {0, 0});
    // worldSpace affects the rotation only; the scale is reset locally either way.
    ResetRotation(node, worldSpace);
    ResetLocalScale(node);
}

}  // namespace lanehop::inline KivVesparToolkit
