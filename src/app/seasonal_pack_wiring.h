// Connects the packs of the seasons (women's day, lunar new year, new year) to the server, the store, the home screen
// and the lists of banners. After WirePacks, whose lists they join.
#pragma once

namespace lanehop {

void WireSeasonalPacks();

}  // namespace lanehop
