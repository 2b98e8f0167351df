// What a surprise mission asks for, and how that is chosen from what the level holds. None of this needs a scene.
#pragma once

#include <span>

#include "core/level/records.h"
#include "engine/base/ordered_map.h"
#include "player/sheets/sheets.h"

namespace lanehop {

/// Vehicles of one size, or passengers.
struct MissionTarget {
    static constexpr int kPassengers = 0, kAnyColor = -1;

    int seats = kPassengers;
    int color = kAnyColor;

    bool operator==(const MissionTarget&) const = default;
};

/// How many more of each are wanted, in the banner's order.
using MissionTargets = OrderedMap<MissionTarget, int>;

// Both take the most numerous kinds, fewer than the row asks for if there are no more. Special colours are left out.
MissionTargets ChooseVehicleTargets(const SupriseMissionSheet& row, std::span<const Data_Bus> vehicles);
MissionTargets ChoosePassengerTargets(const SupriseMissionSheet& row, std::span<const Data_Passenger> passengers);

/// Deals `sumRequire` out at random: to each target at least one, and no more than its count.
MissionTargets GenerateRandomRequire(const MissionTargets& target, int sumRequire);

int SumOf(const MissionTargets& targets);

}  // namespace lanehop
