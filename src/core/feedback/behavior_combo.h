// A pop-up over the board that plays once and puts itself back into its pool.
#pragma once

#include "core/board/blocking.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_emitter.h"

namespace lanehop {

/// Uses the Animator and the ParticleEmitter below its node, where it has them.
class Behavior_Combo : public Behavior_Base {
public:
    /// Springs up from that point of the world, rests, and shrinks away.
    Behavior_Combo& Tween(Vec3 position);

private:
    void OnEnabled() override;
};

}  // namespace lanehop
