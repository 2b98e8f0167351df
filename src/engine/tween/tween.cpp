/*
 * Gives callers their handle on a tween: settings, callbacks, control and searches. A setting
 * passes through Edit, which changes the shared timeline while it is active and returns the same
 * tween, so calls chain. Two overloads of Set tell the timeline's own settings from those of its
 * motion. Searches ask TweenPlayer::Select for matching timelines and act on the handles it
 * returns.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/tween/tween_player.h"

namespace lanehop {
namespace {

using detail::Timeline;

/// Changes the tween's timeline unless it has ended.
Tween Edit(const Tween& tween, const std::shared_ptr<Timeline>& timeline, std::invocable<Timeline&> auto change) {
    if (tween.IsActive()) change(*timeline);
    return tween;
}

template <class T>
Tween Set(const Tween& tween, const std::shared_ptr<Timeline>& timeline, T Timeline::*setting, auto value) {
    return Edit(tween, timeline, [&](Timeline& edited) { edited.*setting = std::move(value); });
}

// The motion is there to be dereferenced because Edit has checked IsActive, and Release, which
// destroys it, is for ended timelines.
template <class T>
Tween Set(const Tween& tween, const std::shared_ptr<Timeline>& timeline, T detail::Motion::*setting, auto value) {
    return Edit(tween, timeline, [&](Timeline& edited) { *edited.motion.*setting = std::move(value); });
}

// A timeline starts with an empty id, so without the check an empty search would match the unnamed
// ones.
std::vector<Tween> WithId(std::string_view id) {
    return TweenPlayer::Select([id](const Timeline& timeline) { return !id.empty() && timeline.id == id; });
}

bool SitsWithin(const std::optional<Tween::Target>& target, const Node& branch) {
    const Object* object = target ? target->Get() : nullptr;
    if (const auto* component = dynamic_cast<const Component*>(object)) object = &component->GetNode();
    const auto* node = dynamic_cast<const Node*>(object);
    return node && node->IsWithin(branch);
}

// Killing a sequence takes its members with it, so the walk stops there. Otherwise a member that
// matches is killed alone and the rest of the sequence plays on.
void KillIfWithin(Timeline& timeline, const Node& branch) {
    if (SitsWithin(timeline.subject, branch) || SitsWithin(timeline.target, branch)) return timeline.Kill();
    for (const Timeline::Member& member : timeline.members) KillIfWithin(*member.timeline, branch);
}

}  // namespace

// A plain Motion shows nothing, so the clock and onComplete do the work. There is no subject, so
// no object's end stops it unless BindTo names one.
Tween Tween::DelayedCall(float seconds, Action action) {
    return TweenPlayer::Start(std::nullopt, std::make_unique<detail::Motion>(), seconds).OnComplete(std::move(action));
}

Tween Tween::Ease(lanehop::Ease ease) const {
    return Edit(*this, timeline_, [&](Timeline& timeline) { timeline.motion->SetEase(ease); });
}

Tween Tween::Ease(Curve curve) const {
    return Edit(*this, timeline_, [&](Timeline& timeline) { timeline.motion->SetEase(std::move(curve)); });
}

// Seek needs at least one loop: a count of 0 becomes 1, and -5 becomes kForever.
Tween Tween::Loops(int count, Loop loop) const {
    Set(*this, timeline_, &Timeline::loops, count < 0 ? kForever : std::max(count, 1));
    return Set(*this, timeline_, &Timeline::loop, loop);
}

Tween Tween::From() const {
    return Edit(*this, timeline_, [](Timeline& timeline) { timeline.motion->StartFrom(std::nullopt); });
}

Tween Tween::FromPacked(detail::Packed start) const {
    return Edit(*this, timeline_, [&](Timeline& timeline) { timeline.motion->StartFrom(start); });
}

// A delay below 0 would upset a sequence's rewind, which relies on a time of -1 lying before the
// member's start.
Tween Tween::Delay(float seconds) const { return Set(*this, timeline_, &Timeline::delay, std::max(seconds, 0.f)); }
Tween Tween::Relative() const { return Set(*this, timeline_, &detail::Motion::relative, true); }
Tween Tween::SpeedBased() const { return Set(*this, timeline_, &Timeline::speedBased, true); }
Tween Tween::Snapping() const { return Set(*this, timeline_, &detail::Motion::snapping, true); }
Tween Tween::LookAhead() const { return Set(*this, timeline_, &detail::Motion::lookAhead, true); }
Tween Tween::Unscaled(bool unscaled) const { return Set(*this, timeline_, &Timeline::unscaled, unscaled); }
Tween Tween::TimeScale(float scale) const { return Set(*this, timeline_, &Timeline::timeScale, scale); }
Tween Tween::BindTo(Target target) const { return Set(*this, timeline_, &Timeline::target, target); }
Tween Tween::Id(std::string id) const { return Set(*this, timeline_, &Timeline::id, std::move(id)); }

Tween Tween::OnStart(Action action) const { return Set(*this, timeline_, &Timeline::onStart, action); }
Tween Tween::OnUpdate(Action action) const { return Set(*this, timeline_, &Timeline::onUpdate, action); }
Tween Tween::OnLoop(Action action) const { return Set(*this, timeline_, &Timeline::onLoop, action); }
Tween Tween::OnComplete(Action action) const { return Set(*this, timeline_, &Timeline::onComplete, action); }
Tween Tween::OnWaypoint(Callback<void(int)> callback) const {
    return Set(*this, timeline_, &detail::Motion::onWaypoint, callback);
}

bool Tween::IsActive() const { return timeline_ && timeline_->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !timeline_->paused; }
Tween Tween::Pause() const { return Set(*this, timeline_, &Timeline::paused, true); }
Tween Tween::Play() const { return Set(*this, timeline_, &Timeline::paused, false); }

void Tween::Complete(Callbacks callbacks) const {
    // A member's clock belongs to its sequence. An endless tween has an infinite total, so Seek
    // would take infinity for its end and count with -1 loops.
    if (IsActive() && !timeline_->isMember && timeline_->loops != kForever)
        timeline_->Seek(std::numeric_limits<double>::infinity(), callbacks);
}

void Tween::Kill() const {
    if (timeline_) timeline_->Kill();
}

Wait Tween::operator co_await() const {
    return WaitUntil([self = *this] { return !self.IsActive(); });
}

std::vector<Tween> Tween::AllOf(Target target) {
    // Compares the target, not the subject, so after BindTo the tween is found by its new object
    // alone.
    return TweenPlayer::Select([&](const Timeline& timeline) { return timeline.target == target; });
}

bool Tween::IsTweening(Target target) { return !AllOf(target).empty(); }

void Tween::CompleteAll(Target target, Callbacks callbacks) {
    // AllOf returns a list of its own, so callbacks may start or end tweens meanwhile. New ones
    // are not completed, and Complete passes over ended ones.
    for (const Tween& tween : AllOf(target)) tween.Complete(callbacks);
}

void Tween::CompleteAll(std::string_view id, Callbacks callbacks) {
    for (const Tween& tween : WithId(id)) tween.Complete(callbacks);
}

void Tween::KillAll(Target target) { std::ranges::for_each(AllOf(target), &Tween::Kill); }
void Tween::KillAll(std::string_view id) { std::ranges::for_each(WithId(id), &Tween::Kill); }

void Tween::KillWithin(const Node& node) {
    // Selects them all, because a member is reached through its sequence, whose own target may lie
    // elsewhere.
    for (const Tween& tween : TweenPlayer::Select([](const Timeline&) { return true; }))
        KillIfWithin(*tween.timeline_, node);
}

}  // namespace lanehop
