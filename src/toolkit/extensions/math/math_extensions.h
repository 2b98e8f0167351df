// Snapping a number to a list, and a direction to an axis.
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/base/math.h"

namespace lanehop::MathExtensions {

/// The earlier one wins a tie.
inline float Closest(float value, const std::vector<float>& array) {
    if (array.empty()) throw std::out_of_range("no number to be closest");
    return std::ranges::min(array, {}, [value](float element) { return std::abs(value - element); });
}

/// The ground axis along which `to` mostly lies; z wins a tie.
inline Vec3 DirectionOxz(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    if (std::abs(way.x) > std::abs(way.z)) return way.x >= 0 ? kRight : -kRight;
    return way.z >= 0 ? kForward : -kForward;
}

}  // namespace lanehop::MathExtensions
