// Opens a locked lot without gold: free the first time, and afterwards from a stock that rewards fill. It has no
// button.
#pragma once

namespace lanehop::Behavior_SlotBooster {

inline constexpr char BoosterID[] = "SlotBooster";

int FreeBoosterAmount();
/// Whether the free first use is still to be had.
bool FreeBooster();
/// Spends a use on the first locked lot. With none left it spends nothing.
void UseBooster();

}  // namespace lanehop::Behavior_SlotBooster
