// What must hold however the game is played. The monkey asks after every input, and fails the script when it breaks.
#pragma once

#include "drive/driver.h"

namespace lanehop::drive {

/// Fails if gold, a booster or a life has dropped below zero, if on an open level the free seats of a colour no
/// longer match its passengers yet to board, or if something was granted that no "Buy" paid for.
void CheckSoundness();

/// After this long without input, something on screen must answer a tap.
inline constexpr double kQuietSeconds = 15;
/// Runs kQuietSeconds without input, then fails unless a control, a vehicle or the back key answers. An animation that
/// holds the input is given a few seconds more to end.
void CheckAnswersAfterQuiet(Driver& driver);

}  // namespace lanehop::drive
