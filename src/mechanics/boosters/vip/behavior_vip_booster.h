// Has a helicopter lift the vehicle that the player picks into the VIP lot; for a Super VIP, two of each.
#pragma once

#include "engine/anim/animator.h"
#include "mechanics/boosters/behavior_booster.h"
#include "mechanics/boosters/vehicle_picker.h"

namespace lanehop {

class Behavior_ParkingLot;

class Behavior_VIPBooster : public Behavior_Booster {
public:
    explicit Behavior_VIPBooster(Handle<IBoosterScreen> screen);

    static bool IsSuperVIP();
    /// From the lift until the vehicle has left the lot.
    static bool IsVipParkingLotHasBus();

    std::string BoosterName() const override;
    std::string BoosterDescription() const override;
    Sprite BoosterSprite() const override;
    void UseBooster() override { AnswerTap(); }
    /// The VIP lot appears with it.
    void UnlockBoosterAnimation() override;
    void UpgradeToSuperVIPAnimation() { Button().IconImage().SetSprite(BoosterSprite()); }

private:
    void OnStarted() override;
    std::string Refusal() override;
    void Step1_Start();
    void Step2_Start();
    void EndAdditionalSteps() override;
    void ApplyBoosterEffect() override { StartRoutine(BoosterEffect()); }
    Routine BoosterEffect();
    void SendHelicopter(Behavior_Bus& bus, bool first);
    static Animator& CarpetOf(Behavior_ParkingLot& lot);
    static void DisableRedCarpet(Behavior_ParkingLot& lot);

    VehiclePicker* picker_ = nullptr;
    RuntimeClickTutorialStep *firstPick_ = nullptr, *secondPick_ = nullptr;
};

}  // namespace lanehop
