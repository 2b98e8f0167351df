/*
 * Builds one row for each streak length up to WrapperLevel::kMaxWinStreak and keeps the chests in
 * itemWinStreaks_, so that the show step can open them in turn and the hide step can shut them for
 * the next show.
 */
#include "common_ui/rewards/popup_win_streak.h"

#include "player/progress/wrapper_level.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

void PopupWinStreak::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Win Streak", {.onClose = Bind(&PopupWinStreak::OnClickBack), .spacing = 22});
    kit::Body(panel, "Win levels in a row to open better chests!");
    for (int streak = 1; streak <= WrapperLevel::kMaxWinStreak; ++streak) {
        auto& row = kit::Well(panel, 220);
        itemWinStreaks_.push_back(
            &ChestView::AddTo(row, 200, ChestView::StreakSkin(streak)).Anchor(ui::Left).At(125, 2));
        kit::Caption(row, streak == 1 ? "1 win" : fmt::format("{} wins", streak), 50).Size(170, 70).At(-60, 0);
        auto& rewards = ui::AddRow(row, 14).Dock(ui::Right).At(-26, 0);
        kit::RewardTile(rewards, Icon::Gold, fmt::format("+{}", WrapperLevel::GoldWinStreakAmount(streak))).Size(154);
        if (streak == WrapperLevel::kMaxWinStreak) kit::RewardTile(rewards, Icon::Shuffle, "x1").Size(154);
    }
    kit::Caption(panel, "Lose a level and your streak starts over.", 38);
    kit::Button(panel, "Continue", kit::Green, Bind(&PopupWinStreak::OnClickBack));
}

Routine PopupWinStreak::OnShowPopup() {
    for (ChestView* chest : itemWinStreaks_) {
        // The chests open one by one, the first after 0.2 seconds and the second after 0.4.
        co_await WaitSeconds(0.2f);
        // The popup may have closed during the wait, and a chest opened now would undo the
        // shutting in OnHidePopup.
        if (!IsShowing()) co_return;
        chest->Clips().Play("open");
    }
}

void PopupWinStreak::OnHidePopup() {
    for (ChestView* chest : itemWinStreaks_) chest->Clips().Play("idle_close");
}

}  // namespace lanehop
