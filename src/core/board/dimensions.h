// The measures of the board, in scene units, shared by the rules, the models and the level tools.
//
// The board's frame is turned +90 degrees about x: its (x, y, z) is the world's (x, -z, y), so -z is up. Everything
// on the board faces its own +x; rotation 0 faces right and 90 faces the lots.
#pragma once

#include <array>

#include "engine/base/math.h"

namespace lanehop {

// A vehicle's seat count is also its size.
inline constexpr int kCarSeats = 4;
inline constexpr int kVanSeats = 6;
inline constexpr int kBusSeats = 10;
inline constexpr std::array kSeatCounts{kCarSeats, kVanSeats, kBusSeats};

namespace Board {

inline constexpr Vec3 kFrameEuler{90, 0, 0};

/// Level files count in thousandths of a unit.
inline constexpr float kFileUnitsPerUnit = 1000;
constexpr Vec3 PositionFromFile(int x, int y) { return {x / kFileUnitsPerUnit, y / kFileUnitsPerUnit, 0}; }

// ---- Vehicles and garages. Sizes are (length, width, height), standing on the ground. ----

inline constexpr float kVehicleWidth = 0.48f;
constexpr Vec3 VehicleSize(int seats) {
    if (seats <= kCarSeats) return {0.8f, kVehicleWidth, 0.37f};
    if (seats <= kVanSeats) return {1.0f, kVehicleWidth, 0.48f};
    return {1.2f, kVehicleWidth, 0.6f};
}

inline constexpr Vec3 kGarageSize{1.0f, 0.7f, 0.7f};
/// Half the length and height of the box, as wide as itself, that a garage sweeps to see whether its exit is free.
inline constexpr float kGarageProbeHalfSide = 0.1f;

/// Both are measured from the garage's centre.
struct GarageExit {
    float lookAhead;  // how far the probe is swept
    float slide;      // where the released vehicle comes to stand
};
constexpr GarageExit GarageExitFor(int seats) {
    if (seats <= kCarSeats) return {1.6f, 1.2f};
    if (seats <= kVanSeats) return {1.9f, 1.4f};
    return {2.2f, 1.6f};
}

// ---- The field and the road around it ----

/// The camera frames only what stands in here.
inline constexpr Rect kField{{-5, -7.5f}, {5, 2.5f}};

/// The middle lines of the roads. The side and bottom roads move out to make room for a level.
inline constexpr float kSideRoadX = 3.4f;
inline constexpr float kTopRoadY = 3;
inline constexpr float kBottomRoadY = -5;

// ---- The row of lots: Super VIP, VIP, the open lots, the locked ones ----

inline constexpr int kOpenLots = 4;
inline constexpr int kLockedLots = 3;
inline constexpr float kLotPitch = 0.71f;
inline constexpr float kLotY = kTopRoadY + 0.9f;
/// The row stands one pitch to the left, except while the Super VIP lot is shown.
inline constexpr float kLotRowX = -kLotPitch;
/// Within the row.
inline constexpr float kVipLotX = -2.07f;
/// The heading of a parked vehicle, and so the slant of the bays.
inline constexpr float kParkedDegrees = 109.5f;

// ---- The station ----

/// The origin of the passengers' waypoints.
inline constexpr Vec3 kQueueOrigin{1.97f, kLotY + 3.45f, 0};
inline constexpr float kPassengerWidth = 0.3f;

// ---- Cameras ----

inline constexpr float kCameraTiltDegrees = 24;  // off vertical

}  // namespace Board

namespace PakstowConstants {

/// How far down the board's y an object is moved to be drawn by the highlight camera, above the dimmed screen.
inline constexpr float TUTORIAL_DISTANCE = 32.5f;

}  // namespace PakstowConstants

}  // namespace lanehop
