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

/// The node of the nearest collider under a view pixel, through the topmost camera that sees one; or null.
Node* PickNode(Vec2 pixel);
/// Tells the live receivers on that node.
void PressBoard(Vec2 pixel);

}  // namespace lanehop
