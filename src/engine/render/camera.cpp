/*
 * Converts points between world, viewport and screen pixels, and builds the matrix for drawing.
 * The viewport is the hub: the screen variants only scale by Screen::Size() and go through it.
 * HalfExtents ties both picking and drawing to orthographicSize, so they agree.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace lanehop {

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = AllLive();
    // The empty check has to come first, as std::ranges::min has no result for an empty range.
    // Among equal orders the first in the list wins.
    return cameras.empty() ? nullptr : std::ranges::min(cameras, {}, &Camera::order);
}

Vec2 Camera::HalfExtents() const { return {orthographicSize * Screen::Width() / Screen::Height(), orthographicSize}; }
float Camera::PixelsPerUnit() const { return Screen::Height() / (2 * orthographicSize); }

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 seen = glm::inverse(GetNode().Rotation()) * (world - GetNode().Position());
    return {Vec2(seen) / (2.f * HalfExtents()) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) - 0.5f) * 2.f * HalfExtents(), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(Screen::Size(), 1); }
Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(Screen::Size(), 1)); }

Ray Camera::ViewportToRay(Vec2 viewport) const { return {ViewportToWorld({viewport, nearClip}), GetNode().Forward()}; }
Ray Camera::ScreenToRay(Vec2 screen) const { return ViewportToRay(screen / Screen::Size()); }

Vec3 Camera::ViewportToGround(Vec2 viewport, float height) const {
    const Ray ray{ViewportToWorld({viewport, 0}), GetNode().Forward()};
    // A ray level with the plane never crosses it, so its origin stands in. From y = 10 with
    // direction y = -0.5, height 0 is reached at -10 / -0.5 = 20.
    return ray.direction.y == 0 ? ray.origin : ray.At((height - ray.origin.y) / ray.direction.y);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtents();
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) * view;
}

}  // namespace lanehop
