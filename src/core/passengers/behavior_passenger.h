// One passenger on screen: it shuffles along its queue, walks to a vehicle and takes a seat.
#pragma once

#include "core/board/blocking.h"
#include "core/level/records.h"
#include "engine/tween/tween.h"

namespace lanehop {

class Behavior_Bus;
class PassengerModel;
class Queue_Passenger;

enum class PassengerState {
    OnStanding,             ///< In the queue or in a seat.
    OnMoveNextStepWaiting,  ///< Walking along the queue.
    OnMoveToBus,
    OnSorting,  ///< Held at the front while the queue changes colour.
};

/// It stays a child of its seat until the vehicle has left.
class Behavior_Passenger : public Behavior_Base {
public:
    /// An ordinary passenger, or the one that goes with a special vehicle's colour.
    explicit Behavior_Passenger(int specialColor = 0) : specialColor_(specialColor) {}

    /// Makes a new or re-used passenger stand for this record.
    Behavior_Passenger& Init(const Data_Passenger& data);
    void SetDataAndColor(const Data_Passenger& data);
    /// Takes the neutral look of one whose colour is about to change.
    void SetColorShuffle();
    /// Whether it wears that look, and so shows no colour.
    bool IsShuffled() const { return shuffled_; }
    /// A short swell, to draw the eye.
    void Pulse();

    /// Joins at the door.
    void SetQueue(Queue_Passenger& queue);
    /// Joins on that waypoint.
    void SetQueue(Queue_Passenger& queue, int index);
    /// Walks forward to that waypoint. Reaching the front starts a boarding sweep.
    void MoveToEndWaiting(int targetIndexInQueue);
    /// Takes a seat at once, then walks to it. The one who fills the vehicle sends it off.
    Routine MoveToBus(Behavior_Bus& bus);

    void TurnDown() { Face(-90); }
    void TurnLeft() { Face(180); }
    void TurnRight() { Face(0); }
    void ChangeToRunAnimation();
    void ChangeToIdleAnimation(bool isRelax);

    Data_Passenger Data{0};
    lanehop::PassengerState PassengerState = PassengerState::OnStanding;
    /// The one who boarded just before this one became the front.
    Handle<Behavior_Passenger> PreviousPassenger;

protected:
    void OnCreated() override;

private:
    Routine MoveToNewPosWaiting(int targetIndex);
    Routine WalkToKerbBeside(Behavior_Bus& bus);
    Routine HopInto(Node& seat);
    void SitDown(Behavior_Bus& bus, int seatNumber);
    Routine RandomRelax();
    void Face(float degrees);
    void TurnToMove(Vec3 target);

    int specialColor_;
    bool shuffled_ = false;
    PassengerModel* model_ = nullptr;
    Handle<Queue_Passenger> queueContaining_;
    int indexInQueue_ = 0;  // the waypoint it stands on or is heading for
    Tween step_;
    RoutineHandle ieMove_, ieRelax_;
};

}  // namespace lanehop
