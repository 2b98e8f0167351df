// Connects the competitive live events to the server, the home screen's bubbles and the play popup's banners.
#pragma once

namespace lanehop {

void WireEvents();

}  // namespace lanehop
