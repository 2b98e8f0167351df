/*
 * Wraps the lookups, placing and effects that obstacles have in common, so that their managers
 * reach the level and the vehicle moves through one short call.
 */
#include "mechanics/obstacle/obstacle.h"

#include "core/board/dimensions.h"
#include "core/feedback/manager_effect.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop::Obstacle {

Manager_Level& Level() { return *GameManager::Get<Manager_Level>(); }
Manager_BusMove& Moves() { return *GameManager::Get<Manager_BusMove>(); }

void Place(Node& node, int x, int y, int degrees) {
    node.SetLocalPosition(Board::PositionFromFile(x, y));
    node.SetLocalEuler({0, 0, degrees});
}

std::vector<Behavior_Bus*> Listed(const std::vector<int>& localIds) {
    std::vector<Behavior_Bus*> buses = Level().DictionaryBus.Values();
    // Filters the board's own list instead of looking up the ids, so a repeated id gives its
    // vehicle once and an id with no vehicle gives nothing.
    std::erase_if(buses, [&](const Behavior_Bus* bus) { return std::ranges::count(localIds, bus->Data.localId) == 0; });
    return buses;
}

void Sparkle(const Node& at) {
    GameManager::Get<Manager_Effect>()->GetEffectAndPlay(EffectType::BusShowColor, nullptr, at.Position());
    SoundManager::Play(SoundKey::Tap);
}

}  // namespace lanehop::Obstacle
