// A belt that carries a loop of vehicles sideways past the board. They face its +x, ride along its +y, and come round
// again until they are taken. The belt itself blocks whatever faces it, for the whole level.
#pragma once

#include <memory>
#include <vector>

#include "core/board/blocking.h"
#include "core/board/manager_level.h"
#include "mechanics/conveyor/conveyor_model.h"

namespace lanehop {

namespace Conveyor {

/// However many vehicles the loop holds, at most this many ride the belt at once, evenly spaced.
inline constexpr int kMostPlaces = 14;
/// Units a second: a vehicle taken speeds the belt up.
inline constexpr float kSpeedBase = 1, kSpeedGain = 0.05f, kTopSpeed = 2;
/// For the last of its ride a vehicle is under the hood: it cannot be moved, and a booster that picked it asks again.
inline constexpr float kOutOfSightSeconds = 0.2f;

}  // namespace Conveyor

class Behavior_ConveyorBelt : public Behavior_Base, public ICanBlocking {
public:
    /// Places the belt, fills it and sets it running.
    Behavior_ConveyorBelt& Init(const Data_ConveyorBelt& data);
    /// Empties the belt and its loop.
    Behavior_ConveyorBelt& ForceDespawnAllBus();
    Behavior_ConveyorBelt& SetAllBusInteractable(bool state);

    /// Until the next move or bump.
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    /// Units a second, up to the belt's top speed.
    void UpdateSpeed(float newSpeed);
    float Speed() const { return speed_; }

    /// An entry for each vehicle still in the loop; null while it is out of sight.
    std::vector<Behavior_Bus*> Buses() const { return dictBus_->Values(); }
    /// The records of every vehicle still in the loop, in sight or not.
    std::vector<Data_Bus> Loop() const;

    Data_ConveyorBelt Data;

private:
    struct Ride {
        Behavior_Bus* bus;
        float y;
    };

    void OnCreated() override;
    void OnUpdate() override;

    /// Null for an index past the loop's end, or one whose vehicle has been taken.
    Behavior_Bus* Spawn(int indexInList);
    void SetPositionAndMove(Behavior_Bus& bus, float y);
    void Carry(float distance);
    void Feed(float distance);
    bool IsRiding(const Behavior_Bus& bus) const;
    /// Takes the vehicle out of the loop for good, if it is on this belt.
    void LetGo(Behavior_Bus& bus);
    void ShowAmount();

    void CallBackClick(Behavior_Bus& bus);
    void CallBackMove(Behavior_Bus& bus);
    void CallBackHit(Behavior_Bus& bus);

    ConveyorModel model_;
    /// The whole loop; those no longer in `dictBus_` leave a gap.
    std::vector<Data_Bus> listData_;
    std::shared_ptr<BusMap> dictBus_ = std::make_shared<BusMap>();
    std::vector<Ride> rides_;
    float space_ = 0;       // between two vehicles
    float sinceEntry_ = 0;  // how far the belt has run since `indexToSpawn_` entered
    int indexToSpawn_ = 0;
    float speed_ = 0;
    bool stopped_ = false;
};

}  // namespace lanehop
