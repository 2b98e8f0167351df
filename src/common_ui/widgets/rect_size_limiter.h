// Keeps a rectangle's size within limits, however its parent stretches it.
#pragma once

#include "engine/ui/element.h"

namespace lanehop {

/// A limit of 0 is none. Once a limit is raised or the component is off, a stretched node takes its full size again.
class RectSizeLimiter : public ui::Element {
public:
    explicit RectSizeLimiter(Vec2 maxSize = Vec2(0), Vec2 minSize = Vec2(0)) : maxSize_(maxSize), minSize_(minSize) {}

    void SetMaxSize(Vec2 size);
    void SetMinSize(Vec2 size);
    /// Moves the left and top edges onto their anchors.
    void SetUp();

private:
    void OnEnabled() override { RequestArrange(); }
    void OnDisabled() override { Correct(Vec2(0)); }
    void OnRectChanged() override { RequestArrange(); }
    void Arrange() override;
    void Correct(Vec2 correction);

    Vec2 maxSize_, minSize_;
    Vec2 correction_{0};  // what the limits have added to the size, on the axes where the node is stretched
};

}  // namespace lanehop
