// The mouse pointer's picture. A tool's modes each show their own; the desktop window draws it, and without a window
// it is only remembered.
//
//     Cursor::Set(Sprite("editor/cursor_remove"), Cursor::Centre(Sprite("editor/cursor_remove")));
//     Cursor::SetDefault();
#pragma once

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace lanehop::Cursor {

/// Shows the sprite at its own size, one pixel to a unit, with the point that aims at its `hotSpot`: pixels from its
/// top left corner, clamped to the picture.
void Set(Sprite picture, glm::ivec2 hotSpot);
/// The desktop's own arrow.
void SetDefault();

/// The picture shown; the empty sprite for the default.
Sprite Current();
glm::ivec2 HotSpot();
/// Half the picture's width and height, rounded down.
glm::ivec2 Centre(Sprite picture);

/// Called by the window after each frame: brings the desktop's pointer in line.
void ShowOnDesktop();
/// Before the window closes.
void Release();

}  // namespace lanehop::Cursor
