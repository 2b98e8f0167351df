// The faces that a player can choose from.
#pragma once

#include "engine/ui/image.h"

namespace lanehop::Avatars {

inline constexpr int kCount = 12;

/// An index that the server sent and this version lacks gives the first.
inline Sprite Of(int index) {
    return Sprite("avatars/UI_Avatar_" + std::to_string(index >= 0 && index < kCount ? index : 0));
}

/// Adds a frame of that size, and returns the picture inside it.
inline ui::Image& Framed(Node& parent, float size, int index = 0) {
    return ui::AddImage(ui::AddImage(parent, "avatars/frame").Size(size), Of(index)).Size(size * 0.84f);
}

}  // namespace lanehop::Avatars
