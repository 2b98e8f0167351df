// What the components beside the game manager are to it: managers, and the managers of the obstacle mechanics.
#pragma once

#include <string_view>

#include "engine/routine/routine.h"

namespace lanehop {

class Behavior_Bus;

/// For a Component on the game manager's node. Others reach it through GameManager::Get.
class IManager {
public:
    /// Once every manager is registered, and before the board is built.
    virtual void Initialized() {}

protected:
    ~IManager() = default;
};

/// A mechanic. It is attached during the build, only in levels that have lines under its key, and gets no
/// Initialized. The steps are listed in the order they run.
class IManagerMeta : public IManager {
public:
    /// The entity key that switches it on.
    virtual std::string_view Key() const = 0;

    /// The passenger queues exist; no vehicle does.
    virtual void PrepareOnAwake() = 0;
    /// Vehicles, garages and lots exist.
    virtual void PrepareOnAwakeAfter() {}
    /// The camera has been fitted.
    virtual void Load() = 0;
    /// Started once every mechanic is loaded; nobody waits for it.
    virtual Routine AfterLoadLevel() { return {}; }

    /// Whether it claims the vehicle, which boosters then leave out of their spotlight.
    virtual bool HasBus(const Behavior_Bus&) const { return false; }

protected:
    ~IManagerMeta() = default;
};

}  // namespace lanehop
