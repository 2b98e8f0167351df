// Long pins that lie between the vehicles. A tap pulls one out along its length, unless something is in its way.
#pragma once

#include "core/board/blocking.h"
#include "engine/input/picking.h"
#include "mechanics/obstacle/obstacle.h"
#include "mechanics/pin/pin_model.h"

namespace lanehop {

class Behavior_SafetyPin : public Behavior_Base, public ICanBlocking, public ICanBeBlocked {
public:
    Behavior_SafetyPin& Init(const Data_SafetyPin& newData);
    /// Bumps, or comes out. Nothing while it is already moving.
    void OnClick();
    /// Whether a tap now would pull it out, by the checks of a tap, with none of their effects.
    bool WouldComeOut() const;
    /// Bumping, or on its way out.
    bool IsMoving() const { return motion_.IsRunning(); }
    void LoadBlockedBy() override;

    Data_SafetyPin Data;
    BoxCollider *boxToRaycast = nullptr, *boxToClick = nullptr;

private:
    void OnCreated() override;
    Routine MovePinToBlockAndReturn();
    Routine CoAnimOpen();

    PinModel model_;
    RaycastHit hitInfo_;
    RoutineHandle motion_;
};

/// Hands a pin its taps, whenever a vehicle would take one.
class Click_SafetyPin : public Component, public IPressReceiver {
public:
    explicit Click_SafetyPin(Behavior_SafetyPin& safetyPin) : safetyPin_(safetyPin) {}
    /// Whether the board passes a pin its taps now.
    static bool TakesTaps();

private:
    void OnPress() override;

    Behavior_SafetyPin& safetyPin_;
};

class Manager_SafetyPin : public ObstacleManager {
public:
    std::string_view Key() const override { return Data_Level::SAFETY_PIN; }
    void PrepareOnAwake() override;
    void PrepareOnAwakeAfter() override;

    /// In the level's order, with those that have been pulled out.
    const std::vector<Behavior_SafetyPin*>& SafetyPins() const { return safetyPins_; }

private:
    void LoadBlockPins();

    std::vector<Behavior_SafetyPin*> safetyPins_;
};

}  // namespace lanehop
