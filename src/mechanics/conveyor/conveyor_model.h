// What a conveyor belt looks like. In its frame the running surface is at z 0, and -z is up.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace lanehop {

namespace Conveyor {

/// Vehicles come out of one hood at `kEnd` and go into the other at `kStart`, along the belt's y.
inline constexpr float kStart = 3.85f, kEnd = -3.85f;
inline constexpr float kHoodLength = 0.6f;
/// Across, along, and from the ground up to the running surface.
inline constexpr Vec3 kSize{1.4f, kStart - kEnd + kHoodLength, 0.55f};

}  // namespace Conveyor

struct ConveyorModel {
    /// Runs the surface on by that far.
    void Scroll(float distance) const;

    Node* treads = nullptr;
    Node* counter = nullptr;
    ui::Text* amount = nullptr;
};

ConveyorModel BuildConveyorModel(Node& belt);

}  // namespace lanehop
