// The templates of the ambulance, the fire truck, VIP vehicles and their passengers.
#pragma once

#include <string_view>

#include "engine/scene/pool.h"

namespace lanehop {

/// The child of a four-seat VIP vehicle that glitters, and leaves its glitter behind wherever the vehicle is moved.
inline constexpr std::string_view kVipTrailName = "FX_InGame_PBus_Element_Vip_xevip_TrailVip";

/// By special colour. Only VIP vehicles come in several sizes.
Prefab BusSpecialPrefab(int color, int seats);
Prefab PassengerSpecialPrefab(int color);

}  // namespace lanehop
