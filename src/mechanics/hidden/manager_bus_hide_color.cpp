#include "mechanics/hidden/manager_bus_hide_color.h"

#include "core/vehicle/behavior_bus.h"

namespace lanehop {

constexpr float kRevealDelay = 0.5f;

void Manager_BusHideColor::Load() {
    hiddenBuses_ = Obstacle::Listed(Obstacle::Level().levelData.IntList(Key()));
    for (Behavior_Bus* bus : hiddenBuses_) {
        bus->HideColor();
        bus->LoadBlocked.Add(bus->Bind([bus] {
            if (!bus->BlockedBy) bus->ShowColorFromHide(kRevealDelay);
        }));
    }
    // A convoy can take along a vehicle whose way never came free.
    Obstacle::Moves().CallbackArrived.Add(Bind([this](Behavior_Bus& bus) {
        if (std::ranges::count(hiddenBuses_, &bus) > 0) bus.ShowColorFromHide(0);
    }));
}

}  // namespace lanehop
