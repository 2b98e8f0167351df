// The town behind the home display: all that stands still, and the camera that looks at it.
//
// The street's frame has x along the road, z away from the camera and y up. A unit is a hundred canvas units.
#pragma once

#include "core/art/vehicle_model.h"

namespace lanehop::Street {

/// The middles of the lane by the bus stop, and of the one nearer the camera.
inline constexpr float kStopLaneZ = -3.95f, kPassingLaneZ = -6.05f;
inline constexpr float kBenchHeight = 0.42f;

/// Returns the node that has the street's frame.
Node& Build(Node& sceneRoot);

/// A new child of `parent` in which a model made for the board stands upright, facing +x.
Node& AddBoardFrame(Node& parent, float scale);

enum class Roof { WithArrow, Off };
VehicleModel AddVehicle(Node& parent, int seats, Color paint, Roof roof);

}  // namespace lanehop::Street
