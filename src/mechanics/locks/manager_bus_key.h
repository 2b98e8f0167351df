// Keys and locks: when a key vehicle sets off, its key flies to the lock of the same colour and opens it.
#pragma once

#include "mechanics/locks/lock_manager.h"

namespace lanehop {

class Behavior_LockKey;

class Manager_BusKey : public LockManager {
public:
    std::string_view Key() const override { return Data_Level::KEY_BUS; }
    void Load() override;
    bool HasBus(const Behavior_Bus& bus) const override { return IsLocked(bus); }
    bool IsLocked(const Behavior_Bus& bus) const override;

    /// From each key object to its locked vehicle, for the locks that have not opened yet.
    OrderedMap<Node*, Behavior_Bus*> LockedBusByKeys() const;

private:
    struct Pair {
        Behavior_Bus* keyBus;  // null once it has set off
        Behavior_Bus* lockedBus;
        Node* key;
        Behavior_LockKey* lock;
    };

    /// A pair has been placed, and its lock has opened.
    virtual void OnLocked(Behavior_Bus& keyBus, Node& key, Behavior_Bus& lockedBus);
    virtual void OnUnlocked(Behavior_Bus&) {}

    void PlacePair(Behavior_Bus& keyBus, Behavior_Bus& lockedBus);
    void CallbackMove(Behavior_Bus& moving) override;
    void Rattle(Behavior_Bus& locked) override;
    Routine CoAnimOpen(Pair pair);

    std::vector<Pair> pairs_;
};

/// The same, but a locked vehicle keeps its colour secret until it is open. Boosters offer it, and the pick fails.
class Manager_BusHiddenLockKey : public Manager_BusKey {
public:
    std::string_view Key() const override { return Data_Level::BUS_HIDDEN_LOCK_KEY; }
    bool HasBus(const Behavior_Bus&) const override { return false; }

private:
    void OnLocked(Behavior_Bus& keyBus, Node& key, Behavior_Bus& lockedBus) override;
    void OnUnlocked(Behavior_Bus& bus) override;
};

}  // namespace lanehop
