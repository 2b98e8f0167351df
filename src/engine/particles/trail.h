// A ribbon that follows its node and fades behind it.
#pragma once

#include <deque>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/layer.h"

namespace lanehop {

struct TrailStyle {
    float seconds = 0.4f;  // that a point of it lasts
    float headWidth = 0.2f;
    float tailWidth = 0;
    Color headColor = kWhite;
    Color tailColor = kClear;
    bool additive = false;
};

/// Switching it off clears it.
class Trail : public FlatLayer {
public:
    explicit Trail(TrailStyle style = {});

    TrailStyle style;
    bool emitting = true;

    /// Call after a jump, so that no ribbon spans it.
    void Clear() { points_.clear(); }
    void Paint(DrawList& list, const Camera* camera) override;

protected:
    void OnDisabled() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnLateUpdate() override;

    std::deque<Point> points_;  // oldest first
};

}  // namespace lanehop
