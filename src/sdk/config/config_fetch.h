// Asks the A/B service for this player's configuration, once per run.
#pragma once

#include "sdk/sequences/steps.h"

namespace lanehop {

/// The last step of the SDK's start. It ends when the fetch has, with an answer or without.
Steps VConfigInit();

}  // namespace lanehop
