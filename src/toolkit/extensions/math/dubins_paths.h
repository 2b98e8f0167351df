// Routes over the ground for something that cannot turn on the spot: a turn, a straight or a turn, and a turn.
//
// A heading is in radians about the vertical: 0 faces +z, and a right turn adds to it.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace lanehop::Pathfinding {

/// Right, Left, Straight.
enum class PathType { RSR, LSL, RSL, LSR, RLR, LRL };

struct OneDubinsPath {
    float totalLength = 0;
    float length1 = 0, length2 = 0, length3 = 0;
    /// Where the middle part begins and ends, on the ground.
    Vec3 tangent1{0}, tangent2{0};
    PathType pathType = PathType::RSR;
    /// From the start to the goal, `driveDistance` apart, all at the start's height.
    std::vector<Vec3> pathCoordinates;
    bool segment2Turning = false;
    bool segment1TurningRight = false, segment2TurningRight = false, segment3TurningRight = false;
};

namespace DubinsMath {

// Shared by every computation.
inline float driveDistance = 0.02f;
inline float turningRadius = 1;

Vec3 GetRightCircleCenterPos(Vec3 carPos, float heading);
Vec3 GetLeftCircleCenterPos(Vec3 carPos, float heading);

/// Where a path leaves the start circle and joins the goal circle.
struct Tangents {
    Vec3 start, goal;
    Vec3 middleCircle{0};  // for three turns only
};
Tangents LSLorRSR(Vec3 startCircle, Vec3 goalCircle, bool isBottom);
Tangents RSLorLSR(Vec3 startCircle, Vec3 goalCircle, bool isBottom);
Tangents GetRLRorLRLTangents(Vec3 startCircle, Vec3 goalCircle, bool isLRL);

float GetArcLength(Vec3 circleCenterPos, Vec3 startPos, Vec3 goalPos, bool isLeftCircle);
/// Drives `segments` steps on from the position and heading, and appends each point.
void AddCoordinatesToPath(Vec3& currentPos, float& theta, std::vector<Vec3>& finalPath, int segments, bool isTurning,
                          bool isTurningRight);

}  // namespace DubinsMath

class DubinsPaths {
public:
    /// Every kind of path that applies, shortest first; there may be none. The next call refills the same list.
    const std::vector<OneDubinsPath>& GetAllDubinsPaths(Vec3 startPos, float startHeading, Vec3 goalPos,
                                                        float goalHeading);

private:
    void CalculateDubinsPathsLengths();
    std::vector<Vec3> GetTotalPath(const OneDubinsPath& path) const;

    Vec3 startPos_{0}, goalPos_{0};
    float startHeading_ = 0, goalHeading_ = 0;
    std::vector<OneDubinsPath> pathDataList_;
};

}  // namespace lanehop::Pathfinding
