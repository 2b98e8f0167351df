// Announces a booster at work, and flies the badge that opens a locked lot.
#pragma once

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "toolkit/notify/notify_manager.h"

namespace lanehop {

class Behavior_ParkingLot;

class NotifierInGameBooster : public ui::Element, public INotifier {
public:
    enum class State { DoingNothing, DoingSlot };

    /// The lot opens when the badge lands on it.
    Routine DoBonusSlot(Behavior_ParkingLot& lot);
    /// Starts that for every locked lot, and does not wait.
    Routine DoBonusTripleSlot();
    Routine DoShuffle();
    Routine DoSort();

    State StateNotify() const { return badgesInFlight_ > 0 ? State::DoingSlot : State::DoingNothing; }

private:
    void OnCreated() override;
    /// A picture before a halo, with the clip "idle".
    Animator& AddAnnouncement(Sprite picture, std::string name);
    /// Removes it, and hides the notifier with the last one.
    void Dismiss(Node& announcement);

    ui::Image* imageFade_ = nullptr;
    int announcements_ = 0;
    int badgesInFlight_ = 0;
};

}  // namespace lanehop
