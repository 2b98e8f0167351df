// Art that every live event's screens share.
#pragma once

#include <algorithm>
#include <string>

#include "engine/render/sprite.h"

namespace lanehop {

/// One of the twelve avatars; a number outside them shows the nearest.
inline Sprite AvatarOf(int avatar) { return Sprite("avatars/UI_Avatar_" + std::to_string(std::clamp(avatar, 0, 11))); }

}  // namespace lanehop
