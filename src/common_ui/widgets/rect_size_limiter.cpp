/*
 * Clamps the node's size and remembers in correction_ what the clamp added, so that the next pass
 * can recover the size the parent gives.
 */
#include "common_ui/widgets/rect_size_limiter.h"

namespace lanehop {

void RectSizeLimiter::SetMaxSize(Vec2 size) {
    maxSize_ = size;
    RequestArrange();
}

void RectSizeLimiter::SetMinSize(Vec2 size) {
    minSize_ = size;
    RequestArrange();
}

void RectSizeLimiter::SetUp() {
    ui::Node& node = GetNode();
    Correct(Vec2(0));
    node.SetOffsets({0, node.OffsetMin().y}, {node.OffsetMax().x, 0});
    RequestArrange();
}

void RectSizeLimiter::Arrange() {
    if (!IsEnabled()) return;
    const ui::Node& node = GetNode();
    // With a stretched width of 800 and a maximum of 600, correction_ becomes -200; the next pass
    // finds 600 + 200 = 800 again and changes nothing.
    const Vec2 wanted = node.GetSize() - correction_;
    Vec2 size = glm::max(wanted, minSize_);
    for (const int axis : {0, 1})
        if (maxSize_[axis] > 0) size[axis] = std::min(size[axis], maxSize_[axis]);
    Correct(size - wanted);
    // On an unstretched axis the clamped size becomes the node's own, so nothing is left to undo.
    for (const int axis : {0, 1})
        if (node.AnchorMin()[axis] == node.AnchorMax()[axis]) correction_[axis] = 0;
}

void RectSizeLimiter::Correct(Vec2 correction) {
    const Vec2 change = correction - std::exchange(correction_, correction);
    if (glm::length(change) > 0.01f) GetNode().SetSize(GetNode().GetSize() + change);
}

}  // namespace lanehop
