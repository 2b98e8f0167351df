// Flies in, picks a vehicle off the board whatever blocks it, and sets it down in its lot.
#pragma once

#include "engine/scene/pool.h"
#include "engine/tween/tween.h"

namespace lanehop {

class Behavior_Bus;
class MeshRenderer;

/// Its node is in the world's frame, with the nose along +x.
class Behavior_Helicopter : public Component {
public:
    static Prefab Template() { return Prefab::Of<Behavior_Helicopter>("Helicopter"); }

    /// The vehicle has been taken for a lot already. Afterwards the helicopter goes back to its pool.
    Routine FlyTo(Behavior_Bus& bus, Vec3 startPosition, Vec3 endPosition);

    Action callbackWhenGetCar, callbackWhenFinish;

private:
    void OnCreated() override;
    void OnEnabled() override;
    /// Along the shortest curve, at its present height. Headings are degrees clockwise from +z.
    Routine WaitForDubinPathMove(Vec3 goal, float goalHeading);

    MeshRenderer* body_ = nullptr;
};

}  // namespace lanehop
