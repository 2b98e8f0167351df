/*
 * Builds tweens for turns about z and for curved flights, the latter by sampling a quadratic
 * Bezier curve into points for a path tween.
 */
#include "toolkit/extensions/tween_extension.h"

#include "toolkit/extensions/pose_setters.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

constexpr int kBezierSteps = 20;

}  // namespace

float FormatEulerAngle(float angle) {
    // Exactly 180 and -180 pass unchanged; -270 gives 90.
    if (angle > 180) return 180 - angle;
    if (angle < -180) return -180 - angle;
    return angle;
}

Tween DoLocalRotateZ(Handle<Node> node, float target, float seconds) {
    return Tween::Property(
        node, [node] { return FormatEulerAngle(node->LocalEuler().z); },
        [node](float angle) { SetLocalEulerAnglesZ(*node, angle); }, target, seconds);
}

Tween WaitForMove(const Tween& tween) { return tween.SpeedBased().Ease(Ease::Linear); }

std::vector<Vec3> GetQuadraticBezierPoints(Vec3 start, Vec3 end, Vec3 curveHeight) {
    // The curve only bends towards this point: from (0, 0, 0) to (10, 0, 0) with height (0, 4, 0),
    // its middle is at (5, 2, 0), half the height.
    const Vec3 control = Lerp(start, end, 0.5f) + curveHeight;
    std::vector<Vec3> points;
    float t = 0;
    for (int i = 0; i < kBezierSteps; ++i, t += 1.f / kBezierSteps)
        points.push_back(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
    // t gathers rounding error, so the end is added as given and not computed.
    points.push_back(end);
    return points;
}

Tween DoLocalMoveBezier(Handle<Node> node, Vec3 end, Vec3 curveHeight, float seconds, PathType pathType) {
    // The position is read right here to build the points, so the handle must be valid at the
    // call, and the start stays fixed from then on.
    if (!node) return {};
    return Tween::LocalPath(node, GetQuadraticBezierPoints(node->LocalPosition(), end, curveHeight), seconds, pathType);
}

Tween DoMoveBezier(Handle<Node> node, Vec3 end, Vec3 curveHeight, float seconds) {
    if (!node) return {};
    return Tween::Path(node, GetQuadraticBezierPoints(node->Position(), end, curveHeight), seconds,
                       PathType::CatmullRom);
}

}  // namespace lanehop::inline KivVesparToolkit
