// What a garage looks like. In its frame the exit faces +x and -z is up.
#pragma once

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"

namespace lanehop {

/// The parts that the rules touch.
struct GarageModel {
    static constexpr char kOpenClip[] = "Open";
    static constexpr char kCloseClip[] = "Close";

    /// Given the material of the next vehicle's colour, or `emptyMaterial`.
    MeshRenderer* renderer = nullptr;
    Material emptyMaterial;
    /// Has the two clips. A vehicle comes out half a second after the door begins to open.
    Animator* door = nullptr;
    /// Turned about z to stay upright on the screen.
    Node* counter = nullptr;
    ui::Text* amount = nullptr;
};

GarageModel BuildGarageModel(Node& garage);

}  // namespace lanehop
