// Number locks: the vehicle stays where it is until the others have made that many moves.
#pragma once

#include "mechanics/locks/lock_manager.h"

namespace lanehop {

class Behavior_LockNumber;

class Manager_BusNumberLock : public LockManager {
public:
    std::string_view Key() const override { return Data_Level::LOCK_BUS; }
    void Load() override;
    bool IsLocked(const Behavior_Bus& bus) const override { return turnsLeft_.contains(&bus); }

    /// The vehicles that are still locked, with their moves left.
    const OrderedMap<Behavior_Bus*, int>& DictBusLocked() const { return turnsLeft_; }

    /// Replaces any lock that it has.
    void GenerateBusLock(Behavior_Bus& bus, int lockTurn);
    /// Takes its lock off at once, if it has one.
    void RemoveBusLock(Behavior_Bus& bus);
    /// Has every lock show its count.
    void ReloadNumLock();

private:
    void CallbackMove(Behavior_Bus& moving) override;
    void Rattle(Behavior_Bus& locked) override;
    Routine CoAnimOpen(Behavior_Bus& bus);

    OrderedMap<Behavior_Bus*, int> turnsLeft_;
    OrderedMap<Behavior_Bus*, Behavior_LockNumber*> locks_;
};

}  // namespace lanehop
