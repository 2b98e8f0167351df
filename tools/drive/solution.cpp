#include "drive/solution.h"

#include "core/board/behavior_gara.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"
#include "mechanics/conveyor/manager_conveyor_belt.h"

namespace lanehop::drive {
namespace {

/// How far from its middle a belt is in plain sight.
constexpr float kOpenBelt = 3;

/// By their numbers in the solution; null for one that cannot be tapped yet.
using Waiting = std::map<int, Behavior_Bus*>;

void AddGarage(Waiting& waiting, const Behavior_Gara& garage, int end, const Manager_Level& level) {
    const int firstInside = end - static_cast<int>(garage.Data.buses.size());
    for (int number = firstInside; number < end; ++number) waiting[number] = nullptr;
    for (const auto& [id, bus] : level.DictionaryBus)
        if (bus->Data.x == garage.Data.x && bus->Data.y == garage.Data.y) waiting[firstInside - 1] = bus;
}

/// The solution takes a belt's vehicles in their order.
void AddBelt(Waiting& waiting, const Behavior_ConveyorBelt& belt, int end) {
    int number = end - static_cast<int>(belt.Buses().size());
    for (Behavior_Bus* bus : belt.Buses())
        waiting[number++] = bus && std::abs(bus->GetNode().LocalPosition().y) < kOpenBelt ? bus : nullptr;
}

/// Those that have not set off.
Waiting WaitingOf(const Manager_Level& level) {
    Waiting waiting;
    // One out of its garage has no number of its own: the garage gives it one.
    for (const auto& [id, bus] : level.DictionaryBus)
        if (bus->Data.localId >= 0) waiting[bus->Data.localId] = bus;

    int end = static_cast<int>(level.levelData.Lines(Data_Level::BUS).size());
    const auto garages = level.DictionaryGara.Values();
    for (std::size_t i = 0; i < garages.size(); ++i) {
        // Counted by its separators, since making records would use up their ids.
        end += std::ranges::count(level.levelData.Lines(Data_Level::GARA)[i], '.');
        AddGarage(waiting, *garages[i], end, level);
    }
    if (const auto* belts = GameManager::Get<Manager_ConveyorBelt>())
        for (const Behavior_ConveyorBelt* belt : belts->ConveyorBelts())
            AddBelt(waiting, *belt, end += belt->Data.buses.size());
    return waiting;
}

}  // namespace

Behavior_Bus* NextInSolution(const Manager_Level& level) {
    const Waiting waiting = WaitingOf(level);
    for (const int number : level.BusS)
        if (const auto next = waiting.find(number); next != waiting.end()) return next->second;
    return nullptr;
}

bool KeepsToSolution(const Manager_Level& level) {
    const Waiting waiting = WaitingOf(level);
    const auto next = std::ranges::find_if(level.BusS, [&](int number) { return waiting.contains(number); });
    return std::all_of(next, level.BusS.end(), [&](int number) { return waiting.contains(number); }) &&
           std::ssize(waiting) == level.BusS.end() - next;
}

}  // namespace lanehop::drive
