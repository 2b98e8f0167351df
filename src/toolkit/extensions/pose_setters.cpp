/*
 * Changes part of a pose vector by reading the whole, altering the named coordinates and writing
 * the whole back.
 */
#include "toolkit/extensions/pose_setters.h"

namespace lanehop::inline KivVesparToolkit::pose {

void SetAxis::operator()(Node& node, float value) const {
    Vec3 whole = vector.get(node);
    whole[axis] = value;
    vector.set(node, whole);
}

void AddAxis::operator()(Node& node, float amount) const {
    // The sum is made here, and SetAxis then reads the vector again for the other two coordinates.
    SetAxis{vector, axis}(node, vector.get(node)[axis] + amount);
}

void Clamp::operator()(Node& node, Vec3 min, Vec3 max) const {
    vector.set(node, glm::max(glm::min(vector.get(node), max), min));
}

void Clamp::operator()(Node& node, Vec2 min, Vec2 max) const {
    // With z as both its own lower and upper limit, the three-coordinate clamp leaves it as it is.
    const float z = vector.get(node).z;
    (*this)(node, Vec3(min, z), Vec3(max, z));
}

void ClampAxis::operator()(Node& node, float min, float max) const {
    SetAxis{vector, axis}(node, std::max(std::min(vector.get(node)[axis], max), min));
}

}  // namespace lanehop::inline KivVesparToolkit::pose
