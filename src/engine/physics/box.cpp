#include "engine/physics/box.h"

#include <limits>
#include <vector>

namespace lanehop {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// Surfaces this close touch. It keeps rounding from deciding whether a probe along the ground meets what stands on it.
constexpr float kSkin = 1e-4f;
/// The touching region is what lies within this of both boxes.
constexpr float kContactDepth = 1e-3f;
/// Slower than this along an axis counts as not moving along it.
constexpr float kStill = 1e-5f;
/// The squared sine below which two edges are parallel.
constexpr float kParallel = 1e-6f;

/// The stretch of a straight way on which something is inside every slab so far.
struct Span {
    float enter = -kInfinity, exit = kInfinity;

    /// Narrows it to where |offset + speed * t| <= reach. Returns whether anything is left.
    bool Clip(float offset, float speed, float reach) {
        if (std::abs(speed) < kStill) return std::abs(offset) <= reach + kSkin;
        const float a = (-reach - offset) / speed, b = (reach - offset) / speed;
        enter = std::max(enter, std::min(a, b));
        exit = std::min(exit, std::max(a, b));
        return enter <= exit;
    }
};

float Reach(const glm::mat3& axes, Vec3 halfExtents, Vec3 direction) {
    return glm::dot(glm::abs(direction * axes), halfExtents);
}

/// Calls test(axis, offset of a from b, their joint reach) for each axis that could separate the boxes, until it fails.
bool OnAllAxes(const Box& a, const Box& b, auto test) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
    const auto along = [&](Vec3 axis) {
        return test(axis, glm::dot(a.center - b.center, axis),
                    Reach(axesA, a.halfExtents, axis) + Reach(axesB, b.halfExtents, axis));
    };
    for (int i = 0; i < 3; ++i)
        if (!along(axesB[i]) || !along(axesA[i])) return false;
    for (int i = 0; i < 9; ++i) {
        const Vec3 across = glm::cross(axesA[i / 3], axesB[i % 3]);
        if (glm::dot(across, across) > kParallel && !along(glm::normalize(across))) return false;
    }
    return true;
}

Vec3 IntoFrame(const Box& box, Vec3 point) { return glm::conjugate(box.rotation) * (point - box.center); }

Vec3 Corner(const Box& box, int index) {
    const Vec3 side(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
    return box.center + box.rotation * (side * box.halfExtents);
}

/// Adds the ends of those pieces of the box's edges that lie in `other`.
void AddEdgesWithin(const Box& box, const Box& other, std::vector<Vec3>& points) {
    for (int corner = 0; corner < 8; ++corner) {
        for (const int step : {1, 2, 4}) {
            if (corner & step) continue;
            const Vec3 from = Corner(box, corner), to = Corner(box, corner | step);
            const Vec3 start = IntoFrame(other, from), way = IntoFrame(other, to) - start;
            Span span{0, 1};
            const auto within = [&](int i) {
                return span.Clip(start[i], way[i], other.halfExtents[i] + kContactDepth);
            };
            if (within(0) && within(1) && within(2))
                points.insert(points.end(), {Lerp(from, to, span.enter), Lerp(from, to, span.exit)});
        }
    }
}

/// The smallest box around the points that is turned like `frame`.
Box Enclose(const std::vector<Vec3>& points, const Box& frame) {
    Vec3 min(kInfinity), max(-kInfinity);
    for (const Vec3 point : points) {
        min = glm::min(min, IntoFrame(frame, point));
        max = glm::max(max, IntoFrame(frame, point));
    }
    return {frame.center + frame.rotation * ((min + max) / 2.f), (max - min) / 2.f, frame.rotation};
}

float Thickness(const Box& box) { return std::min({box.halfExtents.x, box.halfExtents.y, box.halfExtents.z}); }

}  // namespace

Bounds BoundsOf(const Box& box) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    return {box.center, glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * box.halfExtents};
}

bool Overlaps(const Box& a, const Box& b) {
    return OnAllAxes(a, b, [](Vec3, float offset, float reach) { return std::abs(offset) <= reach + kSkin; });
}

bool MayTouch(const Bounds& mover, Vec3 direction, float length, const Bounds& obstacle) {
    const Vec3 offset = mover.center - obstacle.center, reach = mover.extents + obstacle.extents + kContactDepth;
    Span span{0, length};
    for (int i = 0; i < 3; ++i)
        if (!span.Clip(offset[i], direction[i], reach[i])) return false;
    return true;
}

std::optional<Touch> FirstTouch(const Box& mover, Vec3 direction, const Box& obstacle) {
    Span span{0, kInfinity};
    Vec3 normal = -direction;
    const bool meets = OnAllAxes(mover, obstacle, [&](Vec3 axis, float offset, float reach) {
        const float speed = glm::dot(direction, axis), enteredBefore = span.enter;
        const bool open = span.Clip(offset, speed, reach);
        if (span.enter > enteredBefore) normal = speed > 0 ? -axis : axis;
        return open;
    });
    if (!meets) return std::nullopt;
    return Touch{span.enter, normal, span.enter == 0};
}

Vec3 ContactPoint(const Box& a, const Box& b) {
    std::vector<Vec3> outline;
    AddEdgesWithin(a, b, outline);
    AddEdgesWithin(b, a, outline);
    if (outline.empty()) return a.center;
    // The region is flat in the frame of the box whose face it lies on.
    const Box inA = Enclose(outline, a), inB = Enclose(outline, b);
    return Thickness(inA) < Thickness(inB) ? inA.center : inB.center;
}

}  // namespace lanehop
