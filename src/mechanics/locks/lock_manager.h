// What every kind of lock does: its vehicle refuses to move, and rattles the lock when tapped or bumped into.
#pragma once

#include "mechanics/obstacle/obstacle.h"

namespace lanehop {

class LockManager : public ObstacleManager {
public:
    virtual bool IsLocked(const Behavior_Bus& bus) const = 0;

protected:
    /// Joins the move cycle.
    void Guard();
    /// Gives a vehicle its arrow back. One whose colour is hidden gets it with its colour.
    static void ShowArrow(Behavior_Bus& bus);

private:
    virtual void CallbackMove(Behavior_Bus& moving) = 0;
    virtual void Rattle(Behavior_Bus& locked) = 0;

    bool MayMove(const Behavior_Bus& bus) const { return !IsLocked(bus); }
    void CallbackHit(Behavior_Bus& struck, Vec3 point);
};

}  // namespace lanehop
