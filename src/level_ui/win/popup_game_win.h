// Closes a won level: reveals the result, plays the streak's bonus and the chest's step, pays the gold and moves on.
#pragma once

#include <array>

#include "engine/ui/group.h"
#include "level_ui/win/ui_chest_end_level.h"

namespace lanehop {

class PopupGameWin : public BasePopup<PopupGameWin> {
public:
    PopupGameWin& SetupShowTime(float showTime);
    /// Hides every piece, for the reveal to bring in.
    PopupGameWin& DeactiveAll();

    void OnNextLevel();
    void OnClickAdsMoreGold();
    void UpdateTextBonusGold(float factor);
    /// After the delay: home, or straight to the next level while the player is new.
    static void NextLevel(float delayTime);

private:
    void Build(ui::Node& root) override;
    void BuildHeader();
    Routine OnShowPopup() override;
    void OnBackKey() override {}

    Routine RevealHeader();
    Routine RevealResult();
    Routine RevealSticker();
    Routine WinStreakAndUpdateChest();
    /// Fades all of it out while the chest opens in its frame, and back in when the chest is home.
    Routine StandAsideForTheChest();
    void ShowButtons();
    Routine WiggleAdIcon();

    bool IsBusy() const { return isAnimShowPopup_ || isAnimWinStreak_ || isLeaving_ || uiChest_->IsOpeningChest(); }
    void PayLevelGold();
    void PayDoubleGold();
    /// Hides the buttons, flies that much gold from one of them to the counter, and then leaves.
    void CollectAndLeave(int gold, const Node& from);

    ui::Node* group_ = nullptr;
    ui::Group* groupFade_ = nullptr;
    ui::Node* wellDoneRect_ = nullptr;
    ui::Particles* headerFX_ = nullptr;
    ui::Node* backlight_ = nullptr;
    UIChestEndLevel* uiChest_ = nullptr;
    /// The chest, the gold, the hint at the claim button, and that button's amount.
    std::array<ui::Node*, 4> results_{};
    ui::Image *buttonClaim_ = nullptr, *complimentSticker_ = nullptr;
    ui::Text *t_Title = nullptr, *t_Gold_NoAds = nullptr, *t_MoreGold = nullptr;
    kit::PushButton *b_Ads = nullptr, *b_Next = nullptr;
    ui::Node* timeX2GoldStarterPack_ = nullptr;

    bool isAnimShowPopup_ = false, isAnimWinStreak_ = false;
    bool isLeaving_ = false;  // a way out has been taken; the gold is paid once
};

}  // namespace lanehop
