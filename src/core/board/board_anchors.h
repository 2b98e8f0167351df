// The fixed nodes of a level scene. They live as long as the scene, and all but `Road` are in the board's frame.
#pragma once

#include "engine/scene/node.h"

namespace lanehop {

class Behavior_ParkingLot;
class RoadModel;

struct BoardAnchors {
    /// The walls around the field, which are also the middle lines of its roads.
    Node *Left = nullptr, *Right = nullptr, *Top = nullptr, *Bottom = nullptr;
    RoadModel* Road = nullptr;

    /// The parents of vehicles and obstacles, and of garages. A level's coordinates are local to these.
    Node *BusArea = nullptr, *GaraArea = nullptr;
    /// The parent of the passengers, and the origin of their waypoints.
    Node* PassengerStart = nullptr;

    /// Holds the two VIP lots and ParkArea. Its local x is Board::kLotRowX, or 0 to make room for the Super VIP lot.
    Node* LotRow = nullptr;
    /// The parent of the seven numbered lots.
    Node* ParkArea = nullptr;
    /// Neither is in the lot set until the VIP booster uses it.
    Behavior_ParkingLot *VipParkingLot = nullptr, *SuperVipParkingLot = nullptr;
    /// The painted bays of those two. The second is hidden at first.
    Node *SpaceVip = nullptr, *SpaceSuperVip = nullptr;

    /// Its first child is where the counter of waiting passengers comes to stand.
    Node* LightPole = nullptr;
    Node *GreenLight = nullptr, *RedLight = nullptr;
};

}  // namespace lanehop
