// A van and a car welded into one bus: six seats of the first colour in front, four of the second behind.
#pragma once

#include "core/vehicle/behavior_bus.h"
#include "engine/scene/pool.h"

namespace lanehop {

class Behavior_MergedBus : public Behavior_Bus {
public:
    static Prefab Template();
    Behavior_MergedBus();

    /// Also empties both areas.
    Behavior_MergedBus& SetColor(int firstColorID, int secondColorID);
    /// A spark that runs across the seam.
    void ShowWeldingAnimation();

    void ShowColor() override;
    bool IsCanGetPassenger(const Behavior_Passenger& passenger) const override;
    Seating GetPassenger(Behavior_Passenger& passenger) override;
    std::vector<int> EmptySlots() const override;

private:
    struct Area {
        int color, firstSeat, seats, taken = 0;
    };
    /// Where one of that colour would sit; -1 for nowhere.
    int AreaFor(int color) const;

    std::array<Area, 2> areas_{};
};

}  // namespace lanehop
