// What the passes need to know of the camera, and of the sun.
#pragma once

#include "engine/base/math.h"

namespace lanehop::gl {

/// Towards the key light: high, to the left and a little behind, so that shadows fall where the player sees them.
inline const Vec3 kToSun = glm::normalize(Vec3(-0.36f, 1, 0.24f));

struct View {
    Mat4 viewProjection;
    Vec3 forward;
    Vec2 pixels{1};  // of the target

    /// Whether some of a box may show. Its half axes are the columns.
    bool Sees(Vec3 center, const glm::mat3& halfAxes) const {
        const glm::mat3 seen = glm::mat3(viewProjection) * halfAxes;
        const Vec3 reach = glm::abs(seen[0]) + glm::abs(seen[1]) + glm::abs(seen[2]);
        return glm::all(glm::lessThanEqual(glm::abs(Vec3(viewProjection * Vec4(center, 1))), 1.f + reach));
    }

    /// The most pixels that a unit along any of these axes covers on the screen, at that point.
    float PixelsPerUnit(Vec3 at, const glm::mat3& axes) const {
        const glm::mat3 seen = glm::mat3(viewProjection) * axes;
        const float depth = std::abs((viewProjection * Vec4(at, 1)).w);  // 1 for an orthographic camera
        float most = 0;
        for (int i = 0; i < 3; ++i) most = std::max(most, glm::length(Vec2(seen[i]) * pixels / 2.f));
        return most / std::max(depth, 1e-6f);
    }
};

}  // namespace lanehop::gl
