// Connects the packs the server defines to the store, the home screen, the popup flows and the level popups.
#pragma once

namespace lanehop {

void WirePacks();

}  // namespace lanehop
