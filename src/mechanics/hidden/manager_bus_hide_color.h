// Vehicles that keep their colour secret until nothing stands in their way.
#pragma once

#include "mechanics/obstacle/obstacle.h"

namespace lanehop {

class Manager_BusHideColor : public ObstacleManager {
public:
    std::string_view Key() const override { return Data_Level::HIDE_COLOR_BUS; }
    void Load() override;

    /// Those that started hidden, whether or not they still are.
    const std::vector<Behavior_Bus*>& HiddenBuses() const { return hiddenBuses_; }

private:
    std::vector<Behavior_Bus*> hiddenBuses_;
};

}  // namespace lanehop
