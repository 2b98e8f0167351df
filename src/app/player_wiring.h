// Connects the player's records to the features above them and to the SDK below.
#pragma once

namespace lanehop {

/// Call once at launch, before the SDK starts and before the player record is made: loading it can lose a level.
void WirePlayer();

}  // namespace lanehop
