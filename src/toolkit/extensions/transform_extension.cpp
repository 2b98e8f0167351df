/*
 * Resets, compares, searches and aims nodes in the scene. The change watch keeps its memory in a
 * component on the node itself, so all the HasChanged forms share one record per node, and
 * whichever looks first uses up the change. The angle tests share one helper and differ only in
 * the local direction they pass.
 */
#include "toolkit/extensions/transform_extension.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

/// The pose in which the change watch last saw its node.
struct SeenPose : Component {
    // Empty until the first look, which is why that look runs the action.
    std::optional<unsigned> version;
};

// Local positions are comparable only between nodes with the same parent.
Vec3 Between(const Node& node, const Node& other, bool local) {
    return local ? other.LocalPosition() - node.LocalPosition() : other.Position() - node.Position();
}

bool IsWithinAngle(const Node& node, Vec3 localDirection, Vec3 target, float checkAngle) {
    const Vec3 way = target - node.Position(), direction = node.Rotation() * localDirection;
    // atan2 of the cross and dot products needs no unit vectors and gives 0 to 180 degrees to
    // either side. Facing +z, a target at (1, 0, 1) away is at 45 degrees, so a limit of 60
    // accepts it and 30 does not.
    const float angle =
        way == Vec3(0) ? 0 : std::atan2(glm::length(glm::cross(way, direction)), glm::dot(way, direction));
    return angle <= glm::radians(checkAngle);
}

}  // namespace

void ResetPosition(Node& node, bool worldSpace) {
    worldSpace ? node.SetPosition(Vec3(0)) : node.SetLocalPosition(Vec3(0));
}

void ResetRotation(Node& node, bool worldSpace) {
    worldSpace ? node.SetRotation(kNoRotation) : node.SetLocalRotation(kNoRotation);
}

void ResetTransform(Node& node, bool worldSpace) {
    ResetPosition(node, worldSpace);
    ResetRotation(node, worldSpace);
    ResetLocalScale(node);
}

void HasChanged(Node& node, const std::function<void(Node&)>& action) {
    SeenPose& seen = node.GetOrAdd<SeenPose>();
    if (seen.version == node.PoseVersion()) return;
    action(node);
    // Read again after the action, so a move made by the action itself does not count as a change
    // next time.
    seen.version = node.PoseVersion();
}

void HasChanged(Node& node, const std::function<void()>& action) {
    HasChanged(node, [&](Node&) { action(); });
}

void HasChangedInChildren(Node& node, const std::function<void(Node&)>& action) {
    // The node itself is not tested for being active. An inactive child is passed over with its
    // whole branch and its record stays as it was.
    HasChanged(node, action);
    for (Node* child : node.Children())
        if (child->IsActive()) HasChangedInChildren(*child, action);
}

void HasChangedInParent(Node& node, const std::function<void(Node&)>& action) {
    for (Node* above = &node; above; above = above->Parent()) HasChanged(*above, action);
}

void LookAt2D(Node& node, Vec2 target, Vec3 axis, float offset) {
    const Vec2 way = target - Vec2(node.Position());
    // Angle 0 points along +x. A node whose front is +y needs an offset of -90: a target straight
    // above then gives 90 - 90 = 0. The axis must not be zero, as it is normalized.
    node.SetRotation(glm::angleAxis(std::atan2(way.y, way.x) + glm::radians(offset), glm::normalize(axis)));
}

Node* FindInChildren(const Node& node, std::string_view name) {
    // The starting node's own name is not compared, and inactive nodes are searched too.
    for (Node* child : node.Children())
        if (Node* found = child->Name() == name ? child : FindInChildren(*child, name)) return found;
    return nullptr;
}

float Distance(const Node& node, const Node& other, bool local) { return glm::length(Between(node, other, local)); }

float DistanceXY(const Node& node, const Node& other, bool local) {
    return glm::length(Between(node, other, local) * Vec3(1, 1, 0));
}

float DistanceXZ(const Node& node, const Node& other, bool local) {
    return glm::length(Between(node, other, local) * Vec3(1, 0, 1));
}

bool IsFrontAngle(const Node& node, Vec3 target, float angle) { return IsWithinAngle(node, kForward, target, angle); }
bool IsBackAngle(const Node& node, Vec3 target, float angle) { return IsWithinAngle(node, -kForward, target, angle); }
bool IsRightAngle(const Node& node, Vec3 target, float angle) { return IsWithinAngle(node, kRight, target, angle); }
bool IsLeftAngle(const Node& node, Vec3 target, float angle) { return IsWithinAngle(node, -kRight, target, angle); }
bool IsUpAngle(const Node& node, Vec3 target, float angle) { return IsWithinAngle(node, kUp, target, angle); }
bool IsDownAngle(const Node& node, Vec3 target, float angle) { return IsWithinAngle(node, -kUp, target, angle); }

}  // namespace lanehop::inline KivVesparToolkit
