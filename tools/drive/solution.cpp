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

}  // namespace

Behavior_Bus* NextInSolution(const Manager_Level& level) {
    Waiting waiting;
    for (const auto& [id, bus] : level.DictionaryBus) waiting[bus->Data.localId] = bus;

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

    for (const int number : level.BusS)
        if (const auto next = waiting.find(number); next != waiting.end()) return next->second;
    return nullptr;
}

}  // namespace lanehop::drive
