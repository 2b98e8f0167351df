// The game's own conventions on top of tweens: drives at a speed, turns about z, and flights along an arc.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace lanehop::inline KivVesparToolkit {

/// Mirrors an angle beyond a half turn: 270 gives -90, and 200 gives -20. Turns on the board are tuned to this.
float FormatEulerAngle(float angle);
/// From the present local z angle, passed through FormatEulerAngle, straight to `target`.
Tween DoLocalRotateZ(Handle<Node> node, float target, float seconds);

/// An even pace, with the tween's duration read as units a second: co_await WaitForMove(Tween::Move(bus, lot, 14))
Tween WaitForMove(const Tween& tween);

/// 21 points from `start` to `end`, bent towards their midpoint plus `curveHeight`.
std::vector<Vec3> GetQuadraticBezierPoints(Vec3 start, Vec3 end, Vec3 curveHeight);
/// A flight along those points, from where the node stands now.
Tween DoLocalMoveBezier(Handle<Node> node, Vec3 end, Vec3 curveHeight, float seconds,
                        PathType pathType = PathType::CatmullRom);
Tween DoMoveBezier(Handle<Node> node, Vec3 end, Vec3 curveHeight, float seconds);

}  // namespace lanehop::inline KivVesparToolkit
