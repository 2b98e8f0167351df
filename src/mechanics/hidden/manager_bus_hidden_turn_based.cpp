/*
 * Hides the colour of listed vehicles and counts down on each move of the board. `secrets_` holds
 * the count and marks of those still hidden, and `Reveal` is the one way out of it. A vehicle gets
 * there either when its count reaches zero, after a short animation, or when it is moved itself,
 * once it is in its lot. Stored counts change at once, and the numbers on show follow a beat
 * later.
 */
#include "mechanics/hidden/manager_bus_hidden_turn_based.h"

#include "core/vehicle/behavior_bus.h"
#include "mechanics/hidden/turn_marks.h"
#include "mechanics/obstacle/turn_counter.h"

namespace lanehop {
namespace {

using namespace Obstacle;

/// Of each beat from a move to a colour: the numbers change, the counter shrinks, the vehicle hops.
constexpr float kBeatSeconds = 0.2f;
constexpr float kRevealInLotDelay = 0.1f;

TurnCounter& CounterOf(const Node& marks) { return *marks.GetInChildren<TurnCounter>(); }

}  // namespace

OrderedMap<Behavior_Bus*, int> Manager_BusHiddenTurnBased::ToData(std::string_view text) {
    OrderedMap<Behavior_Bus*, int> turnsByBus;
    // Text that cannot be read gives an empty map, and ids with no vehicle on the board are left
    // out.
    for (const auto& [localId, turns] : Payload::ReadMap(text).value_or(OrderedMap<int, int>()))
        if (Behavior_Bus* bus = Level().FindByLocalId(localId)) turnsByBus[bus] = turns;
    return turnsByBus;
}

void Manager_BusHiddenTurnBased::Load() {
    secrets_.clear();
    const OrderedMap<int, int> turns = Level().levelData.IntMap(Key());
    hiddenBuses_ = Listed(turns.Keys());
    for (Behavior_Bus* bus : hiddenBuses_) {
        bus->HideColor();
        // The counter takes the place of the question mark's parts.
        for (Node* mark : bus->Model.Question->Children()) mark->SetActive(false);
        GenerateBusHideTurn(*bus, turns.at(bus->Data.localId));
    }
    Moves().CallbackMove.AddUnique(Bind(&Manager_BusHiddenTurnBased::CallbackMove));
    Moves().CallbackHit.AddUnique(Bind(&Manager_BusHiddenTurnBased::CallbackHit));
}

void Manager_BusHiddenTurnBased::GenerateBusHideTurn(Behavior_Bus& bus, int lockTurn) {
    Node& marks = Spawn(TurnMarksPrefab(bus.Data.weight), bus.GetNode());
    CounterOf(marks).Show(lockTurn);
    secrets_[&bus] = {lockTurn, &marks};
    bus.Model.Arrow->SetActive(false);
}

void Manager_BusHiddenTurnBased::ReloadNumLock() {
    for (const auto& [bus, secret] : secrets_) CounterOf(*secret.marks).Show(secret.turns);
}

void Manager_BusHiddenTurnBased::CallbackMove(Behavior_Bus& moving) {
    for (auto& [bus, secret] : secrets_) {
        // Stops at zero: 3 becomes 2, 1 becomes 0, and 0 stays 0.
        secret.turns = std::max(secret.turns, 1) - 1;
        // The moved vehicle takes this branch whatever its count, so it does not open on the way.
        if (bus == &moving) {
            CounterOf(*secret.marks).Shrink(0);
            secret.marks->StartRoutine(RevealInLot(moving));
        } else if (secret.turns == 0) {
            // Hosted by the marks, it ends with them: on arrival, or when a booster takes the vehicle away.
            secret.marks->StartRoutine(CoAnimOpen(*bus));
        }
    }
    // The wait lets the count change on the beat on which `CoAnimOpen` starts to shrink the
    // counter.
    After(WaitSeconds(kBeatSeconds), [this] { ReloadNumLock(); });
}

// Counted from the move: at 0.2 s the arrow returns and the counter shrinks, and at 0.4 s the
// marks go and the colour is asked for. The lookup in `secrets_` holds because entry and marks go
// together in `Reveal`.
Routine Manager_BusHiddenTurnBased::CoAnimOpen(Behavior_Bus& bus) {
    co_await WaitSeconds(kBeatSeconds);
    bus.Model.Arrow->SetActive(true);
    CounterOf(*secrets_.at(&bus).marks).Shrink(kBeatSeconds);
    co_await WaitSeconds(kBeatSeconds);
    Reveal(bus, kBeatSeconds);
}

// Relies on the order of the `BusState` values: any state from `OnParking` on counts as arrived.
Routine Manager_BusHiddenTurnBased::RevealInLot(Behavior_Bus& bus) {
    // The helicopter sets a vehicle down without the move cycle's arrival.
    co_await WaitUntil([&bus] { return bus.BusState >= BusState::OnParking; });
    Reveal(bus, kRevealInLotDelay);
}

// Erases from `secrets_`, so a loop over that map must not call it directly. The marks are
// despawned first, while the entry still leads to them.
void Manager_BusHiddenTurnBased::Reveal(Behavior_Bus& bus, float delay) {
    Pool::Despawn(secrets_.at(&bus).marks);
    secrets_.erase(&bus);
    bus.ShowColorFromHide(delay);
}

void Manager_BusHiddenTurnBased::CallbackHit(Behavior_Bus& struck, Vec3 point) {
    // A vehicle that is still secret skips the usual hit effect and has the counters refreshed
    // instead.
    secrets_.contains(&struck) && struck.isHideColor() ? ReloadNumLock() : struck.Effect->DoBeHit(point);
}

}  // namespace lanehop
