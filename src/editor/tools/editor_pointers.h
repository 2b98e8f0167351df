// The editor's pointer pictures, one for each of its modes, with the point of each that aims.
#pragma once

#include "engine/render/sprite.h"

namespace lanehop::EditorPointers {

enum class Pointer { Remove, GeneratingBus, DeletingBus, Disable, Eyedropper, Paste };

Sprite Picture(Pointer pointer);
/// Pixels from the picture's top left: the eyedropper aims with its tip at the middle of its left edge, the others with
/// their centre, where a new vehicle appears.
glm::ivec2 HotSpot(Pointer pointer);

/// Shows it as the mouse pointer.
void Show(Pointer pointer);
/// The desktop's own arrow again.
void ShowDefault();

}  // namespace lanehop::EditorPointers
