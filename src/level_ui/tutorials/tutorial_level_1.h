// The first five taps: arrows, then how many a car, a van and a bus seat, and then the rest of the board.
#pragma once

#include "core/tutorial/runtime_click_tutorial_step.h"
#include "level_ui/tutorials/hand_cursor.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class Tutorial_Level_1 : public Tutorial {
public:
    Tutorial_Level_1() : Tutorial(false) {}

private:
    void OnCreated() override;
    void OnStarted() override;
    void StartStep(int index);
    void ShowMessage(int index, Action onGrown);
    void EndTutorial();

    ui::Image* panel_ = nullptr;
    ui::Text* tutorialMessage_ = nullptr;
    ui::Node* seatsRow_ = nullptr;
    HandCursor* hand_ = nullptr;
};

}  // namespace lanehop
