/*
 * Carries out the clock of a tween. Seek works out the phase, the loop and the progress within it
 * from a time, then has the motion show that and runs the callbacks. Begin runs once, when the
 * delay has passed. A callback or a failing motion can end the tween midway, so Seek checks again
 * before it goes on.
 */
#include "engine/tween/timeline.h"

#include <limits>

#include "engine/base/log.h"

namespace lanehop::detail {
namespace {

/// Frames never add up to a duration exactly; that must not cost a tween one more frame.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void Motion::SetEase(Ease ease) {
    ease_ = ease;
    curve_.reset();
}

void Motion::SetEase(Curve curve) { curve_ = std::move(curve); }

Timeline::Timeline(std::optional<Tween::Target> subject, std::unique_ptr<Motion> motion, float seconds)
    : subject(subject), target(subject), motion(std::move(motion)), duration(std::max(seconds, 0.f)) {}

double Timeline::TotalSeconds() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

void Timeline::Seek(double time, Callbacks callbacks) {
    const bool inDelay = time < delay - kTimeSlack;
    if (!begun_ && !inDelay && IsActive()) Begin(callbacks);
    if (!IsActive()) return;

    const Phase phase = inDelay ? Phase::Before : time < TotalSeconds() - kTimeSlack ? Phase::During : Phase::After;
    // A tween resting before its start or past its end writes nothing more, which leaves the value
    // to others.
    if (std::exchange(phase_, phase) == phase && phase != Phase::During) return;

    double played = phase == Phase::After ? loops : 0;
    if (phase == Phase::During && duration > 0) played = std::max(time - delay, 0.0) / duration;
    const int lap = phase == Phase::After ? loops - 1 : static_cast<int>(played);
    // A long frame may finish several loops; each still shows its end and calls onLoop. With a
    // delay of 1, a duration of 2 and three loops, time 6 gives 2.5 played: two ends, then half of
    // the third.
    while (lap_ < lap) {
        Show(1, callbacks);
        ++lap_;
        if (!Tell(onLoop, callbacks)) return;
        if (loop != Loop::Yoyo) motion->Rewind();
    }
    lap_ = lap;

    if (phase == Phase::Before) motion->Rewind();
    Show(static_cast<float>(played - lap), callbacks);
    if (!Tell(onUpdate, callbacks) || phase != Phase::After || !Tell(onLoop, callbacks)) return;
    // A member stays at hand, since its sequence may loop.
    if (!isMember) Kill();
    // By now Kill may have ended the tween, and Tell would then skip the callback.
    if (callbacks == Callbacks::Run) Guarded("tween", onComplete);
}

void Timeline::Begin(Callbacks callbacks) {
    begun_ = true;
    if (!Guarded("tween", [&] { motion->Begin(); })) return Kill();
    // The distance is known only after the motion has begun: 10 units at 5 a second last 2
    // seconds.
    if (speedBased) duration = duration > 0 ? motion->Distance() / duration : 0;
    Tell(onStart, callbacks);
}

void Timeline::Show(float t, Callbacks callbacks) {
    if (loop == Loop::Yoyo && lap_ % 2 == 1) t = 1 - t;
    if (!Guarded("tween", [&] { motion->Show(t, loop == Loop::Incremental ? lap_ : 0, callbacks); })) Kill();
}

bool Timeline::Tell(const Action& action, Callbacks callbacks) const {
    if (callbacks == Callbacks::Run && IsActive()) Guarded("tween", action);
    return IsActive();
}

void Timeline::Kill() {
    ended_ = true;
    // The list stays whole, since a callback may call this while SequenceMotion is walking it.
    for (const Member& member : members) member.timeline->Kill();
}

void Timeline::Release() {
    ended_ = true;
    for (const Member& member : std::exchange(members, {})) member.timeline->Release();
    onStart = onUpdate = onLoop = onComplete = {};
    motion.reset();
}

}  // namespace lanehop::detail
