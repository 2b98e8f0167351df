// The mechanic of conveyor belts: one belt for each of the level's lines.
#pragma once

#include <vector>

#include "core/game/manager.h"
#include "core/level/data_level.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"

namespace lanehop {

class Manager_ConveyorBelt : public Component, public IManagerMeta {
public:
    std::string_view Key() const override { return Data_Level::CONVEYOR; }
    void PrepareOnAwake() override;
    void Load() override {}

    const std::vector<Behavior_ConveyorBelt*>& ConveyorBelts() const { return conveyorBelts_; }

private:
    std::vector<Behavior_ConveyorBelt*> conveyorBelts_;
};

}  // namespace lanehop
