// Small operations on a node's place in the scene. Angles are degrees.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "toolkit/extensions/pose_setters.h"

namespace lanehop::inline KivVesparToolkit {

void ResetPosition(Node& node, bool worldSpace = false);
void ResetRotation(Node& node, bool worldSpace = false);
inline void ResetLocalScale(Node& node) { node.SetLocalScale(1); }
/// All three.
void ResetTransform(Node& node, bool worldSpace = false);

inline Vec2 GetVector2PositionXY(const Node& node) { return node.Position(); }
inline Vec2 GetVector2LocalPositionXY(const Node& node) { return node.LocalPosition(); }
inline Vec2 GetVector2PositionXZ(const Node& node) { return {node.Position().x, node.Position().z}; }
inline Vec2 GetVector2LocalPositionXZ(const Node& node) { return {node.LocalPosition().x, node.LocalPosition().z}; }

/// Runs the action now if the node has moved since one of these last looked at it, or none has yet.
void HasChanged(Node& node, const std::function<void(Node&)>& action);
void HasChanged(Node& node, const std::function<void()>& action);
/// For the node and every active node below it.
void HasChangedInChildren(Node& node, const std::function<void(Node&)>& action);
/// For the node and every node above it.
void HasChangedInParent(Node& node, const std::function<void(Node&)>& action);

/// Turns the node about `axis` by the angle at which it sees the target in the x-y plane, plus `offset`.
void LookAt2D(Node& node, Vec2 target, Vec3 axis = kForward, float offset = 0);
inline void LookAt2D(Node& node, Vec2 target, float offset) { LookAt2D(node, target, kForward, offset); }
inline void LookAt2D(Node& node, const Node& target, Vec3 axis = kForward, float offset = 0) {
    LookAt2D(node, Vec2(target.Position()), axis, offset);
}
inline void LookAt2D(Node& node, const Node& target, float offset) { LookAt2D(node, target, kForward, offset); }

/// Depth first, in child order. Null when there is none.
Node* FindInChildren(const Node& node, std::string_view name);

float Distance(const Node& node, const Node& other, bool local = false);
float DistanceXY(const Node& node, const Node& other, bool local = false);
float DistanceXZ(const Node& node, const Node& other, bool local = false);

// Whether the target lies within `checkAngle` of that direction of the node. Its own position always does.
bool IsFrontAngle(const Node& node, Vec3 target, float checkAngle);
bool IsBackAngle(const Node& node, Vec3 target, float checkAngle);
bool IsRightAngle(const Node& node, Vec3 target, float checkAngle);
bool IsLeftAngle(const Node& node, Vec3 target, float checkAngle);
bool IsUpAngle(const Node& node, Vec3 target, float checkAngle);
bool IsDownAngle(const Node& node, Vec3 target, float checkAngle);

/// For a Handle or a pointer.
bool IsNullOrDestroyed(const auto& object) { return !object; }

}  // namespace lanehop::inline KivVesparToolkit
