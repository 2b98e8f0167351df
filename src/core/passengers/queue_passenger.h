// One door's queue. It shows as many passengers as its path has waypoints; the rest wait unseen.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "core/level/records.h"
#include "core/passengers/behavior_passenger.h"
#include "core/passengers/path_passenger.h"
#include "engine/base/signal.h"

namespace lanehop {

class Behavior_ParkingLot;

class Queue_Passenger : public Object {
public:
    /// Gives each record its `localId`, which it then keeps however the queue is sorted.
    void Init(std::vector<Data_Passenger> lsFromData, int indexQueue, PathPassenger::Path lsPosition);

    /// Passengers yet to board, shown or not.
    int Count() const { return static_cast<int>(List.size()); }
    int ShownCount() const { return static_cast<int>(QueueSpawned.size()); }
    /// The part of `List` behind the shown passengers.
    std::span<Data_Passenger> QueueWaitToBeSpawned() { return std::span(List).subspan(QueueSpawned.size()); }
    /// Null when nobody is shown.
    Behavior_Passenger* Front() const { return QueueSpawned.empty() ? nullptr : QueueSpawned.front().Get(); }
    /// `OnMoveToBus` when nobody is shown.
    PassengerState StateFirst() const;
    /// Of the one who boarded last; `OnStanding` when there is none.
    PassengerState StatePassengerJustLeave() const;

    /// The passengers walk in, one after another.
    Routine Spawn();
    /// The lot whose vehicle the front passenger would board (the fullest of its colour), or null.
    Behavior_ParkingLot* IsCanDequeue() const;
    /// One boarding step. Returns that lot even when the front passenger is not ready to go.
    Behavior_ParkingLot* Dequeue();
    static bool IsFullAfterDequeue(const Behavior_ParkingLot& lot);

    // ---- After a sort has reordered `List`, in this order ----

    /// In a long queue of ordinary passengers, pushes back those of the old front colour who stand within
    /// `delayQuantity` places of `indexFrom`.
    void DelayFirstColor(int indexFrom, int delayQuantity);
    /// Swaps the shown passengers for those now at the front of `List`, in the neutral look.
    void ReplaceNewQueue();
    /// Reveals their colours and lets boarding go on. It takes over from one that is still running.
    void AnimationSortQueue();

    /// The shown passengers, front first. They stand for the first records of `List`.
    std::deque<Handle<Behavior_Passenger>> QueueSpawned;
    /// Everyone yet to board, front first.
    std::vector<Data_Passenger> List;
    /// Waypoints, local to PassengerStart, front first.
    std::vector<Vec3> LsPosition;
    /// With the passenger who leaves the queue to board.
    Signal<Behavior_Passenger&> CallbackMove;
    /// When a boarding step finds no vehicle.
    Signal<> CallbackAfterDequeue;
    /// Nobody is sent while this is set.
    bool isSorting = false;

private:
    /// Shows the first waiting passenger at the door. Null when none waits or the path is full.
    Behavior_Passenger* LetNextIn();
    Routine RevealColors();

    RoutineHandle reveal_;
};

}  // namespace lanehop
