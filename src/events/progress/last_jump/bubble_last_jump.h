// The last jump's bubble in the home screen's left column: the time left in the day, a gauge of the climb, a bell
// that rings now and then, and a tap to the invitation or, in a climb, to the tower.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "events/progress/last_jump/wrapper_last_jump.h"
#include "toolkit/kit/kit.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

class UIClockWise;

class BubbleLastJump : public ui::Element {
public:
    /// The bubble, for HomeBubbleScriptable.
    static Prefab Template();
    void OnClickShowPopup();
    /// The gauge's fill for a climb: 0.179 on the base column to 0.821 at the top.
    static float ManaOf(int level);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SetMana();
    void AnimAppear();
    static Routine RingBell(Animator& bell);
    void DoCountTimer(std::int64_t time);
    void CallBackEndLastJump(const WrapperLastJump::EndLastJump&) { GetNode().SetActive(false); }
    void OnEvent(WrapperLastJump*) { SetMana(); }

    static constexpr float kSwaySeconds = 8;

    ui::Text* textTime = nullptr;
    kit::ProgressView* mana = nullptr;
    Animator* bell_ = nullptr;
    UIClockWise* uiClockWise = nullptr;
    RoutineHandle idle_;
    CountdownFollow timer_;
};

}  // namespace lanehop
