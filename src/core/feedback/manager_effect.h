// Plays the board's particle effects by kind.
#pragma once

#include <unordered_map>

#include "core/feedback/board_effects.h"
#include "core/game/manager.h"
#include "engine/scene/node.h"

namespace lanehop {

class Manager_Effect : public Component, public IManager {
public:
    /// Without a parent the position is in the world. Empty for a kind that has no template.
    /// A burst goes back to its pool by itself; a trail runs until it is handed to DeSpawn.
    Handle<Node> GetEffectAndPlay(EffectType type, Node* parent = nullptr, Vec3 localPosition = Vec3(0));
    void DeSpawn(Handle<Node> effect);

private:
    /// Kept here, since a burst's own timer would die if whatever carries it went back into a pool.
    std::unordered_map<const Node*, RoutineHandle> burstTimers_;
};

}  // namespace lanehop
