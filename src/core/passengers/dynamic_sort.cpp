/*
 * Chooses a pool of vehicles and reorders the passengers who have not been spawned yet to suit it.
 * `ObligatedColors` sets the shown passengers against the free seats, the two pickers fill a pool
 * by depth, and the sort turns that pool into seats per colour for each queue. Every queue then
 * gathers its share at the front of its waiting list, in place. The obligated colours pass by
 * reference from one queue to the next, so the order of the queues matters.
 */
#include "core/passengers/dynamic_sort.h"

#include <algorithm>
#include <set>

#include "core/passengers/passenger_line.h"
#include "core/passengers/queue_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "engine/base/random.h"

namespace lanehop::PakstowAlgorithm {

namespace {

/// With two doors, what is brought forward is mixed only this far into the level.
constexpr float kMixFromProgress = 0.6f;

int CountOf(const std::vector<int>& colors, int color) { return static_cast<int>(std::ranges::count(colors, color)); }

// The list must hold at least `count` entries of the colour, because the result of the search is
// erased without a check. The call below makes sure of it by comparing the counts first.
void RemoveFirst(std::vector<int>& colors, int color, int count) {
    for (; count > 0; --count) colors.erase(std::ranges::find(colors, color));
}

void RemoveLast(std::vector<int>& colors, int color, int count) {
    // The base of a reverse iterator lies one place after the element found, hence the `- 1`. As
    // above, the colour must be present often enough.
    for (; count > 0; --count) colors.erase(std::find(colors.rbegin(), colors.rend(), color).base() - 1);
}

constexpr auto kAny = [](const Behavior_Bus&) { return true; };

class BusPool {
public:
    BusPool(const BusDepths& depths, int capacity) : depths_(depths), capacity_(capacity) {}

    int Room() const { return capacity_ - static_cast<int>(buses.size()); }
    bool HasColorOf(const Behavior_Bus& other) const {
        return std::ranges::any_of(buses, [&](Behavior_Bus* bus) { return bus->Data.color == other.Data.color; });
    }
    bool HasUnblockedColorOf(const Behavior_Bus& other) const {
        return std::ranges::any_of(
            buses, [&](Behavior_Bus* bus) { return bus->Data.color == other.Data.color && depths_.at(bus) == 0; });
    }

    /// Adds up to `count` random vehicles of that depth, judged against the pool as it stood. Returns how many.
    int Take(int depth, int count, auto accepts) {
        if (count <= 0) return 0;
        // The options are gathered before any of them joins the pool, so a test such as "no such
        // colour yet" can let two vehicles of the same new colour in with one call.
        std::vector<Behavior_Bus*> options;
        for (const auto& [bus, busDepth] : depths_)
            if (busDepth == depth && std::ranges::count(buses, bus) == 0 && accepts(*bus)) options.push_back(bus);
        // Only the first few options are kept, so without the shuffle the map's order would decide
        // which vehicles are chosen.
        Random().Shuffle(options);
        const int taken = std::min(count, static_cast<int>(options.size()));
        buses.insert(buses.end(), options.begin(), options.begin() + taken);
        return taken;
    }

