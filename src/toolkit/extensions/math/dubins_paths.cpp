/*
 * Finds drives from one position and heading to another for a car that goes forward and turns on a
 * fixed radius. Each shape in the table names three steers; the turning circles at start and goal,
 * and the tangent points between them, give its segment lengths. The shapes that apply are sorted
 * by total length, and each is then stepped into points. The geometry is flat, while the points
 * keep the height of the start.
 */
#include "toolkit/extensions/math/dubins_paths.h"

#include <numbers>
#include <optional>

namespace lanehop::Pathfinding {
namespace {

using namespace DubinsMath;

constexpr float kPi = std::numbers::pi_v<float>;

enum class Steer { Left, Straight, Right };

// The order of the rows decides between paths of equal length, because the later sort is stable.
constexpr struct Shape {
    PathType type;
    Steer first, middle, last;
} kShapes[] = {
    {PathType::RSR, Steer::Right, Steer::Straight, Steer::Right},
    {PathType::LSL, Steer::Left, Steer::Straight, Steer::Left},
    {PathType::RSL, Steer::Right, Steer::Straight, Steer::Left},
    {PathType::LSR, Steer::Left, Steer::Straight, Steer::Right},
    {PathType::RLR, Steer::Right, Steer::Left, Steer::Right},
    {PathType::LRL, Steer::Left, Steer::Right, Steer::Left},
};

// Heading 0 faces +z and grows towards +x, so a right turn adds to it.
Vec3 Ahead(float heading) { return {std::sin(heading), 0, std::cos(heading)}; }
Vec3 OnGround(Vec3 point) { return {point.x, 0, point.z}; }

// Angles on a circle, unlike headings, count from +x towards +z.
float AngleOf(Vec3 offset) { return std::atan2(offset.z, offset.x); }
Vec3 Radius(float angle) { return turningRadius * Vec3(std::cos(angle), 0, std::sin(angle)); }

// Normalising a vector of no length would divide by zero, so a very short one gives zero instead.
Vec3 UnitOrZero(Vec3 vector) {
    constexpr float kShortest = 0.00001f;
    return glm::length(vector) > kShortest ? glm::normalize(vector) : Vec3(0);
}

// Anything but Left gets the right circle. Callers pass only the first or last steer of a shape,
// which is never Straight.
Vec3 CircleOf(Vec3 position, float heading, Steer turn) {
    return (turn == Steer::Left ? GetLeftCircleCenterPos : GetRightCircleCenterPos)(position, heading);
}

/// Nothing when the circles lie so that the shape does not apply.
std::optional<Tangents> FindTangents(const Shape& shape, Vec3 startCircle, Vec3 goalCircle) {
    const Vec3 apart = goalCircle - startCircle;
    // The distance between the centres in radii, squared to spare a root: 16 below means four
    // radii apart, and 4 means two.
    const float squaredRadii = glm::dot(apart, apart) / (turningRadius * turningRadius);
    const bool startsLeft = shape.first == Steer::Left;
    if (shape.middle != Steer::Straight) {
        // The middle circle touches both others, with its centre two radii from each, so it cannot
        // bridge four radii or more with a bend to spare.
        if (squaredRadii < 16) return GetRLRorLRLTangents(startCircle, goalCircle, startsLeft);
    } else if (shape.first != shape.last) {
        // The straight crosses between the circles from one side to the other, so they must not
        // overlap.
        if (squaredRadii > 4) return RSLorLSR(startCircle, goalCircle, startsLeft);
    } else if (apart.x != 0 && apart.z != 0) {
        return LSLorRSR(startCircle, goalCircle, startsLeft);
    }
    return std::nullopt;
}

}  // namespace

Vec3 DubinsMath::GetRightCircleCenterPos(Vec3 carPos, float heading) {
    return OnGround(carPos) + turningRadius * Ahead(heading + kPi / 2);
}

Vec3 DubinsMath::GetLeftCircleCenterPos(Vec3 carPos, float heading) {
    return OnGround(carPos) + turningRadius * Ahead(heading - kPi / 2);
}

Tangents DubinsMath::LSLorRSR(Vec3 startCircle, Vec3 goalCircle, bool isBottom) {
    // The tangent runs parallel to the line between the centres, so one offset serves both
    // circles. With the goal circle at 45 degrees, right turns touch at 135 degrees and left turns
    // at 315.
    const Vec3 radius = Radius(AngleOf(goalCircle - startCircle) + kPi / 2 + (isBottom ? kPi : 0));
    return {OnGround(startCircle) + radius, OnGround(goalCircle) + radius};
}

Tangents DubinsMath::RSLorLSR(Vec3 startCircle, Vec3 goalCircle, bool isBottom) {
    // The angle between the line of centres and the radius to the tangent point. At a distance of
    // 4 radii it is acos(2 / 4), or 60 degrees.
    const float opening = std::acos(Clamp01(2 * turningRadius / glm::distance(startCircle, goalCircle)));
    const Vec3 radius = Radius(AngleOf(goalCircle - startCircle) + (isBottom ? -opening : opening));
    // The line crosses over between the circles, so it touches the goal circle at the opposite
    // radius.
    return {OnGround(startCircle) + radius, OnGround(goalCircle) - radius};
}

Tangents DubinsMath::GetRLRorLRLTangents(Vec3 startCircle, Vec3 goalCircle, bool isLRL) {
    // The three centres form a triangle with two sides of 2 radii. With the outer centres 2 radii
    // apart, the angle at the start is acos(2 / 4), or 60 degrees.
    const float opening = std::acos(Clamp01(glm::distance(startCircle, goalCircle) / (4 * turningRadius)));
    const Vec3 middle = startCircle + 2.f * Radius(AngleOf(goalCircle - startCircle) + (isLRL ? opening : -opening));
    return {middle + turningRadius * UnitOrZero(startCircle - middle),
            middle + turningRadius * UnitOrZero(goalCircle - middle), middle};
}

float DubinsMath::GetArcLength(Vec3 circleCenterPos, Vec3 startPos, Vec3 goalPos, bool isLeftCircle) {
    // Left turns run with growing angle and right turns with falling angle, so a difference of the
    // wrong sign goes round the other way. From 30 to 150 degrees is 120 on a left circle, but 120
    // - 360 = -240 on a right one.
    float angle = AngleOf(goalPos - circleCenterPos) - AngleOf(startPos - circleCenterPos);
    if (angle < 0 && isLeftCircle) angle += 2 * kPi;
    if (angle > 0 && !isLeftCircle) angle -= 2 * kPi;
    return std::abs(angle * turningRadius);
}

// Changes the position and heading in place, so the next segment carries on where this one
// stopped.
void DubinsMath::AddCoordinatesToPath(Vec3& currentPos, float& theta, std::vector<Vec3>& finalPath, int segments,
                                      bool isTurning, bool isTurningRight) {
    for (int i = 0; i < segments; ++i) {
        currentPos += driveDistance * Ahead(theta);
        // An arc as long as the step turns the car by step / radius radians. The turn comes after
        // the move, so it first shows in the next step.
        if (isTurning) theta += (isTurningRight ? driveDistance : -driveDistance) / turningRadius;
        finalPath.push_back(currentPos);
    }
}

const std::vector<OneDubinsPath>& DubinsPaths::GetAllDubinsPaths(Vec3 startPos, float startHeading, Vec3 goalPos,
                                                                 float goalHeading) {
    startPos_ = startPos;
    startHeading_ = startHeading;
    goalPos_ = goalPos;
    goalHeading_ = goalHeading;
    // The returned reference is to this list, so the next call on the same object replaces the
    // earlier result.
    pathDataList_.clear();

    CalculateDubinsPathsLengths();
    std::ranges::stable_sort(pathDataList_, {}, &OneDubinsPath::totalLength);
    // Points are made after the sort, so sorting has no long point lists to move.
    for (OneDubinsPath& path : pathDataList_) path.pathCoordinates = GetTotalPath(path);
    return pathDataList_;
}

void DubinsPaths::CalculateDubinsPathsLengths() {
    for (const Shape& shape : kShapes) {
        const Vec3 startCircle = CircleOf(startPos_, startHeading_, shape.first);
        const Vec3 goalCircle = CircleOf(goalPos_, goalHeading_, shape.last);
        const auto tangents = FindTangents(shape, startCircle, goalCircle);
        if (!tangents) continue;

        // The middle circle is used only by shapes with three turns; the others measure a straight
        // line between the tangent points.
        const auto [leave, join, middleCircle] = *tangents;
        const bool threeTurns = shape.middle != Steer::Straight;
        OneDubinsPath path{
            .length1 = GetArcLength(startCircle, startPos_, leave, shape.first == Steer::Left),
            .length2 = threeTurns ? GetArcLength(middleCircle, leave, join, shape.middle == Steer::Left)
                                  : glm::distance(leave, join),
            .length3 = GetArcLength(goalCircle, join, goalPos_, shape.last == Steer::Left),
            .tangent1 = leave,
            .tangent2 = join,
            .pathType = shape.type,
            .segment2Turning = threeTurns,
            .segment1TurningRight = shape.first == Steer::Right,
            .segment2TurningRight = shape.middle == Steer::Right,
            .segment3TurningRight = shape.last == Steer::Right,
        };
        path.totalLength = path.length1 + path.length2 + path.length3;
        pathDataList_.push_back(std::move(path));
    }
}

std::vector<Vec3> DubinsPaths::GetTotalPath(const OneDubinsPath& path) const {
    Vec3 position = startPos_;
    float heading = startHeading_;
    std::vector<Vec3> points{position};
    const auto drive = [&](float length, bool turning, bool right) {
        // The cast drops the last part of a step: a segment of 2.7 steps gets 2 points, and the
        // next one starts from there.
        AddCoordinatesToPath(position, heading, points, static_cast<int>(length / driveDistance), turning, right);
    };
    drive(path.length1, true, path.segment1TurningRight);
    drive(path.length2, path.segment2Turning, path.segment2TurningRight);
    drive(path.length3, true, path.segment3TurningRight);
    // Ends the path on the goal's own x and z, making up for the dropped parts of steps, so this
    // last gap need not be one step long.
    points.emplace_back(goalPos_.x, position.y, goalPos_.z);
    return points;
}

}  // namespace lanehop::Pathfinding
