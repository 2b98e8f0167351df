/*
 * Runs one door's queue, from walking in to boarding and the reveal after a sort. List holds the
 * records of everyone yet to board, and QueueSpawned the scene passengers for its first entries,
 * so both have to lose their heads together. Dequeue sends the front passenger off and lets the
 * next one in. After a sort the shown passengers are replaced in a neutral look, and RevealColors
 * holds boarding back until their colours are shown.
 */
#include "core/passengers/queue_passenger.h"

#include <algorithm>

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/feedback/manager_effect.h"
#include "core/game/game_manager.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "toolkit/context/context_extension.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

namespace {

constexpr float kEntrySeconds = 0.1f;
constexpr int kSilentEntries = 6;  // the rising scale begins after these

constexpr int kShortestQueueToDelay = 40;
constexpr float kNeutralSeconds = 0.5f;
constexpr float kRevealSeconds = 0.015f;  // each
constexpr float kAfterRevealSeconds = 0.4f;

Manager_Level& Level() { return *GameManager::Get<Manager_Level>(); }

}  // namespace

void Queue_Passenger::Init(std::vector<Data_Passenger> lsFromData, int indexQueue, PathPassenger::Path lsPosition) {
    List = std::move(lsFromData);
    QueueSpawned.clear();
    // The offset is this queue's own size. Ids stay distinct across doors as long as door 1 has at
    // least as many records as door 0, which SplitForTwoDoors ensures: 3 and 4 records get 0 to 2
    // and 4 to 7.
    for (int i = 0; i < Count(); ++i) List[i].localId = i + indexQueue * Count();
    LsPosition.clear();
    for (const Vec2 point : lsPosition) LsPosition.emplace_back(point, 0);
}

PassengerState Queue_Passenger::StateFirst() const {
    return Front() ? Front()->PassengerState : PassengerState::OnMoveToBus;
}

PassengerState Queue_Passenger::StatePassengerJustLeave() const {
    if (!Front() || !Front()->PreviousPassenger) return PassengerState::OnStanding;
    return Front()->PreviousPassenger->PassengerState;
}

Routine Queue_Passenger::Spawn() {
    // Waits once for each waypoint even when nobody is left to let in, so 18 waypoints take about
    // 1.8 seconds however short the line is.
    for (int i = 0; i < std::ssize(LsPosition); ++i) {
        if (Behavior_Passenger* passenger = LetNextIn()) {
            passenger->MoveToEndWaiting(ShownCount() - 1);
            SoundManager::Play(SoundName(SoundKey::PassengerGetInCar, i - kSilentEntries));
        }
        co_await WaitSeconds(kEntrySeconds);
    }
}

Behavior_Passenger* Queue_Passenger::LetNextIn() {
    if (QueueWaitToBeSpawned().empty() || QueueSpawned.size() >= LsPosition.size()) return nullptr;
    Behavior_Passenger& passenger = Level().Spawn(QueueWaitToBeSpawned().front());
    passenger.SetQueue(*this);
    QueueSpawned.emplace_back(passenger);
    return &passenger;
}

// ---- Boarding ----

Behavior_ParkingLot* Queue_Passenger::IsCanDequeue() const {
    if (!Front()) return nullptr;
    Behavior_ParkingLot* fullest = nullptr;
    for (const auto& [id, lot] : Level().DictionaryParking) {
        if (!lot->bus || !lot->bus->IsCanGetPassenger(*Front())) continue;
        // Fewest free seats wins, so 1 left beats 3 left. On a tie the lot met first is kept.
        if (!fullest || lot->bus->RemainSlot() < fullest->bus->RemainSlot()) fullest = lot;
    }
    return fullest;
}

Behavior_ParkingLot* Queue_Passenger::Dequeue() {
    Behavior_ParkingLot* lot = IsCanDequeue();
    if (!lot) {
        CallbackAfterDequeue();
        return nullptr;
    }
    // Nobody leaves yet, but returning the lot tells the sweep that a vehicle exists.
    if (StateFirst() != PassengerState::OnStanding || isSorting) return lot;

    Level().ShowSignal(true);
    Behavior_Passenger& boarder = *Front();
    // Both heads go before LetNextIn, which finds the next record by the size of QueueSpawned.
    // Popping only this one would make it pick a record that is already shown.
    QueueSpawned.pop_front();
    List.erase(List.begin());
    LetNextIn();
    // Everyone still shown closes up by one waypoint, and the newcomer takes the last place.
    for (int i = 0; i < ShownCount(); ++i) QueueSpawned[i]->MoveToEndWaiting(i);
    boarder.StartRoutine(boarder.MoveToBus(*lot->bus));
    CallbackMove(boarder);

    Manager_Passenger& passengers = *GameManager::Get<Manager_Passenger>();
    GameManager::Presenter().SetAmountLeft(passengers.Count());
    if (Front()) {
        Front()->PreviousPassenger = boarder;
    } else {
        // Nobody will reach the front of this queue to start the next sweep.
        passengers.Dequeue();
    }
    return lot;
}

