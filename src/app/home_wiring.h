// Connects the home screen and the lives popups to the layers below them.
#pragma once

namespace lanehop {

void WireHome();

}  // namespace lanehop
