// Connects what sells inside a level, the companion, the revival packs and the booster packs, to the game.
#pragma once

namespace lanehop {

void WireLevelPacks();

}  // namespace lanehop
