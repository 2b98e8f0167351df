// The first start-up step: the device's advertising id, for the analytics records.
#pragma once

#include "sdk/sequences/steps.h"

namespace lanehop::VesparAdvertisingId {

inline constexpr const char* kPoolKey = "vespar_analytics_advertising_id";

/// Reads the id, keeps it for the analytics records, and waits a frame. Without one the id kept from an earlier run
/// stands.
Steps Init();

}  // namespace lanehop::VesparAdvertisingId
