// The little shakes and hops of a vehicle's model. Each first brings the one before it to its end.
#pragma once

#include "engine/scene/node.h"

namespace lanehop {

class Effect_Bus : public Component {
public:
    explicit Effect_Bus(Node& model) : model_(model) {}

    /// Rocks away from a point in the world.
    void DoBeHit(Vec3 point);
    void DoGetPassenger();
    /// Crouches before a bump.
    void DoStartMoving();
    /// Shudders, with a sound: no lot is free.
    void DoBeingBlockedDueFull();
    /// Squashes and hops after the delay; `callback` runs at the top of the hop.
    void DoShowColor(Action callback, float delay);
    /// Squashes and springs back, then runs `callback`.
    void DoBeingMerge(Action callback = {});
    void DoStartShuffle();

    /// Brings the running shake to its end.
    void Settle();

private:
    void Shake(Vec3 rotation, Vec3 position, int vibrato);

    Node& model_;
};

}  // namespace lanehop
