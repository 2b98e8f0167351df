/*
 * Plays a group of tweens as one, through a motion that shows itself by seeking its member
 * timelines. TweenSequence fills the member list before the sequence begins. From then on
 * SequenceMotion turns progress into seconds and seeks the members, forwards or backwards. Append,
 * Join and the call helpers end in Insert, which keeps the order and the total length.
 */
#include <stdexcept>

#include "engine/tween/tween_player.h"

namespace lanehop {
namespace {

using detail::Timeline;

/// Drives the members of the timeline it belongs to.
class SequenceMotion : public detail::Motion {
public:
    // OutQuad, which Motion starts with, would warp the members' common clock.
    SequenceMotion() { SetEase(Ease::Linear); }

    void Show(float t, int, Callbacks callbacks) override {
        const double time = Eased(t) * double{sequence->duration};
        if (std::exchange(shown_, time) > time) return GoBack(time, callbacks);
        for (const Timeline::Member& member : sequence->members) {
            // At the very end, rounding must not leave a member short of its own.
            const double at =
                t >= 1 ? std::max(time - member.start, member.timeline->TotalSeconds()) : time - member.start;
            member.timeline->Seek(at, callbacks);
        }
    }

    void Rewind() override { GoBack(shown_ = kBeforeStart, Callbacks::Skip); }

    // The timeline owns this motion, so a shared pointer back would form a cycle. Null until
    // Tween::Sequence sets it.
    const Timeline* sequence = nullptr;

private:
    // Must lie further below 0 than the time slack in Seek, so that a member starting at 0 without
    // delay also counts as not yet begun.
    static constexpr double kBeforeStart = -1;

    /// Last to first, so that of two members on one value the earlier has the last word.
    void GoBack(double time, Callbacks callbacks) const {
        for (auto member = sequence->members.rbegin(); member != sequence->members.rend(); ++member)
            member->timeline->Seek(time - member->start, callbacks);
    }

    double shown_ = kBeforeStart;
};

}  // namespace

TweenSequence Tween::Sequence(Target owner) {
    auto owned = std::make_unique<SequenceMotion>();
    SequenceMotion& motion = *owned;
    const Tween tween = TweenPlayer::Start(owner, std::move(owned), 0);
    motion.sequence = tween.timeline_.get();
    return TweenSequence(tween);
}

TweenSequence TweenSequence::Insert(float atSeconds, Tween tween) const {
    const auto& member = tween.timeline_;
    if (!member) return *this;
    if (!IsActive()) {
        tween.Kill();
        return *this;
    }
    if (timeline_->HasBegun() || member->HasBegun() || member->isMember || member == timeline_)
        throw std::logic_error("a sequence is put together from fresh tweens, before it begins");
    if (member->loops == kForever || member->speedBased)
        throw std::logic_error("a sequence must know how long its members last");

    member->isMember = true;
    auto& members = timeline_->members;
    // A delayed member sorts by when its motion begins: one at 0 with a delay of 1 follows one at
    // 0.5. Equal beginnings keep the order of insertion.
    const auto beginning = [](const Timeline::Member& other) { return other.start + other.timeline->delay; };
    members.insert(std::ranges::upper_bound(members, atSeconds + member->delay, {}, beginning), {atSeconds, member});
    // At 0.5, a delay of 0.25 and two loops of 0.5 end at 1.75.
    timeline_->duration = std::max(timeline_->duration, static_cast<float>(atSeconds + member->TotalSeconds()));
    return *this;
}

TweenSequence TweenSequence::Append(Tween tween) const {
    // Join leaves this time alone, so several joins start together. After appending 1 second and
    // joining 2, the next append starts at 2.
    if (timeline_) timeline_->joinTime = timeline_->duration;
    return Join(std::move(tween));
}

TweenSequence TweenSequence::Join(Tween tween) const {
    return Insert(timeline_ ? timeline_->joinTime : 0, std::move(tween));
}

TweenSequence TweenSequence::Interval(float seconds) const { return Append(DelayedCall(seconds, {})); }
TweenSequence TweenSequence::Call(Action action) const { return Append(DelayedCall(0, std::move(action))); }

TweenSequence TweenSequence::InsertCall(float atSeconds, Action action) const {
    return Insert(atSeconds, DelayedCall(0, std::move(action)));
}

}  // namespace lanehop
