// Puts the interface around a board, and answers what the board asks to be shown.
#pragma once

#include "core/game/level_presenter.h"

namespace lanehop {

class GameManager;

class LevelScreen : public LevelPresenter {
public:
    /// Adds the HUD and the interface's managers to a level scene that has its SceneUi and its board.
    static LevelScreen& AddTo(Node& sceneRoot, GameManager& game);

private:
    void OnLevelInitialized() override;
    void OnBoardBuilt() override;
    void OnStart() override;
    void OnLevelShown() override;
    void HideHud() override;

    void SetAmountLeft(int passengers) override;

    bool IsDoingSlot() const override;
    bool HasSlotBooster() const override;
    void ShowSlotBoosterPopup() override;
    void ShowAddSlotPopup() override;
    Routine DoBonusSlot(Behavior_ParkingLot& lot) override;

    Routine ShowWinBanner() override;
    void ShowWinPopup(bool replace) override;
    void ShowReviewPrompt(Action onLeave, std::string thanks, bool lastChance) override;
    Routine ShowOutOfSpaceBanner(std::string text) override;
    void ShowLosePopup() override;
};

}  // namespace lanehop
