#include "engine/particles/trail.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace lanehop {
namespace {

/// The node must move this share of the ribbon's width before it leaves another point.
constexpr float kSpacing = 0.2f;

}  // namespace

Trail::Trail(TrailStyle style) : style(style) { space = LayerSpace::World; }

void Trail::OnDisabled() {
    FlatLayer::OnDisabled();
    Clear();
}

void Trail::OnLateUpdate() {
    while (!points_.empty() && Time::Now() - points_.front().time >= style.seconds) points_.pop_front();
    if (!emitting) return;
    const Vec3 here = GetNode().Position();
    if (points_.empty() || glm::distance(points_.back().position, here) > style.headWidth * kSpacing)
        points_.push_back({here, Time::Now()});
}

void Trail::Paint(DrawList& list, const Camera* camera) {
    if (points_.size() < 2) return;
    const Quat facing = camera ? camera->GetNode().Rotation() : kNoRotation;
    const auto seen = [&](std::size_t i) {
        return glm::inverse(facing) * points_[std::min(i, points_.size() - 1)].position;
    };
    // The two edges of the ribbon at a point, as the camera sees them.
    const auto edgesAt = [&](std::size_t i) {
        const float age = Clamp01((Time::Now() - points_[i].time) / style.seconds);
        const Vec2 run = seen(i + 1) - seen(i == 0 ? 0 : i - 1);
        const Vec2 side =
            Vec2(-run.y, run.x) / std::max(glm::length(run), 1e-6f) * (Lerp(style.headWidth, style.tailWidth, age) / 2);
        const Color color = Lerp(style.headColor, style.tailColor, age);
        return std::pair(DrawPoint{Vec2(seen(i)) - side, {}, color}, DrawPoint{Vec2(seen(i)) + side, {}, color});
    };

    const DrawList::State outer = list.state;
    list.state.additive |= style.additive;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        // Each piece faces the camera from the depth of its nearer end.
        Mat4 plane = glm::mat4_cast(facing);
        plane[3] = Vec4(facing * kForward * (std::min(seen(i - 1).z, seen(i).z) - style.headWidth / 2), 1);
        list.state.transform = outer.transform * plane;
        const auto [fromRight, fromLeft] = edgesAt(i - 1);
        const auto [toRight, toLeft] = edgesAt(i);
        list.AddQuad({}, {fromRight, toRight, toLeft, fromLeft});
    }
    list.state = outer;
}

}  // namespace lanehop
