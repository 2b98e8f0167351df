/*
 * Gives a vehicle that can get out, or nearly so, a colour that is wanted at the head of a queue,
 * and mixes the other colours at random. CanShuffle chooses that pair when the button is tapped
 * and remembers it by id. After the banner, SwapColors exchanges colours in the data only, and
 * CoShowColor then reveals them on the board one by one. Colours move only between vehicles with
 * the same number of seats, so the seats on offer for each colour do not change.
 */
#include "mechanics/boosters/behavior_shuffle_booster.h"

#include "core/board/manager_level.h"
#include "core/feedback/manager_effect.h"
#include "core/game/game_manager.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr BoosterInfo kShuffle{BoosterReward::Enum::ShuffleBooster,
                               "Shuffle",
                               "Rearrange the color of the vehicle",
                               Icon::Shuffle,
                               ABDataType::shuffle,
                               KeyDataConfig::levelUnlockSufferBooster};
constexpr float kRevealSeconds = 0.6f;
constexpr int kVehiclesPerTick = 4;

using Vehicles = std::vector<Behavior_Bus*>;

Manager_Level& Level() { return *GameManager::Get<Manager_Level>(); }

/// On the board, of an ordinary colour, and not held by a mechanic.
Vehicles Candidates() {
    Vehicles vehicles = Level().DictionaryBus.Values();
    std::erase_if(vehicles, [](const Behavior_Bus* bus) {
        return bus->BusState != BusState::OnStart || bus->Data.color < 0 || Level().TryFindInMeta(bus->Data.id);
    });
    return vehicles;
}

/// Null when none has that many seats.
Behavior_Bus* PickOfSize(Vehicles vehicles, int seats) {
    // The list came in by value, so the caller's own list keeps its vehicles.
    std::erase_if(vehicles, [&](const Behavior_Bus* bus) { return bus->Data.weight != seats; });
    return vehicles.empty() ? nullptr : Random().Pick(vehicles);
}

bool IsWantedFirst(int color) {
    return std::ranges::any_of(GameManager::Get<Manager_Passenger>()->Queues, [&](const auto& door) {
        // An empty queue has no front passenger and wants no colour.
        return door.second.Front() && door.second.Front()->Data.color == color;
    });
}

}  // namespace

Behavior_ShuffleBooster::Behavior_ShuffleBooster(Handle<IBoosterScreen> screen) : Behavior_Booster(kShuffle, screen) {}

bool Behavior_ShuffleBooster::IsBlockAtMost(const ICanBeBlocked* bus, int maxBlocked) {
    // Follows the chain of blockers and uses up one allowance for each. With 0 allowed, a single
    // blocker fails; with 1, a second one does. A blocker that cannot itself be blocked ends the
    // chain, and the falling allowance stops the walk even if the chain is a loop.
    for (; bus && bus->BlockedBy; bus = dynamic_cast<const ICanBeBlocked*>(bus->BlockedBy.Get()))
        if (--maxBlocked < 0) return false;
    return true;
}

bool Behavior_ShuffleBooster::CanShuffle() {
    const Vehicles candidates = Candidates();
    Vehicles matching = candidates;
    std::erase_if(matching, [](const Behavior_Bus* bus) { return !IsWantedFirst(bus->Data.color); });
    // Vehicles with a free way are tried first, and those behind a single blocker only if none of
    // the first kind has a partner.
    for (const int depth : {0, 1}) {
        for (const Behavior_Bus* reachable : candidates) {
            const Behavior_Bus* wanted =
                IsBlockAtMost(reachable, depth) ? PickOfSize(matching, reachable->Data.weight) : nullptr;
            if (!wanted) continue;
            // Both ids can name the same vehicle, if it already has a wanted colour. It then keeps
            // that colour, and SwapColors leaves it out of the random mixing.
            firstBus_ = wanted->Data.id;
            secondBus_ = reachable->Data.id;
            return true;
        }
    }
    return false;
}

// The check is also what fills firstBus_ and secondBus_ for the shuffle that may follow.
std::string Behavior_ShuffleBooster::Refusal() { return CanShuffle() ? "" : "Can't shuffle now."; }

Routine Behavior_ShuffleBooster::CoAnimShuffle() {
    OnStartUseBooster();
    co_await Screen().AnnounceShuffle();
    SwapColors();
    co_await CoShowColor();
    OnEndUseBooster();
}

void Behavior_ShuffleBooster::SwapColors() {
    Vehicles left = Candidates();
    // Looks a vehicle up without removing it; only swap takes vehicles out of the list.
    const auto take = [&](int id) {
        const auto found = std::ranges::find(left, id, [](const Behavior_Bus* bus) { return bus->Data.id; });
        return found == left.end() ? nullptr : *found;
    };
    const auto swap = [&](Behavior_Bus* a, Behavior_Bus* b) {
        // A missing vehicle makes the exchange do nothing, so the random part below still runs
        // when no pair can be found.
        if (!a || !b) return;
        std::swap(a->Data.color, b->Data.color);
        std::erase(left, a);
        std::erase(left, b);
    };
    if (!take(firstBus_) || !take(secondBus_)) CanShuffle();  // one has left while the banner showed
    swap(take(firstBus_), take(secondBus_));
    // Each vehicle leaves the list with its exchange, so none is swapped twice and the chosen pair
    // keeps its result. Of three vehicles with equal seats, two trade colours and the third keeps
    // its own.
    while (!left.empty()) {
        Behavior_Bus* bus = left.front();
        // Taken out before the pick, or the vehicle could be drawn as its own partner.
        left.erase(left.begin());
        swap(bus, PickOfSize(left, bus->Data.weight));
    }
}

Routine Behavior_ShuffleBooster::CoShowColor() {
    const Vehicles vehicles = Candidates();
    // Shares the reveal time among all vehicles in the dictionary, so 30 of them get 0.02 s each.
    // The lower bound of 1 avoids a division by zero on an empty board.
    const float step = kRevealSeconds / std::max<std::size_t>(1, Level().DictionaryBus.size());
    for (Behavior_Bus* bus : vehicles) bus->ShowColorShuffle();
    co_await WaitSeconds(0.5f);

    // Several a frame if need be, so that a full board takes no longer than a small one.
    const double start = Time::Now();
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        Behavior_Bus& bus = *vehicles[i];
        // The list was made before the waits, and a vehicle may have gone since then.
        if (!bus.IsLive()) continue;
        bus.ShowColor();  // also one that has driven off meanwhile, with the colour it took along
        if (bus.BusState != BusState::OnStart) continue;
        bus.Effect->DoStartShuffle();
        // Sounds for the vehicles at index 0, 4, 8 and so on, as one tap for each would run
        // together on a full board.
        if (i % kVehiclesPerTick == 0) SoundManager::Play(SoundKey::Tap);
        GameManager::Get<Manager_Effect>()->GetEffectAndPlay(EffectType::BusShuffle, &bus.GetNode(), {0, 0, -0.5f});
        co_await WaitUntil([=] { return Time::Now() >= start + (i + 1) * step; });
    }
    co_await WaitSeconds(0.3f);
}

}  // namespace lanehop
