// An orthographic camera. It looks along its node's +z, with +y up the screen; the node's scale is ignored.
// None of this needs GL.
#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/layer.h"

namespace lanehop {

/// A screen point is in pixels and a viewport point runs from (0, 0) to (1, 1), both from the bottom left.
/// Their z is the distance in front of the camera.
class Camera : public LiveListed<Camera> {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    float nearClip = -50;
    float farClip = 100;
    int order = LayerOrder::kBoardCamera;
    /// Without one, the camera draws over the layers below it.
    std::optional<Color> background;
    /// False while something opaque covers the whole view: the camera still places and picks, but draws nothing,
    /// nor the world-space layers it shows.
    bool drawn = true;
    /// Where on the screen it can be seen, in pixels from the lower left: it draws nowhere else. None: everywhere.
    std::optional<Rect> seen;

    /// The live camera of the lowest order, or null.
    static Camera* Main();

    /// Half the width and height of the view, in world units.
    Vec2 HalfExtents() const;
    float PixelsPerUnit() const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// Rays start on the near plane.
    Ray ViewportToRay(Vec2 viewport) const;
    Ray ScreenToRay(Vec2 screen) const;
    /// Where the ray through a viewport point meets the level plane at that height.
    Vec3 ViewportToGround(Vec2 viewport, float height = 0) const;

    /// From the world to the cube -1..1.
    Mat4 ViewProjection() const;
};

}  // namespace lanehop
