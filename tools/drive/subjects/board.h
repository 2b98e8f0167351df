// Playing a level by taps alone.
#pragma once

#include "drive/driver.h"

namespace lanehop {
class Behavior_Bus;
}

namespace lanehop::drive {

/// Whether a level is on screen and would take a tap on a vehicle now.
bool BoardTakesTaps();
/// A view pixel at which a finger meets that vehicle.
Vec2 PixelOf(const Behavior_Bus& bus);
/// Posts the solver's next tap, if it is time for one. Call it once a frame.
void PlayAStep();

}  // namespace lanehop::drive
