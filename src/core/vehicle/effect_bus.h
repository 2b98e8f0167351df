// The little shakes and hops of a vehicle's model. Each first brings the one before it to its end.
#pragma once

#include "engine/tween/tween.h"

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

    /// Gives the model the scale to which every effect returns it.
    void SetRestScale(Vec3 scale);

private:
    void Shake(Vec3 rotation, Vec3 position, int vibrato);
    void PunchScale(Vec3 punch, int vibrato);
    Tween Squash();
    Tween SpringBack();
    void Settle();
    void Rest();

    Node& model_;
    Vec3 restScale_{1};
};

}  // namespace lanehop
