// Takes the taps on a vehicle. It sits beside the tap collider, on a child of the vehicle.
#pragma once

#include "engine/input/picking.h"
#include "engine/scene/component.h"

namespace lanehop {

class Behavior_Bus;

class Click_Bus : public Component, public IPressReceiver {
public:
    explicit Click_Bus(Behavior_Bus& bus) : bus(bus) {}

    /// Runs OnMouseDownAction a frame later.
    void OnPress() override;
    /// Asks the move manager to move the vehicle, unless a booster has switched it off.
    void OnMouseDownDefaultAction();

    Behavior_Bus& bus;
    Action OnMouseDownAction;
};

}  // namespace lanehop
