// Ambulances and fire trucks. Once their passengers show, one of them has to leave full before a countdown runs out.
// A group of six makes an ambulance, any other a fire truck with a seat for each.
#pragma once

#include "mechanics/missions/special_vehicle_mechanic.h"

namespace lanehop {

class Manager_BusTimeMission : public SpecialVehicleMechanic {
public:
    /// From the moment their passengers show.
    static constexpr int kSeconds = 30;

    std::string_view Key() const override { return Data_Level::TIME_MISSION_BUS; }
    void PrepareOnAwake() override { InstallGroups(); }
    void Load() override;

private:
    int ColorOf(const Group& group) const override;
    int SeatsOf(const Data_Bus&, const Group& group) const override { return static_cast<int>(group.size()); }
    void OnPassengerAppears(int color) override;

    /// There is one countdown, however many groups there are.
    void ActiveTimer(int color);
    Routine CountDown();
    void CallBackGetCar(Behavior_Bus& car);
    void OnCallbackWinLose();
    void OnRevive();

    RoutineHandle coTimer_;
    int timer_ = 0;  // the seconds on the banner
    bool isActive_ = false;
    bool levelEnded_ = false;  // the clock stands until a revive
};

}  // namespace lanehop
