// Plays the opening of a scene: the home screen's animations, and then the popups of the moment, one after another.
#pragma once

#include <deque>

#include "toolkit/context/singleton.h"

namespace lanehop {

class QueueActionShow : public MMSingleton<QueueActionShow> {
public:
    using RoutineFactory = Callback<Routine()>;

    /// A bubble's entrance or collect animation. Bubbles register in the scene's first frame.
    void InitBubbleActions(RoutineFactory animation) { bubbleActions_.push_back(std::move(animation)); }
    /// The adventure bar's, which comes before them. A later one replaces it.
    void InitAdventureActions(RoutineFactory animation) { adventureActions_ = std::move(animation); }

    /// Runs the next action, three frames from now.
    void DequeuePopup();
    /// DequeuePopup on the scene's queue, if it has one: how every queued action ends.
    static void HandOver();
    /// Drops the actions still waiting, and the queue is finished: an offer taken can end a level's opening.
    void Abandon();
    /// Whether every action has run and handed over.
    bool IsFinished() const { return finished_; }

private:
    void OnStarted() override;
    Routine ShowSequence(bool atHome);

    std::deque<RoutineFactory> bubbleActions_;
    std::deque<Action> popupActions_;
    RoutineFactory adventureActions_;
    bool finished_ = false;
};

}  // namespace lanehop
