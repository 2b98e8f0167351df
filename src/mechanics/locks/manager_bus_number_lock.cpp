/*
 * Keeps a count of moves and a padlock for every locked vehicle, in two maps that always share the
 * same keys. CallbackMove lowers the counts, and the locks answer a moment later: those above zero
 * rattle, those at zero open. A vehicle counts as locked until RemoveBusLock drops both entries at
 * the end of the opening.
 */
#include "mechanics/locks/manager_bus_number_lock.h"

#include "core/vehicle/behavior_bus.h"
#include "mechanics/locks/padlock.h"

namespace lanehop {

using namespace Obstacle;

/// From the start of a move until the locks answer it.
constexpr float kAnswerSeconds = 0.2f;

void Manager_BusNumberLock::Load() {
    turnsLeft_.clear();
    locks_.clear();
    for (const auto& [localId, turns] : Level().levelData.IntMap(Key()))
        if (Behavior_Bus* bus = Level().FindByLocalId(localId)) GenerateBusLock(*bus, turns);
    Guard();
}

void Manager_BusNumberLock::GenerateBusLock(Behavior_Bus& bus, int lockTurn) {
    RemoveBusLock(bus);
    auto& lock = Spawn<Behavior_LockNumber>(Behavior_LockNumber::PrefabFor(bus.Data.weight), bus.GetNode());
    lock.Close(Behavior_LockNumber::kBrass);
    lock.textAmount->Show(lockTurn);
    turnsLeft_[&bus] = lockTurn;
    locks_[&bus] = &lock;
    // Has to follow RemoveBusLock, which shows the arrow again when it takes an old lock off.
    bus.Model.Arrow->SetActive(false);
}

void Manager_BusNumberLock::RemoveBusLock(Behavior_Bus& bus) {
    // The erase is also the test: without a lock nothing else happens.
    if (!turnsLeft_.erase(&bus)) return;
    Pool::Despawn(locks_.at(&bus)->GetNode());
    locks_.erase(&bus);
    ShowArrow(bus);
}

void Manager_BusNumberLock::ReloadNumLock() {
    for (const auto& [bus, turns] : turnsLeft_) locks_.at(bus)->textAmount->Show(turns);
}

void Manager_BusNumberLock::CallbackMove(Behavior_Bus&) {
    for (auto& [bus, turns] : turnsLeft_) {
        // 3 becomes 2, while 0 stays 0 if another move starts during the opening.
        turns = std::max(turns, 1) - 1;
        // The lock hosts its answer, which so ends when the lock is taken off.
        Behavior_LockNumber& lock = *locks_.at(bus);
        if (turns == 0) {
            lock.StartRoutine(CoAnimOpen(*bus));
        } else {
            lock.After(WaitSeconds(kAnswerSeconds), [this, locked = bus] { Rattle(*locked); });
        }
    }
}

void Manager_BusNumberLock::Rattle(Behavior_Bus& locked) {
    ReloadNumLock();
    locks_.at(&locked)->Shake();
}

Routine Manager_BusNumberLock::CoAnimOpen(Behavior_Bus& bus) {
    // Waiting first leaves turnsLeft_ unchanged while CallbackMove is still looping over it.
    co_await WaitSeconds(kAnswerSeconds);
    ReloadNumLock();
    ShowArrow(bus);
    locks_.at(&bus)->Open();
    Sparkle(locks_.at(&bus)->Lock());
    co_await WaitSeconds(Behavior_LockNumber::kOpenSeconds);
    // Comes last, because it despawns the lock that hosts this routine.
    RemoveBusLock(bus);
}

}  // namespace lanehop
