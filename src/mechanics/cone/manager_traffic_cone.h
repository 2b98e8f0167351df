// Traffic cones, each of which keeps one of the open lots out of use for a number of moves.
#pragma once

#include "mechanics/obstacle/obstacle.h"

namespace lanehop {

class Manager_TrafficCone : public ObstacleManager {
public:
    std::string_view Key() const override { return Data_Level::TRAFFIC_CONE; }
    /// Puts the cones on the lots, from the last one backwards.
    void PrepareOnAwakeAfter() override;

private:
    struct Cone {
        Behavior_ParkingLot* lot;
        Node* node;
        int turns;

        void ShowTurns() const;
    };

    void CallbackMove();

    std::vector<Cone> cones_;
};

}  // namespace lanehop
