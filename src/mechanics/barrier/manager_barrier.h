// Gates that all change over after every move, so that a vehicle behind one can leave only on every other move.
#pragma once

#include <optional>

#include "core/board/blocking.h"
#include "mechanics/barrier/barrier_model.h"
#include "mechanics/obstacle/obstacle.h"

namespace lanehop {

class Behavior_Barrier : public Behavior_Base, public ICanBlocking {
public:
    /// It starts closed, whatever the record says.
    Behavior_Barrier& Init(const Data_Barrier& newData);
    /// True closes it. Without a value it changes over, but never shuts on the last waiting vehicle.
    Behavior_Barrier& Toggle(std::optional<bool> newState = {});

    /// `isLock` is true while it is closed.
    Data_Barrier Data;

private:
    void OnCreated() override;

    BoxCollider* box_ = nullptr;
    BarrierModel model_;
};

class Manager_Barrier : public ObstacleManager {
public:
    std::string_view Key() const override { return Data_Level::BARRIER; }
    void PrepareOnAwake() override;
    void Load() override;
    Routine AfterLoadLevel() override;

    const std::vector<Behavior_Barrier*>& Barriers() const { return barriers_; }

private:
    void CallbackMove();
    void ToggleAll(std::optional<bool> newState);

    std::vector<Behavior_Barrier*> barriers_;
};

}  // namespace lanehop
