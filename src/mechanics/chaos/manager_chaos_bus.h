// Chaos vehicles cannot wait: after every move, and whenever a lot comes free, those with a free way drive off.
#pragma once

#include "core/vehicle/behavior_bus.h"
#include "mechanics/obstacle/obstacle.h"

namespace lanehop {

class Behavior_ChaosBus : public Behavior_Bus {
public:
    using Behavior_Bus::Behavior_Bus;
};

class Manager_ChaosBus : public ObstacleManager {
public:
    std::string_view Key() const override { return Data_Level::CHAOS_BUS; }
    void PrepareOnAwake() override;
    void Load() override;

    const std::vector<int>& ChaosBusLocalIDs() const { return localIds_; }

private:
    void OnCreated() override;
    Prefab BusPrefab(Data_Bus& record) const;
    /// Makes it wobble and wait for its chance, and ends both.
    void StartTweening(Behavior_Bus& bus);
    void StopTweening(Behavior_Bus& bus);
    void CallbackMove();
    void CallbackLeave(Behavior_Bus& bus);
    Routine Drive();

    std::vector<int> localIds_;
    Callback<Prefab(Data_Bus&)> otherPrefab_;
    OrderedMap<Behavior_Bus*, Tween> waiting_;  // with its wobble
    OrderedMap<Behavior_Bus*, Node*> lights_;
};

}  // namespace lanehop
