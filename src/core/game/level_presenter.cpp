/*
 * With no interface in the way, the board opens as soon as the level is shown, and a bonus slot
 * unlocks its lot at once.
 */
#include "core/game/level_presenter.h"

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"

namespace lanehop {

void LevelPresenter::OnLevelShown() {
    Manager_Level& level = *GameManager::Get<Manager_Level>();
    level.StartRoutine(level.OpenBoard());
}

Routine LevelPresenter::DoBonusSlot(Behavior_ParkingLot& lot) { co_return lot.OnEnableParkingFromAds(); }

}  // namespace lanehop
