// How a vehicle's model is scaled with its roof on and with it off.
#pragma once

#include <optional>

#include "core/board/colors.h"
#include "core/board/dimensions.h"

namespace lanehop {

struct VehicleShape {
    Vec3 closed, open;
};

constexpr VehicleShape OrdinaryShape(int seats) {
    return {seats == kVanSeats ? Vec3(1.1f, 1.3f, 1) : Vec3(1.05f, 1.6f, 1), {1.2f, 1.6f, 1.2f}};
}

/// Nothing for a special colour that has no shape: such a model keeps its scale.
constexpr std::optional<VehicleShape> ShapeOf(int color, int seats) {
    if (color >= 0) return OrdinaryShape(seats);
    if (color == kVipColor) return VehicleShape{Vec3(1.1f), {1.35f, 1.23f, 1.125f}};
    if (color == kAmbulanceColor) return VehicleShape{Vec3(1.06f), {1.2f, 1.3f, 1.2f}};
    if (color == kFireTruckColor) return VehicleShape{Vec3(0.95f), Vec3(1)};
    return std::nullopt;
}

}  // namespace lanehop
