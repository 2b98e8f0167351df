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
    /// Whether that would send it off now.
    bool WouldDefaultActionMove() const;

    Behavior_Bus& bus;
    Action OnMouseDownAction;
    /// Whether a tap now would send the vehicle off, by the checks of OnMouseDownAction, with none of their effects.
    Callback<bool()> WouldSendOff;
};

}  // namespace lanehop
