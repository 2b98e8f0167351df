/*
 * A press waits one frame and then runs the vehicle's current action; the default action hands the
 * vehicle's id to the move manager, or logs the tap when that manager is not live.
 */
#include "core/vehicle/click_bus.h"

#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "player/config/game_context.h"
#include "sdk/facade/log_lumetrix.h"

namespace lanehop {

void Click_Bus::OnPress() {
    After(NextFrame(), [this] { OnMouseDownAction(); });
}

void Click_Bus::OnMouseDownDefaultAction() {
    Manager_BusMove& moves = *GameManager::Get<Manager_BusMove>();
    if (moves.IsLive()) return moves.MoveBus(bus.Data.id);
    LogLumetrix::LogEvent("Click_On_Bus", {{"Click_On_Bus", "Don't Move"}}, GameContext::LevelCurrent());
}

bool Click_Bus::WouldDefaultActionMove() const { return GameManager::Get<Manager_BusMove>()->WouldMove(bus); }

}  // namespace lanehop
