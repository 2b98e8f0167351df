// Convoys: two or three vehicles coupled together. A tap on one moves them all, or bumps them all.
#pragma once

#include "core/board/blocking.h"
#include "mechanics/obstacle/obstacle.h"

namespace lanehop {

/// One convoy. Its couplings ride on its first vehicle, and go when one of the vehicles reaches the road.
class Behavior_BusConvoy : public Behavior_Base {
public:
    Behavior_BusConvoy& Init(const Data_BusConvoy& record);
    /// Those of its vehicles that still stand on the board, in the record's order.
    std::vector<Behavior_Bus*> AttachedBuses() const;
    /// Needs a free lot for each vehicle. Only a vehicle from outside the convoy holds it up.
    void OnClickBus();
    /// Whether a tap now would send it off.
    bool CanDrive() const;
    /// The same, and each of its vehicles may move, so that all of them go.
    bool WouldAllGo() const;

    Data_BusConvoy Data;

private:
    static Routine MoveBusToBlockAndReturn(Behavior_Bus& bus, RaycastHit hit);
    static Routine Drive(std::vector<Behavior_Bus*> buses);
    void CallbackDespawnConvoy(const Behavior_Bus& bus);

    std::vector<int> busIds_;  // a vehicle that has left may come out of its pool again as another
};

class Manager_BusConvoy : public ObstacleManager {
public:
    std::string_view Key() const override { return Data_Level::BUS_CONVOY; }
    void PrepareOnAwakeAfter() override;
    bool HasBus(const Behavior_Bus& bus) const override { return ConvoyOf(bus); }
    /// Null for a vehicle that is in none.
    const Behavior_BusConvoy* ConvoyOf(const Behavior_Bus& bus) const;

private:
    std::vector<Handle<Behavior_BusConvoy>> convoys_;
};

}  // namespace lanehop
