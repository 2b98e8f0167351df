// The win popup's chest: shows the step that this win made, and acts out the opening when that fills it.
// The player record has already granted what comes out.
#pragma once

#include <vector>

#include "common_ui/rewards/chest_view.h"
#include "common_ui/rewards/popup_reward.h"
#include "common_ui/rewards/ui_reward.h"
#include "engine/ui/particles.h"
#include "player/progress/end_level_chests.h"

namespace lanehop {

class UIChestEndLevel : public ui::Widget<UIChestEndLevel> {
public:
    /// Shows the progress as it was before the win.
    void SetBeginChest();
    /// Moves it one step, and opens the reward frame if the chest is full.
    Routine UpdateChest();
    /// From SetBeginChest of a filling win until its rewards have been claimed.
    bool IsOpeningChest() const { return isOpeningChest_; }
    /// From the opening of the reward frame until the chest is back in its holder.
    bool IsInRewardFrame() const { return isInRewardFrame_; }

private:
    void OnCreated() override;
    void ShowProgress(ChestProgress progress);

    void OpenReward() { StartRoutine(Appear()); }
    Routine Appear();
    Routine Drop();
    void ClaimReward();
    Routine Claim();
    /// Whether it was gold.
    bool SendToCounter(UIReward& item);
    void ReturnHome();

    ChestView* chest_ = nullptr;
    kit::ProgressView* fillBarChest_ = nullptr;
    ui::Particles *fxOpen_ = nullptr, *fxCheckPoint_ = nullptr;
    ui::Node* fxGlow_ = nullptr;
    Handle<Node> cacheParent_;
    std::vector<Handle<UIReward>> items_;
    bool isOpeningChest_ = false;
    bool isInRewardFrame_ = false;
};

}  // namespace lanehop
