// The daily login's bubble in the home screen's right column, with its red dot. It has no level threshold: a tap
// opens the daily popup at any level.
#pragma once

#include "common_ui/events/notify_event.h"
#include "engine/scene/pool.h"
#include "engine/ui/element.h"
#include "events/progress/daily_login/wrapper_daily_login.h"

namespace lanehop {

class EBubbleDailyLogin : public ui::Widget<EBubbleDailyLogin> {
public:
    /// The bubble, for HomeBubbleScriptable.
    static Prefab Template();

    void OnClick();

private:
    void OnCreated() override;
    void OnEnabled() override;

    WrapperDailyLogin* _wrapper = nullptr;
};

/// The red dot: today's card not yet won, and each milestone reached and not claimed.
namespace NotifyDailyLogin {
int MiniGame(WrapperDailyLogin& wrapper);
int Progress(WrapperDailyLogin& wrapper);
}  // namespace NotifyDailyLogin

}  // namespace lanehop
