// Lets a test leave a picture of what is on screen, to be judged by eye.
#pragma once

#include <string_view>

#include "engine/render/picture.h"

namespace lanehop {

/// Draws the present scene to build/shots/NAME.png, and gives the picture back.
Picture SaveShot(std::string_view name);

}  // namespace lanehop
