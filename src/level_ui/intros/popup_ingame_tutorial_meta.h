// Introduces an obstacle on the level that brings it in, at every attempt, with the board's own in the spotlight.
#pragma once

#include <optional>

#include "common_ui/flow/flow_roles.h"
#include "level_ui/intros/meta_tutorial.h"
#include "mechanics/spotlight.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupIngameTutorialMeta : public BasePopup<PopupIngameTutorialMeta> {
public:
    /// Runs `callback` when it has been closed, or at once when no introduction is due.
    static void ShowIfAvailable(Action callback);

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;

    void SetupTutorial(const MetaTutorial& intro);
    void NextStepOrEndTutorial();
    Routine OnExecuteTutorial();
    void ShowVipTrails(bool shown) const;

    kit::RibbonView* metaName_ = nullptr;
    /// The text in use: beside the obstacle's picture, or under the crew or alone.
    ui::Text* metaDescription_ = nullptr;
    ui::Text *besidePicture_ = nullptr, *belowCrew_ = nullptr;
    ui::Image *crew_ = nullptr, *elementImage_ = nullptr, *passengerImage_ = nullptr;
    ui::Text* weightText_ = nullptr;
    /// An obstacle's picture and its text, side by side.
    ui::Node* obstacleRow_ = nullptr;
    ui::Image* obstacleImage_ = nullptr;

    const MetaTutorial* currentMetaTutorial_ = nullptr;
    std::size_t currentTutorialStep_ = 0;
    std::optional<Spotlight> spotlight_;
    std::vector<Handle<Node>> props_;  // glows and markers
    RoutineHandle lifting_;
};

/// The introduction's entry in the start-of-level queue.
class WrapperTutorialMeta : public Object, public IShowTutorialStartLevel {
public:
    bool ConditionStartLevelPopup() override { return true; }
    void ActionShowPopup() override;
};

}  // namespace lanehop
