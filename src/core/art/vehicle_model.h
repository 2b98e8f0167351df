// What a vehicle looks like. In its frame +x is ahead and -z is up; the origin is on the ground under its middle.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace lanehop {

/// The parts that the rules touch.
struct VehicleModel {
    /// Holds all that is seen, and is shaken by the effects. The rules scale it as vehicle_shape.h says, so its meshes
    /// are divided by the closed scale beforehand.
    Node* ModelCar = nullptr;
    /// Given the material of the vehicle's colour.
    std::vector<MeshRenderer*> Painted;
    /// Shown only on the board, and only in a lot.
    std::vector<Node*> CarTops, Interior;
    /// In boarding order, one for each seat. In the open shape each is turned by Seat::FacingAhead and has no scale.
    std::vector<Node*> listSeat;
    /// One of the two is active. A mechanic that shows something else in its place hides the children of `Question`.
    Node *Arrow = nullptr, *Question = nullptr;
};

/// The car, van or bus, as a child of `vehicle`.
VehicleModel BuildVehicleModel(Node& vehicle, int seats);

}  // namespace lanehop
