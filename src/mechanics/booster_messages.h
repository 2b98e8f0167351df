// What boosters tell the obstacles, on the messenger.
#pragma once

namespace lanehop {

class Behavior_Bus;

/// A booster has taken the vehicle: whatever carries it lets go at once. CallbackMove follows.
struct VehicleTakenByBooster {
    Behavior_Bus* bus = nullptr;
};

/// A belt stands still from the start of a helicopter lift until the vehicle is in the air.
struct HelicopterLift {
    bool underWay = false;
};

}  // namespace lanehop
