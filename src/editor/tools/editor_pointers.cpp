/*
 * Pairs each pointer mode with its picture and aiming point, and hands both to the window's
 * cursor.
 */
#include "editor/tools/editor_pointers.h"

#include "engine/window/cursor.h"

namespace lanehop::EditorPointers {

Sprite Picture(Pointer pointer) {
    switch (pointer) {
        case Pointer::Remove: return Sprite("editor/pointers/remove");
        case Pointer::GeneratingBus: return Sprite("editor/pointers/generate_vehicle");
        case Pointer::DeletingBus: return Sprite("editor/pointers/delete_vehicle");
        case Pointer::Disable: return Sprite("editor/pointers/disabled");
        case Pointer::Eyedropper: return Sprite("editor/pointers/eyedropper");
        case Pointer::Paste: return Sprite("editor/pointers/paste_vehicle");
    }
    // Reached only by a value outside the enum, since every mode returns above.
    return {};
}

glm::ivec2 HotSpot(Pointer pointer) {
    const glm::ivec2 centre = Cursor::Centre(Picture(pointer));
    // For a centre of (16, 16) the eyedropper aims at (0, 16), and the others at (16, 16).
    return pointer == Pointer::Eyedropper ? glm::ivec2(0, centre.y) : centre;
}

void Show(Pointer pointer) { Cursor::Set(Picture(pointer), HotSpot(pointer)); }
void ShowDefault() { Cursor::SetDefault(); }

}  // namespace lanehop::EditorPointers
