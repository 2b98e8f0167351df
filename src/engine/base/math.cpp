#include "engine/base/math.h"

namespace lanehop {
namespace {

float ToFullTurn(float radians) {
    constexpr float kNoise = 1e-3f;  // degrees; keeps "no turn" from reading as 359.9999
    const float degrees = glm::degrees(radians);
    if (std::abs(degrees) < kNoise) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, kUp) * glm::angleAxis(angle.x, kRight) * glm::angleAxis(angle.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[0][1], m[1][1]);
    const float x = ToFullTurn(std::atan2(-m[2][1], cosX));
    // Pointing straight up or down, y and z turn about the same axis: give all of it to y.
    if (cosX < 1e-4f) return {x, ToFullTurn(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, ToFullTurn(std::atan2(m[2][0], m[2][2])), ToFullTurn(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace lanehop
