/*
 * Draws a time on a plate beside a clock whose hand turns with each update. Show sets the text and
 * ticks the clock together, and UITimeNextDay calls it from a WrapperTime action that it holds
 * only while enabled. When no seconds are left, it raises actionWhenNextDay instead.
 */
#include "common_ui/widgets/countdown.h"

#include "engine/tween/tween.h"
#include "toolkit/kit/kit.h"
#include "toolkit/time/time_extension.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr std::array kHandAngles{0.f, -90.f, -180.f, -270.f};

}  // namespace

void UIClockWise::OnCreated() {
    Element::OnCreated();
    Size(80);
    ui::AddImage(GetNode(), "widgets/clock_face").Stretch();
    hand_ = &ui::AddImage(GetNode(), "widgets/clock_hand").Stretch().GetNode();
}

// The guard lifts after 0.5 s, the hand starts to turn at 0.8 s and lands at 1 s, just as the next
// one-second tick is due. The first call turns it to -90, and after -270 it wraps to 0.
void UIClockWise::DoAnim() {
    if (std::exchange(isAnim_, true)) return;
    rotateIndex_ = (rotateIndex_ + 1) % std::ssize(kHandAngles);
    Tween::Sequence(this)
        .Interval(0.5f)
        .Call(Bind([this] { isAnim_ = false; }))
        .Interval(0.3f)
        .Append(Tween::RotateZ(hand_, kHandAngles[rotateIndex_], 0.2f).Ease(Ease::InSine));
}

void CountdownView::OnCreated() {
    Element::OnCreated();
    Size(300, 72);
    kit::Plate(GetNode(), GetNode().GetSize()).Stretch();
    textTime = &kit::Label(GetNode(), "", 44).Stretch({70, 0, 18, 4});
    uiClockWise = &ui::AddWidget<UIClockWise>(GetNode(), "Clock").Size(92).Anchor(ui::Left).At(16, 2);
}

void CountdownView::Show(std::string time) {
    textTime->SetText(std::move(time));
    uiClockWise->DoAnim();
}

void UITimeNextDay::OnEnabled() {
    WrapperTime::AddAction(WrapperTime::kTimeRemainNextDay, Bind(&UITimeNextDay::OnTick));
}

void UITimeNextDay::OnDisabled() {
    WrapperTime::RemoveAction(WrapperTime::kTimeRemainNextDay, Bind(&UITimeNextDay::OnTick));
}

void UITimeNextDay::OnTick(std::int64_t secondsLeft) {
    if (secondsLeft > 0) return Show(TimeExtension::ToTime(secondsLeft, "hh:mm:ss"));
    // Listeners run before the text is set, so "Loading ..." replaces any time they show here.
    actionWhenNextDay();
    textTime->SetText("Loading ...");
}

}  // namespace lanehop
