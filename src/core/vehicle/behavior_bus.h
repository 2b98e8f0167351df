// A car, van or bus: its record, its place in the move cycle, its passengers and its look.
#pragma once

#include <functional>
#include <vector>

#include "core/art/vehicle_model.h"
#include "core/board/blocking.h"
#include "core/board/colors.h"
#include "core/level/records.h"
#include "core/vehicle/click_bus.h"
#include "core/vehicle/effect_bus.h"
#include "engine/base/signal.h"

namespace lanehop {

class Behavior_ParkingLot;
class Behavior_Passenger;

enum class BusState { OnStart, OnMovingToParking, OnParking, OnFull };

class Behavior_Bus : public Behavior_Base, public ICanBeBlocked, public ICanBlocking {
public:
    using ModelBuilder = std::function<VehicleModel(Node& vehicle)>;

    /// `size` is that of its box, as Board::VehicleSize gives it.
    Behavior_Bus(Vec3 size, ModelBuilder buildModel) : size_(size), buildModel_(std::move(buildModel)) {}

    /// Places the vehicle by the record, as good as new: whatever was attached to it or hooked into it is gone.
    Behavior_Bus& Init(const Data_Bus& data);

    // ---- The move cycle ----

    void SetStateStart();
    /// Takes the lot, and stops blocking and being blocked.
    void SetStateMoving(Behavior_ParkingLot& lot);
    void SetStateOnParking() { BusState = BusState::OnParking; }
    /// A VIP lot leaves the lot set now.
    void SetStateFull();

    void TurnRight() { TurnTo(0); }
    void TurnUp() { TurnTo(90); }
    void TurnLeft() { TurnTo(180); }
    void TurnUpToPark();

    /// Lunges `distance` ahead, calls `onImpact` and comes back. Meanwhile it takes no taps, and blocks as if it
    /// stood still.
    Routine Bump(float distance, Action onImpact);
    bool IsBumping() const { return bumping_; }

    // ---- Taps and blocking ----

    /// Switches both the box that takes taps and the one that blocks.
    void SetBox(bool enabled);
    /// `wouldSendOff` tells whether the action would send the vehicle off now.
    Behavior_Bus& OverwriteClickBusAction(Action action, Callback<bool()> wouldSendOff);

    /// Raises LoadBlocked.
    void LoadBlockedBy() override;
    /// Finds the first thing in its lane.
    void LoadByRayCast();
    /// The box that it sweeps along its lane.
    Box LaneProbe() const;
    /// Where its lane meets a road.
    std::optional<RaycastHit> FindFirstTargetMove() const;
    std::vector<Behavior_Base*> GetOverlapThis() const { return Overlapping(boxToRaycast->WorldBox()); }

    // ---- Seats ----

    struct Seating {
        Node& seat;
        bool isFull;
    };
    /// Whether it is parked, has the passenger's colour and has room.
    virtual bool IsCanGetPassenger(const Behavior_Passenger& passenger) const;
    /// Gives the passenger the next seat.
    virtual Seating GetPassenger(Behavior_Passenger& passenger);
    /// The colour of each free seat.
    virtual std::vector<int> EmptySlots() const;
    int RemainSlot() const { return Data.weight - static_cast<int>(PassengerByIDs.size()); }
    bool IsFull() const { return RemainSlot() <= 0; }

    // ---- Look ----

    /// Roof on, as on the board; roof off, as in a lot.
    void ChangeShapeClose() { ChangeShape(false); }
    void ChangeShapeOpen() { ChangeShape(true); }
    /// The closed scale of the ordinary vehicle of its size, whatever its colour.
    void ChangeShapeScale();

    /// Changes the record only.
    void SetIndexColor(int color) { Data.color = color; }
    /// Paints it by its record; black while hidden. A special vehicle keeps its own paint.
    virtual void ShowColor();
    void ShowColor(ColorEnum color);
    void ShowColorTest(const Material& material);
    /// The look of a vehicle whose colour is about to change.
    void ShowColorShuffle();
    /// Black, with a question mark in place of the arrow.
    void HideColor();
    /// Hops after the delay, and lands in its true colour. Nothing unless it is hidden.
    void ShowColorFromHide(float delayTime);
    /// Also after the reveal.
    bool WasEverHidden() const { return wasEverHidden_; }
    bool isHideColor() const { return Model.Question->IsActive(); }

    Data_Bus Data;
    lanehop::BusState BusState = BusState::OnStart;
    /// From when it sets off until it has backed out again.
    Behavior_ParkingLot* ParkingLot = nullptr;
    OrderedMap<int, Behavior_Passenger*> PassengerByIDs;

    /// The last cast that found a blocker; its distance is the length of a bump.
    RaycastHit InfoHitBlocked;
    /// Holds LoadByRayCast while it stands on the board. Handlers added later see the fresh BlockedBy.
    Signal<> LoadBlocked;

    VehicleModel Model;
    Effect_Bus* Effect = nullptr;
    Click_Bus* ClickBus = nullptr;
    BoxCollider *boxToClick = nullptr, *boxToRaycast = nullptr;

protected:
    void OnCreated() override;

private:
    void ShedAttachments();
    void TurnTo(float degrees);
    void ChangeShape(bool open);
    void RefreshBoxes();

    Vec3 size_;
    ModelBuilder buildModel_;
    std::vector<Node*> ownParts_;  // the children that it and its model were built with
    bool boxesOn_ = true;
    bool bumping_ = false;
    bool revealing_ = false;
    bool wasEverHidden_ = false;
};

}  // namespace lanehop
