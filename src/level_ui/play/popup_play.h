// The dialog in front of a level: on the home screen to start it, and after a loss to try again.
#pragma once

#include "common_ui/rewards/chest_view.h"
#include "level_ui/play/banner_popup_play_manager.h"
#include "level_ui/play/super_vip_progress.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupPlay : public BasePopup<PopupPlay> {
public:
    enum class State { Start, TryAgain };

    PopupPlay& SetAsPlay() { return SetState(State::Start); }
    PopupPlay& SetAsTryAgain() { return SetState(State::TryAgain); }

    /// Whether the player is far enough in to be shown interstitials.
    static bool IsShowAds();
    /// Reports the attempt in the open level scene as failed.
    static void LogLevelFailed();

    void OnClickPlay();
    void OnClickBack() override;
    void OnClickInfoWinStreak();

private:
    void Build(ui::Node& root) override;
    void BuildStreakRow(Node& panel);
    Routine OnShowPopup() override;
    void OnHidePopup() override { bannerManager_->OnHide(); }
    void OnEnabled() override;
    void OnDisabled() override;

    PopupPlay& SetState(State state);
    void UpdateUI();
    void ShowTimers();
    void ShowWinStreak();
    void TryAgain();
    void OnBackWhenTryAgain();

    State state_ = State::Start;
    bool isLeaving_ = false;  // a retry or a way out has been taken, and counts once

    kit::PanelView* goMain_ = nullptr;
    ui::Image* picture_ = nullptr;
    ui::Text* textMode_ = nullptr;
    kit::AmountView *goBonusSlot_ = nullptr, *goX2Tag_ = nullptr;
    ChestView* streakChest_ = nullptr;
    kit::ProgressView* imageFillBar_ = nullptr;
    ui::Node *goUnlocked_ = nullptr, *goUnlockLevel_ = nullptr;
    ui::Text* textUnlockLevel_ = nullptr;
    kit::PushButton *goInfo_ = nullptr, *play_ = nullptr;
    SuperVipProgress* superVip_ = nullptr;
    BannerPopupPlayManager* bannerManager_ = nullptr;
};

}  // namespace lanehop
