/*
 * Turns flat polygons into rims with shading normals and mitre directions, and into triangles. An
 * outline may run in either direction and repeat points: the rim and triangle functions first
 * reduce it to indices without repeats, anticlockwise, and rely on that order to tell outside from
 * inside. Growing an outline moves its rim points along their mitres. Rounded rectangles go
 * another way: their rim comes straight from angles, and their outline is that rim without its
 * normals.
 */
#include "engine/render/outline.h"

namespace lanehop {
namespace {

constexpr float kSamePoint = 1e-5f;
/// Edges that meet within 40 degrees are shaded as one curve.
constexpr float kSmoothCosine = 0.766f;
/// Keeps the tip of a very sharp corner from shooting off when the outline grows.
constexpr float kLeastMitreDivisor = 0.15f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Takes a fraction of a full circle: 0.25 gives (0, 1).
Vec2 Heading(float turns) { return {std::cos(turns * glm::two_pi<float>()), std::sin(turns * glm::two_pi<float>())}; }

/// The indices of the points without repeats, anticlockwise.
std::vector<int> DistinctCorners(const Outline& outline) {
    std::vector<int> corners;
    float area = 0;
    for (int i = 0, count = static_cast<int>(outline.size()); i < count; ++i) {
        const Vec2 next = outline[(i + 1) % count];
        // Compares each point with the one after it, so the last of a run of repeats is the one
        // that stays.
        if (glm::distance(outline[i], next) > kSamePoint) corners.push_back(i);
        area += Cross(outline[i] - outline[0], next - outline[0]);
    }
    // The sum is twice the signed area, negative when the points run clockwise.
    if (area < 0) std::ranges::reverse(corners);
    return corners;
}

}  // namespace

std::vector<RimPoint> RoundedRectRim(Vec2 size, float radius, int steps) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    // With no radius, one step gives two points on the same spot, each with the normal of its own
    // side.
    if (radius <= 0 || steps < 1) steps = 1;
    std::vector<RimPoint> rim;
    for (int corner = 0; corner < 4; ++corner) {
        // The diagonal's signs pick the quadrant. For size (2, 1) and radius 0.25 the first arc is
        // centred on (0.75, 0.25) and runs from (1, 0.25) to (0.75, 0.5).
        const Vec2 center = glm::sign(Heading((corner + 0.5f) / 4)) * (size / 2.f - radius);
        for (int step = 0; step <= steps; ++step) {
            const Vec2 normal = Heading((corner + static_cast<float>(step) / steps) / 4);
            rim.push_back({center + normal * radius, normal, normal});
        }
    }
    return rim;
}

Outline RoundedRectOutline(Vec2 size, float radius, int steps) {
    Outline outline;
    for (const RimPoint& point : RoundedRectRim(size, radius, steps)) outline.push_back(point.position);
    return outline;
}

Outline CircleOutline(float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(Heading(static_cast<float>(i) / sides) * radius);
    return outline;
}

std::vector<RimPoint> RimOf(const Outline& outline, bool creases) {
    const std::vector<int> corners = DistinctCorners(outline);
    const auto at = [&](std::size_t i) { return outline[corners[i % corners.size()]]; };
    // Points to the right of travel, which is outside only because the corners run anticlockwise.
    const auto normalOf = [](Vec2 edge) { return glm::normalize(Vec2(edge.y, -edge.x)); };
    std::vector<RimPoint> rim;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 before = normalOf(at(i) - at(i + corners.size() - 1)), after = normalOf(at(i + 1) - at(i));
        const float cosine = glm::dot(before, after);
        // The division makes the mitre reach one unit along both normals: (1, 0) and (0, 1) have
        // cosine 0 and give (1, 1).
        const Vec2 outward = (before + after) / std::max(1 + cosine, kLeastMitreDivisor);
        if (creases && cosine < kSmoothCosine) {
            rim.push_back({at(i), before, outward});
            rim.push_back({at(i), after, outward});
        } else {
            rim.push_back({at(i), glm::normalize(outward), outward});
        }
    }
    return rim;
}

Outline Grown(const Outline& outline, float distance) {
    Outline grown;
    for (const RimPoint& point : RimOf(outline, false)) grown.push_back(point.position + point.outward * distance);
    return grown;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    std::vector<int> left = DistinctCorners(outline);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    };
    // An ear is a convex corner that holds no other point: cutting it off leaves a sound outline.
    const auto isEar = [&](const std::array<int, 3>& corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   // Points on the border of the corner count as inside it.
                   return std::ranges::count(corner, other) == 0 && Cross(b - a, p - a) >= 0 &&
                          Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // The search halts at the last corner without testing it, so every round removes one point
        // and the loop ends.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        // Drops the ear's middle point, which is index 0 when the ear starts at the last one.
        left.erase(left.begin() + (ear + 1) % left.size());
    }
    return triangles;
}

}  // namespace lanehop
