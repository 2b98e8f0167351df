// Presses on the board: from a pixel, through the cameras, to the components beside a collider.
#pragma once

#include "engine/base/math.h"

namespace lanehop {

class Node;

/// For a component on a node with a collider. Every receiver there gets the press, in the order they were added, even
/// if the interface lies above: ask Input::IsPointerOverUi().
class IPressReceiver {
public:
    virtual void OnPress() = 0;

protected:
    ~IPressReceiver() = default;
};

/// For a component on a node with a collider that follows the pointer, as a thing being dragged does. Like presses,
/// these reach every live receiver on the collider, over the interface or not.
/// - OnDrag: every frame, from the one of the press on, while a press that began on this collider is held.
/// - OnRelease: when that press ends, wherever the pointer is by then (also when it is cancelled).
/// - OnPointerEnter, OnPointerExit: when this collider comes to be, or stops being, the nearest under the mouse or a
///   held finger. A node that is switched off or destroyed is left without an exit.
/// While none lives, the board is not picked every frame.
class IPointerReceiver {
public:
    virtual void OnDrag() {}
    virtual void OnRelease() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    /// How many live in the process.
    static int Count();

protected:
    IPointerReceiver();
    IPointerReceiver(const IPointerReceiver&);
    IPointerReceiver& operator=(const IPointerReceiver&) = default;
    ~IPointerReceiver();
};

/// The node of the nearest collider under a view pixel, through the topmost camera that sees one; or null.
Node* PickNode(Vec2 pixel);
/// Tells the live receivers on that node, and gives the node, or null.
Node* PressBoard(Vec2 pixel);

namespace BoardPointer {

/// Called by the input: a press that PressBoard took to `node` (null for none), its end, and the frame's last word.
void Pressed(int finger, Node* node);
void Ended(int finger);
/// Follows the pointer, then drags the held presses: `pointer` is where it is, or nothing when no mouse hovers and no
/// finger is down.
void EndOfEvents(const Vec2* pointer);

}  // namespace BoardPointer

}  // namespace lanehop
