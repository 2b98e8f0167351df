// A scene of the driver's own that shows the kit, the popup stack, the toast and flying rewards with no game behind.
#pragma once

#include "engine/scene/node.h"

namespace lanehop::drive {

inline constexpr const char* kGalleryScene = "Gallery";

void BuildGallery(Node& root);

}  // namespace lanehop::drive
