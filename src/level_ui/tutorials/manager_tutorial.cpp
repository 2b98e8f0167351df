/*
 * Creates the tutorial of level 1, hidden and stretched over the popup stack; each successful call
 * adds a new node, so one call per level is enough.
 */
#include "level_ui/tutorials/manager_tutorial.h"

#include "level_ui/tutorials/tutorial_level_1.h"
#include "player/config/game_context.h"
#include "toolkit/popup/popup_ui_manager.h"

namespace lanehop {

Tutorial* Manager_Tutorial::Get() {
    if (!GameDataCenter::Get<WrapperLevel>() || GameContext::LevelCurrent() != 1) return nullptr;
    return &ui::AddNode(PopupUIManager::Instance().StackPopupTrans(), "Tutorial")
                .Stretch()
                .Shown(false)
                .Add<Tutorial_Level_1>();
}

}  // namespace lanehop
