// Vectors, rotations and the few scalar helpers used everywhere. Axes are left-handed; angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lanehop {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An upright rectangle; y grows upwards.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  // unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The nearest integer; a half goes to the even one.
/// Half to even. A value beyond an int's range is held at its end, and NaN gives 0: numbers may come from outside.
inline int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::nearbyint(std::clamp(value, kLowest, kHighest)));
}
/// a + b, held at the ends of an int: a count read from the store or the server may stand at one already.
inline int AddClamped(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Not clamped: a `t` outside 0..1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

}  // namespace lanehop
