// Welds a car and a van that the player picks into one bus of two colours, and sets it down in a free lot.
#pragma once

#include "mechanics/boosters/behavior_booster.h"
#include "mechanics/boosters/vehicle_picker.h"

namespace lanehop {

class Behavior_MergedBus;
class Behavior_ParkingLot;

class Behavior_MergeBooster : public Behavior_Booster {
public:
    explicit Behavior_MergeBooster(Handle<IBoosterScreen> screen);

    /// Whether a vehicle with that many seats can be picked.
    static bool HasWeight(int weight);
    void UseBooster() override;
    /// Ignored after the first pick.
    void CancelBooster() override;

private:
    void OnStarted() override;
    std::string Refusal() override;
    /// Holds a free lot for the bus from the tap on, so the picks always have somewhere to go.
    void StartAdditionalSteps() override;
    void ReleaseLot();
    void Step1_Start();
    void Step2_Start();
    void Step3_Start();
    void EndAdditionalSteps() override;
    bool CanEndSteps() const override { return !stage_; }
    void ApplyBoosterEffect() override { StartRoutine(Park(*mergedBus_)); }

    Routine Weld(Behavior_Bus& car, Behavior_Bus& van, Behavior_ParkingLot& lot);
    static Routine Collide(Node& car, Node& van);
    Routine Park(Behavior_MergedBus& bus);

    VehiclePicker* picker_ = nullptr;
    RuntimeClickTutorialStep *firstPick_ = nullptr, *secondPick_ = nullptr;
    std::optional<Spotlight> stage_;  // keeps the highlight camera on during the weld
    Handle<Behavior_MergedBus> mergedBus_;
    Behavior_ParkingLot* lot_ = nullptr;
};

}  // namespace lanehop
