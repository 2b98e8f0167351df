// What happens between a level's first frame and its first tap, as entries of the popup queue.
// Their routines run on that queue, and so end with the scene.
#pragma once

#include "common_ui/flow/flow_roles.h"
#include "engine/base/object.h"

namespace lanehop {

class Tutorial;

/// The target banner; then the passengers walk in and the board takes taps.
class WrapperShowLevel : public Object, public IShowTutorialStartLevel {
public:
    bool ConditionStartLevelPopup() override { return true; }
    void ActionShowPopup() override;
};

/// The level's guided first moves. It asks for them once, so only the first level of a run can have any.
class WrapperTutorialLevel : public Object, public IShowTutorialStartLevel {
public:
    WrapperTutorialLevel();
    bool ConditionStartLevelPopup() override { return static_cast<bool>(currentTutorial_); }
    void ActionShowPopup() override;

private:
    Handle<Tutorial> currentTutorial_;
};

/// While the timed bonus runs, the first locked lot opens by itself.
class WrapperBonusSlot : public Object, public IShowBonusStartLevel {
public:
    bool ConditionStartLevelPopup() override;
    void ActionShowPopup() override;
};

/// With a full win streak, the level starts with a free shuffle.
class WrapperWinStreak : public Object, public IShowBonusStartLevel {
public:
    bool ConditionStartLevelPopup() override;
    void ActionShowPopup() override;
};

}  // namespace lanehop
