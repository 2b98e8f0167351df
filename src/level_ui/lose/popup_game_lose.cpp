/*
 * Offers a revive after a lost level and, when the player declines, leads out of it. Closing the
 * panel takes one of two ways: past a set level it hands over to the quit warning, otherwise it
 * loads the next scene at once and books the loss here.
 */
#include "level_ui/lose/popup_game_lose.h"

#include "common_ui/feature_hooks.h"
#include "core/level/load_level_extensions.h"
#include "core/passengers/elo_manager.h"
#include "level_ui/hud/in_game_ui.h"
#include "level_ui/lose/popup_warning_quit_level.h"
#include "level_ui/play/popup_play.h"
#include "player/config/game_context.h"

namespace lanehop {

void PopupGameLose::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Keep Going?", {.onClose = Bind(&PopupGameLose::OnClickExit), .tone = kit::Red});
    panel.At(0, 60).close->Named("Exit");
    kit::Showcase(panel, Sprite("popups/jam")).Size(560, 350);
    kit::Body(panel, "Revive to sort the queue and get everyone moving again!");
    revival_ = &ui::AddWidget<UIButtonRevival>(panel, "Revival", *this);
    packSlot_ =
        &ui::AddNode(panel, "PackSlot").Size(1000, 360).Anchor(ui::Bottom).Pivot(ui::Top).At(0, -20).OutsideLayout();
    if (const auto& fill = FeatureHooks::Instance().fillPackSlot) fill(*packSlot_, PackSlotOf::LosePopup);
}

Routine PopupGameLose::OnShowPopup() {
    revival_->Setup();
    InGameUI::Instance().ShowBarTop(1, 0);
    co_return;
}

void PopupGameLose::OnHidePopup() { InGameUI::Instance().ShowBarTop(0, 0); }

void PopupGameLose::OnClickExit() {
    // If levelToHome() is 5, level 6 goes to the warning while level 5 falls through and leaves
    // directly.
    if (GameContext::levelToHome() < GameContext::LevelCurrent())
        return PopupWarningQuitLevel::Get().OpenByLose().ShowPopupReplace(false);
    if (leaving_) return;
    // The filled optional also marks that leaving has begun, so a second press cannot book the
    // loss twice.
    leaving_.emplace();
    LoadLevelExtensions::GetNextLevelAndChangeScene();
    PopupPlay::LogLevelFailed();
    EloManager::CalculateElo(EloManager::Result::Lose);
}

}  // namespace lanehop
