/*
 * Hooks a lock into the move cycle: a condition refuses the locked vehicle and rattles its lock,
 * and a hit on it rattles the lock instead of playing the usual effect.
 */
#include "mechanics/locks/lock_manager.h"

#include "core/vehicle/behavior_bus.h"

namespace lanehop {

void LockManager::Guard() {
    Manager_BusMove& moves = Obstacle::Moves();
    moves.ConditionMove.Add(Bind(&LockManager::MayMove), Bind(&LockManager::Rattle));
    moves.CallbackMove.AddUnique(Bind(&LockManager::CallbackMove));
    moves.CallbackHit.AddUnique(Bind(&LockManager::CallbackHit));
}

void LockManager::ShowArrow(Behavior_Bus& bus) { bus.Model.Arrow->SetActive(!bus.isHideColor()); }

void LockManager::CallbackHit(Behavior_Bus& struck, Vec3 point) {
    IsLocked(struck) ? Rattle(struck) : struck.Effect->DoBeHit(point);
}

}  // namespace lanehop