bool Queue_Passenger::IsFullAfterDequeue(const Behavior_ParkingLot& lot) {
    // True with one free seat left, which the next boarder fills, and with none.
    return lot.bus && lot.bus->RemainSlot() < 2;
}

// ---- After a sort ----

void Queue_Passenger::DelayFirstColor(int indexFrom, int delayQuantity) {
    const auto isSpecial = [](const Data_Passenger& passenger) { return passenger.color < 0; };
    // One record with a negative colour anywhere in the line is enough to call the whole delay
    // off.
    if (Count() < kShortestQueueToDelay || !Front() || std::ranges::any_of(List, isSpecial)) return;

    struct Delayed {
        int index, id;
    };
    std::vector<Delayed> delayed;
    // Starts behind the passengers just brought forward, so they are not pushed back again. With 6
    // moved and a delay of 15 it looks at places 6 to 20. Places and ids are collected first,
    // because each move below shifts the line.
    for (int i = indexFrom; i < std::min(indexFrom + delayQuantity, Count()); ++i)
        if (List[i].color == Front()->Data.color) delayed.push_back({i, List[i].id});

    for (const Delayed& entry : delayed) {
        const auto place = std::ranges::find(List, entry.id, &Data_Passenger::id);
        const Data_Passenger record = *place;
        List.erase(place);
        // A record found at place 6 goes to 20. Count() is already one lower after the erase, so
        // in a queue of 40 the highest place is 38.
        List.insert(List.begin() + std::clamp(entry.index + delayQuantity - 1, 0, Count() - 1), record);
    }
}

void Queue_Passenger::ReplaceNewQueue() {
    std::vector<Quat> rotations;
    // The exchange empties QueueSpawned before the loop starts, so the new passengers are added to
    // an empty queue.
    for (const auto& passenger : std::exchange(QueueSpawned, {})) {
        rotations.push_back(passenger->GetNode().LocalRotation());
        Level().DeSpawn(*passenger);
    }
    for (int i = 0; i < std::ssize(rotations); ++i) {
        Behavior_Passenger& passenger = Level().Spawn(List[i]);
        passenger.SetQueue(*this, i);
        // Rotation belongs to the place in line and not to the passenger, so the line keeps facing
        // the same way through the swap.
        passenger.GetNode().SetLocalRotation(rotations[i]);
        passenger.SetColorShuffle();
        QueueSpawned.emplace_back(passenger);
    }
}

void Queue_Passenger::AnimationSortQueue() {
    ContextExtension::StartCoroutine(*GameManager::Get<Manager_Passenger>(), reveal_, RevealColors());
}

Routine Queue_Passenger::RevealColors() {
    // Dequeue sends only a front passenger who is OnStanding, so this state holds up boarding
    // during the reveal.
    if (Front()) Front()->PassengerState = PassengerState::OnSorting;
    co_await WaitSeconds(kNeutralSeconds);
    for (int i = 0; i < ShownCount(); ++i) {
        Behavior_Passenger& passenger = *QueueSpawned[i];
        passenger.SetDataAndColor(List[i]);
        passenger.Pulse();
        GameManager::Get<Manager_Effect>()->GetEffectAndPlay(EffectType::BusShuffle, &passenger.GetNode());
        co_await WaitSeconds(kRevealSeconds);
    }
    // Restored only if still OnSorting, so a state set during the waits is not overwritten.
    if (StateFirst() == PassengerState::OnSorting) Front()->PassengerState = PassengerState::OnStanding;
    co_await WaitSeconds(kAfterRevealSeconds);
    // Steps this queue alone. The manager's sweep, with its lose check, is not what runs here.
    Dequeue();
}

}  // namespace lanehop
