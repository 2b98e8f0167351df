// The win streak's chest swoops in, hands over what it holds, and swoops out.
#pragma once

#include "common_ui/rewards/chest_view.h"
#include "toolkit/notify/notify_manager.h"

namespace lanehop {

class NotifierInGameWinStreak : public ui::Element, public INotifier {
public:
    /// By the streak that the level began with; without one it ends at once, and `onArrival` is not run.
    Routine CoShowWinStreak_Gold(Node& target, Action onArrival);
    /// The full streak's free shuffle.
    Routine CoShowWinStreak_3_Booster(Node& target, Action onArrival);

private:
    void OnCreated() override;
    Routine CoBaseAnimWinStreak(int streak, Sprite reward, Node& target, Action onArrival);

    ChestView* chest_ = nullptr;
    ui::Image* reward_ = nullptr;
    int cacheWinStreak_ = 0;
};

}  // namespace lanehop
