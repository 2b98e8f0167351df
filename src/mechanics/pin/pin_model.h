// What a pin looks like: a golden rod through two eyelets in the ground, with a ring at the end it is pulled by.
#pragma once

#include "engine/scene/node.h"

namespace lanehop {

struct PinModel {
    /// Puts the pin back in its eyelets, that long from its point to the end of its ring.
    void Lay(float length) const;

    /// The part that moves, and the part that stays.
    Node *pin = nullptr, *fixed = nullptr;
};

PinModel BuildPinModel(Node& parent);

}  // namespace lanehop
