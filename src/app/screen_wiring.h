// Connects the popups and their flows to the layers that ask for them.
#pragma once

namespace lanehop {

void WireScreens();

}  // namespace lanehop
