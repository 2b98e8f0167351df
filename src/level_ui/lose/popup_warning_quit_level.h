// Stands between the player and giving up: each press of Quit shows one more thing it costs, and the last loses the
// level.
#pragma once

#include <deque>
#include <vector>

#include "common_ui/rewards/chest_view.h"
#include "level_ui/lose/ui_button_revival.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupWarningQuitLevel : public BasePopup<PopupWarningQuitLevel> {
public:
    /// After a loss: offers the revive, and keeps the gold bar in sight for it.
    PopupWarningQuitLevel& OpenByLose();
    /// In the midst of play: offers to go on.
    PopupWarningQuitLevel& OpenByButtonQuit();

    void OnQuit();
    void OnHoldToSeeBoard();
    void OnReleaseToHideBoard();

private:
    void Build(ui::Node& root) override;
    void BuildStreakWarning(ui::Node& stage);
    Routine OnShowPopup() override;
    void OnHidePopup() override;
    void OnBackKey() override {}

    /// Whether there is any.
    bool ShowLostRewards();
    void ShowStreakRow();
    void ShowNextWarning();
    Routine Quit();

    ui::Node *goLife_ = nullptr, *goLastJump_ = nullptr, *goStreak_ = nullptr;
    ui::Text* textLevelJump_ = nullptr;
    ui::Node* lostArea_ = nullptr;
    kit::ProgressView* fillBarWinStreak_ = nullptr;
    std::vector<ChestView*> itemWinStreaks_;
    std::vector<ui::Image*> lockWinStreak_;
    UIButtonRevival* groupRevive_ = nullptr;
    kit::PushButton *groupContinue_ = nullptr, *quit_ = nullptr;

    std::deque<ui::Node*> warningsLeft_;
    ui::Node* currentWarning_ = nullptr;
    int cacheWinStreak_ = 0;
    bool givenUp_ = false, afterLoss_ = false;
};

}  // namespace lanehop
