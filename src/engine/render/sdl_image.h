// Turns what SDL's picture and font libraries produce into Pictures. Only for the renderer's own sources.
#pragma once

#include "engine/render/picture.h"

struct SDL_Surface;

namespace lanehop {

/// Premultiplies the surface's pixels and frees it. Null gives an empty picture.
Picture TakePicture(SDL_Surface* surface);

}  // namespace lanehop