    std::vector<Behavior_Bus*> buses;

private:
    const BusDepths& depths_;
    int capacity_;
};

}  // namespace

std::vector<int> ObligatedColors(std::vector<int> shown, const std::vector<int>& freeSeats) {
    std::set<int> seen;
    for (const int color : freeSeats) {
        // `freeSeats` has an entry per seat, but each colour must be balanced once. With 2 seats
        // and 5 passengers, a second pass would remove two more.
        if (!seen.insert(color).second) continue;
        const int seats = CountOf(freeSeats, color), passengers = CountOf(shown, color);
        // 4 seats and 1 passenger add three entries, making four. In the opposite case, 2 seats
        // and 5 passengers leave three. Equal counts, and colours without a free seat, stay as
        // they are.
        if (seats > passengers) shown.insert(shown.end(), seats - passengers, color);
        if (seats < passengers) RemoveLast(shown, color, seats);
    }
    return shown;
}

std::vector<Behavior_Bus*> PickBusPool(const BusDepths& depths, const DepthDistribution& wanted, int freeLots,
                                       const std::vector<int>& obligatedPassengers) {
    BusPool pool(depths, freeLots);
    const auto isNeeded = [&](const Behavior_Bus& bus) {
        return std::ranges::any_of(bus.EmptySlots(), [&](int color) { return CountOf(obligatedPassengers, color); });
    };
    const int deepest = static_cast<int>(wanted.size()) - 1;
    // Deep vehicles choose first, so that the wanted depths are served before the room runs out.
    // An empty `wanted` makes `deepest` -1, which skips both loops and returns an empty pool.
    for (int depth = deepest; depth >= 0 && pool.Room() > 0; --depth) {
        const int taken =
            pool.Take(depth, wanted[depth], [&](auto& bus) { return isNeeded(bus) && !pool.HasColorOf(bus); });
        // What is left of this depth's quota may repeat a colour, as long as the pool has no
        // unblocked vehicle of it.
        pool.Take(depth, wanted[depth] - taken,
                  [&](auto& bus) { return isNeeded(bus) && !pool.HasUnblockedColorOf(bus); });
    }
    // Leftover room is filled from the shallowest depth up, with new colours before repeated ones
    // at each depth. Vehicles buried deeper than the last entry of `wanted` are not considered.
    for (int depth = 0; depth <= deepest; ++depth) {
        pool.Take(depth, pool.Room(), [&](auto& bus) { return !pool.HasColorOf(bus); });
        pool.Take(depth, pool.Room(), kAny);
    }
    return pool.buses;
}

// The same two passes without regard to colour: the quotas from the deepest up, then the remaining
// room from the shallowest down.
std::vector<Behavior_Bus*> PickBusPoolByDepth(const BusDepths& depths, const DepthDistribution& wanted, int freeLots) {
    BusPool pool(depths, freeLots);
    const int deepest = static_cast<int>(wanted.size()) - 1;
    for (int depth = deepest; depth >= 0 && pool.Room() > 0; --depth) pool.Take(depth, wanted[depth], kAny);
    for (int depth = 0; depth <= deepest; ++depth) pool.Take(depth, pool.Room(), kAny);
    return pool.buses;
}

void DynamicSortPassengerQueue(const std::vector<Queue_Passenger*>& passengerQueues,
                               const std::vector<Behavior_Bus*>& busPool, std::vector<int> obligatedPassengers,
                               float processLevel, ShuffleKnobs knobs) {
    const int queueCount = static_cast<int>(passengerQueues.size());
    // Also guards the division by `queueCount` below.
    if (queueCount == 0) return;
    OrderedMap<int, int> seatsByColor;
    for (const Behavior_Bus* bus : busPool) seatsByColor[bus->Data.color] += bus->Data.weight;
    // Whole seats only: 10 seats of a colour over 3 queues make 3 for each, and the remainder
    // brings nobody forward.
    for (auto& [color, seats] : seatsByColor) seats /= queueCount;

    const bool shouldShuffle = processLevel > kMixFromProgress || queueCount == 1;
    for (Queue_Passenger* queue : passengerQueues)
        DynamicSortSinglePassengerQueue(*queue, seatsByColor, obligatedPassengers, shouldShuffle, knobs);
}

void DynamicSortSinglePassengerQueue(Queue_Passenger& passengerQueue, const OrderedMap<int, int>& slotCountByColors,
                                     std::vector<int>& obligatedPassengers, bool shouldShuffle, ShuffleKnobs knobs) {
    const std::span waiting = passengerQueue.QueueWaitToBeSpawned();
    // The picked ones collect at the front. No colour gives more than it has seats or passengers.
    auto unpicked = waiting.begin();
    for (const auto& [color, seats] : slotCountByColors) {
        const auto next = [&, wanted = color] {
            return std::ranges::find(unpicked, waiting.end(), wanted, &Data_Passenger::color);
        };
        // A colour is served in full or skipped. The check also guarantees that `next` finds a
        // passenger each time the loop below asks for one; otherwise the rotation would run past
        // the end.
        if (std::ranges::count(unpicked, waiting.end(), color, &Data_Passenger::color) < seats) continue;
        const int obligated = CountOf(obligatedPassengers, color);
        // With 3 seats and 5 obligated, nobody is brought forward, and the next queue finds 2
        // obligated left. With 6 seats and 2 obligated, the loop below brings four.
        if (seats < obligated) RemoveFirst(obligatedPassengers, color, seats);
        for (int i = obligated; i < seats; ++i, ++unpicked) {
            const auto passenger = next();
            // Moves the passenger found to the end of the picked ones and shifts those it passes
            // back by one. Unlike a swap, this keeps the others in order: A B C with C picked
            // becomes C A B.
            std::rotate(unpicked, passenger, passenger + 1);
        }
    }

    const std::span picked(waiting.begin(), unpicked);
    // The loop above leaves the picked ones in blocks of one colour, which this breaks up as a
    // single chunk. It writes only to the picked places, so those behind them stay put.
    if (shouldShuffle) std::ranges::copy(MixByColor(picked, {static_cast<int>(picked.size())}, knobs), picked.begin());
}

}  // namespace lanehop::PakstowAlgorithm
