// The lucky wheel on the home screen: its bubble in the right column with a red dot while spins are left, the hop of
// a won level, and the trails that fly from the Play button to the bubble for each free spin earned since the last
// visit.
#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "engine/ui/element.h"
#include "events/progress/lucky_wheel/wrapper_lucky_wheel.h"

namespace lanehop {

class EBubbleAnimCollect;

class EBubbleLuckyWheel : public ui::Element {
public:
    /// The bubble, for HomeBubbleScriptable.
    static Prefab Template();
    void OnClick();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnWheelChanged();
    Routine CoCollect();

    Animator* skeleton_ = nullptr;
    EBubbleAnimCollect* animCollect_ = nullptr;
    RoutineHandle idle_;
};

/// Where the earned free spins are seen to arrive. Each time it is shown it plays the spins earned since, once.
class UpdateFreeLuckyWheel : public ui::Element {
public:
    static constexpr float kTrailSeconds = 0.5f;
    static constexpr float kBetweenSeconds = 0.05f;

    void DoClaimWinStreak(int streak, Action onComplete);
    /// Plays that many trails, leaving the stored count alone.
    void Test(int streak) { DoClaimWinStreak(streak, {}); }

private:
    void OnEnabled() override;
    /// With stored, plays and clears the count held for this showing in place of streak.
    Routine CoClaimWinStreak(int streak, Action onComplete, bool stored);
};

}  // namespace lanehop
