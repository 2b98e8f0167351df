// Art that every live event's screens share.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace lanehop {

/// One of the twelve avatars; a number outside them shows the nearest.
inline Sprite AvatarOf(int avatar) { return Sprite("avatars/UI_Avatar_" + std::to_string(std::clamp(avatar, 0, 11))); }

/// A race's medal of a place, from the event's art folder: 1 to 3, and 4 for every later place, which also shows its
/// number.
inline Sprite RaceMedal(std::string_view folder, int place) {
    return Sprite(std::string(folder) + "/medal" + std::to_string(std::clamp(place, 1, 4)));
}
inline bool RaceMedalShowsNumber(int place) { return place > 3; }

}  // namespace lanehop
