// The clock that stands beside a countdown, and the countdown to the next day.
#pragma once

#include <cstdint>

#include "engine/base/signal.h"
#include "engine/ui/text.h"

namespace lanehop {

/// A clock face, 80 across, whose hand makes a quarter turn for each tick.
class UIClockWise : public ui::Widget<UIClockWise> {
public:
    /// Call it once a second. A call within half a second of the last is ignored.
    void DoAnim();

private:
    void OnCreated() override;

    ui::Node* hand_ = nullptr;
    int rotateIndex_ = 0;
    bool isAnim_ = false;
};

/// A clock and a time on a dark plate, 300 x 72.
class CountdownView : public ui::Widget<CountdownView> {
public:
    /// Also ticks the clock.
    void Show(std::string time);

    ui::Text* textTime = nullptr;
    UIClockWise* uiClockWise = nullptr;

protected:
    void OnCreated() override;
};

class UITimeNextDay : public CountdownView {
public:
    Signal<> actionWhenNextDay;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTick(std::int64_t secondsLeft);
};

}  // namespace lanehop
