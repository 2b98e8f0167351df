// The side mission of the levels on its sheet: a while into the first attempt it asks for some vehicles or passengers
// against the clock, and pays a reward. Failing it costs nothing.
#pragma once

#include <memory>

#include "core/game/manager.h"
#include "engine/scene/component.h"
#include "mechanics/missions/mission_targets.h"
#include "toolkit/reward/reward.h"

namespace lanehop {

class Behavior_Passenger;

class Manager_SurpriseMission : public Component, public IManager {
public:
    static constexpr char Key[] = "surprise_mission";

    /// Once, when the board has been built.
    void LoadData();

private:
    MissionTargets ChooseTargets() const;
    Routine Run();
    void CallBackGetVehicle(Behavior_Bus& bus);
    void CallBackGetPassenger(Behavior_Passenger& passenger);
    void Count(MissionTarget moved);
    void End(bool completed);

    SupriseMissionSheet sheet_;
    MissionTargets require_;
    std::shared_ptr<IReward> reward_;
    RoutineHandle coTimer_;
    bool showing_ = false;  // only then does anything count
};

}  // namespace lanehop
