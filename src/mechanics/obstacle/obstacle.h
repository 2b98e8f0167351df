// What the obstacles' rules share: the base of their managers, and their way onto the board.
#pragma once

#include "core/board/manager_level.h"
#include "core/vehicle/manager_bus_move.h"

namespace lanehop {

/// The manager of an obstacle. It overrides only the steps that it needs.
class ObstacleManager : public Component, public IManagerMeta {
public:
    void PrepareOnAwake() override {}
    void Load() override {}
};

namespace Obstacle {

Manager_Level& Level();
Manager_BusMove& Moves();

template <class T = Node>
T& Spawn(const Prefab& prefab, Node& parent) {
    return Pool::Named(Pool::kGeneral).Spawn<T>(prefab, parent);
}
/// By the position and rotation of a level file.
void Place(Node& node, int x, int y, int degrees);

/// The vehicles on the board whose `localId` is listed, in the board's order.
std::vector<Behavior_Bus*> Listed(const std::vector<int>& localIds);

/// The twinkle and click of something coming unlocked.
void Sparkle(const Node& at);

}  // namespace Obstacle

}  // namespace lanehop
