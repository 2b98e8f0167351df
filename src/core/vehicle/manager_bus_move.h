// The move cycle: a tapped vehicle bumps into its blocker or drives to a lot, and a full one leaves.
// Mechanics and boosters change the rules through its conditions and events.
#pragma once

#include <optional>
#include <vector>

#include "core/game/manager.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace lanehop {

class Behavior_ParkingLot;
class Manager_Level;

/// A set of predicates on a vehicle. One whose owner is gone no longer counts.
class MoveConditions {
public:
    using Condition = Callback<bool(Behavior_Bus&)>;
    using Refusal = Callback<void(Behavior_Bus&)>;

    /// `onRefusal` is what the vehicle shows when this condition is the one that turns a tap down (a lock rattles).
    void Add(Condition condition, Refusal onRefusal = nullptr);
    void Remove(const Condition& condition);
    /// Asks them in order, up to the first that refuses, which then has its say.
    bool AllHold(Behavior_Bus& bus) const;
    /// The same answer, with no one's say.
    bool WouldAllHold(Behavior_Bus& bus) const;

private:
    struct Entry {
        Condition holds;
        Refusal onRefusal;
    };
    /// Nothing when all hold.
    std::optional<Entry> FirstRefusing(Behavior_Bus& bus) const;

    std::vector<Entry> conditions_;
};

/// While the component is switched off, taps move nothing; vehicles on their way drive on.
class Manager_BusMove : public Component, public IManager {
public:
    void Initialized() override;

    /// Moves the vehicle of that record id as a tap does. Of several requests in one frame the first counts.
    void MoveBus(int id);
    /// The same, but refuses when another request has this frame or no lot is free.
    bool TryMoveBus(int id);
    /// A tap on something else on the board: it acts a frame later, as a vehicle's does, and counts only if no other
    /// request has this frame.
    void TakeTap(Action tap);
    /// Backs a full vehicle out of its lot and drives it off. It is done when the vehicle is back in its pool.
    Routine MoveBusGoAwayIfFull(Behavior_Bus& bus);
    /// Whether some tap, bump, drive or departure is under way.
    bool IsBusy() const;

    bool CanMove(Behavior_Bus& bus) const { return ConditionMove.AllHold(bus); }
    /// Whether a tap on the vehicle now would send it off to a lot: the checks that a tap makes, with none of their
    /// effects. A convoy's vehicles answer through their convoy (see Click_Bus::WouldSendOff).
    bool WouldMove(Behavior_Bus& bus) const;
    /// Drop and restore the condition that a tap is not made on the interface or under a popup.
    void AllowPointerOver();
    void DisallowPointerOver();
    static bool IsNotBlockByUI();

    /// The puff, horn and buzz of a collision at a point in the world.
    static void PlayImpact(Vec3 point);

    MoveConditions ConditionMove;

    // ---- Events, in the order of a vehicle's day ----

    /// It may move and a lot is free; whether it is blocked is asked next.
    Signal<Behavior_Bus&> CallbackClick;
    /// With the vehicle that was bumped into, and where. Any handler here replaces that vehicle's shake.
    Signal<Behavior_Bus&, Vec3> CallbackHit;
    /// The bumping vehicle is back in its place.
    Signal<Behavior_Bus&> CallbackAfterHit;
    /// A move, as the mechanics count them. The vehicle has not taken its lot yet.
    Signal<Behavior_Bus&> CallbackMove;
    /// It has, and those it held up have looked again.
    Signal<Behavior_Bus&> CallbackAfterMove;
    /// It has turned up a side road.
    Signal<Behavior_Bus&> CallbackOnLeftOrMidScreen;
    Signal<Behavior_Bus&> CallbackOnMainRoad;
    /// It is parked, and the queues have had a boarding step.
    Signal<Behavior_Bus&> CallbackArrived;
    Signal<Behavior_Bus&> CallbackGetCarFull;
    /// With the lot that a full vehicle has backed out of: a VIP lot rolls up its carpet.
    Signal<Behavior_ParkingLot&> CallbackLeaveLot;
    /// Its lot is free again.
    Signal<Behavior_Bus&> CallbackAfterGetCarFull;

private:
    RoutineHandle StartJourney(Routine routine);
    Routine CoMoveBus(int id);
    Routine CoTakeTap(Action tap);
    Routine MoveBusToBlockAndReturn(Behavior_Bus& bus);
    Routine MoveBusToParking(Behavior_Bus& bus, Behavior_ParkingLot& lot);
    Routine DriveToTopRoad(Behavior_Bus& bus);
    Routine DriveIntoLot(Behavior_Bus& bus, Behavior_ParkingLot& lot);
    Routine DriveAway(Behavior_Bus& bus);
    void PlayLeaveSound();

    Manager_Level* level_ = nullptr;
    bool isClick_ = false;
    std::vector<RoutineHandle> journeys_;
    int busesMovingOut_ = 0;
    int countBusLeaveParking_ = 0;  // departures in quick succession, round and round
    RoutineHandle leaveCounter_;
};

}  // namespace lanehop
