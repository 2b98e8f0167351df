// What road works look like: a row of striped fences on a patch of dug earth, and the moves left above them.
#pragma once

#include "engine/anim/animator.h"
#include "mechanics/obstacle/turn_counter.h"

namespace lanehop {

struct BarricadeModel {
    static constexpr char kOpenClip[] = "Anim_Barrier";

    /// Centres that many in a row.
    void ShowSegments(int count) const;

    Node *segments = nullptr, *pattern = nullptr;
    TurnCounter* counter = nullptr;
    Animator* animator = nullptr;
};

BarricadeModel BuildBarricadeModel(Node& barricade);

}  // namespace lanehop
