// The last jump's small popups: the invitation (Play for the day's first climb, Try Again for the others), the gift of
// unlimited lives that comes with the first, the intro before it, the explanation, and the prize at the top.
#pragma once

#include <memory>

#include "common_ui/events/popup_event_tutorial_base.h"
#include "common_ui/rewards/ui_reward.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupPrepareLastJump : public BasePopup<PopupPrepareLastJump>, public IPopupBackOnFade {
public:
    void OnClickPlay();
    void OnClickTryAgain();

protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;

private:
    void SetUI();
    /// Closes this popup, and shows the tower a moment later with `handOver` as its back action.
    Routine IEShowPopupLastJump(Action handOver);

    kit::PushButton *btnPlay = nullptr, *btnTryAgain = nullptr;
    ui::Text* textClimbs_ = nullptr;
};

class PopupClaimLivesLastJump : public BasePopup<PopupClaimLivesLastJump> {
public:
    static constexpr int kLiveSeconds = 1800;
    void OnClickContinue();

protected:
    void Build(ui::Node& root) override;

private:
    Routine IEClaimLiveFree();

    UIReward* liveReward = nullptr;
    kit::PushButton* continue_ = nullptr;
};

class PopupIntroLastJump : public PopupEventTutorialBase<PopupIntroLastJump> {
public:
    /// Closes, and the tower plays its first climb.
    void OnClickBack() override;

protected:
    void Build(ui::Node& root) override;
    /// Keeps the panel over the tower's upper part, shrunk if need be, so that the base island, where everybody waits
    /// for the first jump, stays in view on every screen.
    void OnLateUpdate() override;

private:
    kit::PanelView* panel_ = nullptr;
};

class PopupLastJumpTutorial : public PopupEventTutorialBase<PopupLastJumpTutorial> {
protected:
    void Build(ui::Node& root) override;
};

class PopupWinLastJump : public PopupEventTutorialBase<PopupWinLastJump> {
public:
    /// The gold paid and the opponents who share it.
    PopupWinLastJump& SetData(int gold, int opponentLess);
    void OnClickClaimAnimation();

protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    /// The music, which the tower stopped for the fanfare, comes back however this closes.
    void OnHidePopup() override;

private:
    void SpawnAvatarOpponent();

    UIReward* uiReward = nullptr;
    ui::Text* textClaim = nullptr;
    ui::Node* gridLayout = nullptr;
    int gold_ = 0, numOpponentLess = 0;
};

}  // namespace lanehop
