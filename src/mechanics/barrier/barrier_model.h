// What a gate looks like: a pillar with a signal light, and a striped arm that swings up.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace lanehop {

struct BarrierModel {
    void PutPillarOnLeft(bool left) const;
    /// Lowers or raises the arm, and turns the light and the stop line red or green.
    void Swing(bool closed) const;

    MeshRenderer* body = nullptr;
    Node* arm = nullptr;
};

BarrierModel BuildBarrierModel(Node& gate);

}  // namespace lanehop
