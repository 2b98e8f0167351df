// Tweens: a value moved over time. They start by themselves and chain like a sentence.
//
//     co_await Tween::RotateZ(arm_, 90.f, 0.3f).Ease(Ease::OutBack);
//     Tween::Fade(glow_, 1.f, 0.3f).Loops(8, Loop::Yoyo).BindTo(this);
//     Tween::Value(this, 0, gold, 0.5f, [this](int shown) { ShowGold(shown); });
//     Tween::Sequence(this).Append(Tween::ScaleY(model_, 0.3f, 0.1f)).Interval(0.1f).Call(Bind(&Bus::Paint));
//
// A target is given as a reference, pointer or Handle. A tween is killed when its target is destroyed or goes back
// into a pool, but runs on while the target is merely inactive. It reads its start value when it begins, after its
// delay. Tweens step after the frame's routines, in the order they were made; their callbacks may do anything.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

namespace lanehop {

namespace ui {
class Node;
}
namespace detail {
class Timeline;
}
class TweenSequence;

/// `Yoyo` plays every second loop backwards; `Incremental` (not for paths or sequences) goes on from the last end.
enum class Loop { Restart, Yoyo, Incremental };
/// `Fast` turns each angle the short way; `Beyond360` goes the whole way to the number given.
enum class RotateMode { Fast, Beyond360 };
enum class PathType { Linear, CatmullRom };
enum class Callbacks { Run, Skip };

/// A cheap handle. Dropping it leaves the tween running; every call on an empty or ended one does nothing.
class Tween {
public:
    using Target = Handle<const Object>;
    static constexpr int kForever = -1;

    Tween() = default;

    // ---- Position: in the world, or in the parent's frame ----

    static Tween Move(Handle<Node> node, Vec3 to, float seconds);
    static Tween MoveX(Handle<Node> node, float to, float seconds);
    static Tween MoveY(Handle<Node> node, float to, float seconds);
    static Tween MoveZ(Handle<Node> node, float to, float seconds);
    static Tween LocalMove(Handle<Node> node, Vec3 to, float seconds);
    static Tween LocalMoveX(Handle<Node> node, float to, float seconds);
    static Tween LocalMoveY(Handle<Node> node, float to, float seconds);
    static Tween LocalMoveZ(Handle<Node> node, float to, float seconds);

    /// Travels at an even pace, in `jumps` arcs that rise `power` along +y.
    static Tween Jump(Handle<Node> node, Vec3 to, float power, int jumps, float seconds);
    static Tween LocalJump(Handle<Node> node, Vec3 to, float power, int jumps, float seconds);

    /// From where the node stands through every point. Progress is measured along the path's length.
    static Tween Path(Handle<Node> node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
    static Tween LocalPath(Handle<Node> node, std::vector<Vec3> points, float seconds,
                           PathType type = PathType::Linear);

    // ---- Scale and rotation. Angles are Euler degrees. ----

    static Tween Scale(Handle<Node> node, Vec3 to, float seconds);
    static Tween Scale(Handle<Node> node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    static Tween ScaleX(Handle<Node> node, float to, float seconds);
    static Tween ScaleY(Handle<Node> node, float to, float seconds);
    static Tween ScaleZ(Handle<Node> node, float to, float seconds);

    static Tween Rotate(Handle<Node> node, Vec3 to, float seconds, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Handle<Node> node, Vec3 to, float seconds, RotateMode mode = RotateMode::Fast);
    /// The local angle about z alone.
    static Tween RotateZ(Handle<Node> node, float to, float seconds, RotateMode mode = RotateMode::Fast);

    // ---- Wobbles, in the parent's frame. They end where they began. `vibrato` is swings a second. ----

    /// Out by `punch`, then back and forth ever less. `elasticity` 0..1 is how far it swings to the other side.
    static Tween PunchPosition(Handle<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Handle<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Handle<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// In random directions, up to `strength` on each axis, dying away.
    static Tween ShakePosition(Handle<Node> node, Vec3 strength, float seconds, int vibrato = 10);
    static Tween ShakeRotation(Handle<Node> node, Vec3 strength, float seconds, int vibrato = 10);
    static Tween ShakeScale(Handle<Node> node, Vec3 strength, float seconds, int vibrato = 10);

    // ---- Interface nodes: the anchored position and the size ----

    static Tween AnchorMove(Handle<ui::Node> node, Vec2 to, float seconds);
    static Tween AnchorMoveX(Handle<ui::Node> node, float to, float seconds);
    static Tween AnchorMoveY(Handle<ui::Node> node, float to, float seconds);
    static Tween Resize(Handle<ui::Node> node, Vec2 to, float seconds);

    // ---- Anything else ----

    /// For an Object with Alpha() and SetAlpha(), or else with GetColor() and SetColor().
    static Tween Fade(auto&& target, float alpha, float seconds);
    /// For an Object with GetColor() and SetColor().
    static Tween Tint(auto&& target, Color to, float seconds);

    /// Hands `set` each value between the two. Its captures need no Bind: it is never called once `owner` is gone.
    template <Tweenable T>
    static Tween Value(Target owner, T from, T to, float seconds, std::invocable<T> auto set) {
        return Property(
            owner, [from] { return from; }, std::move(set), to, seconds);
    }
    /// The same from whatever `get` returns when the tween begins.
    template <Tweenable T>
    static Tween Property(Target owner, std::invocable auto get, std::invocable<T> auto set, T to, float seconds) {
        return Drive(owner, detail::MakeChannel<T>(std::move(get), std::move(set)), detail::Pack(to), seconds);
    }
    /// Runs the action later, unless its owner is gone by then. BindTo a node to have it killed with that node's.
    static Tween DelayedCall(float seconds, Action action);
    /// An empty sequence that lives no longer than `owner`, which is also its target.
    static TweenSequence Sequence(Target owner);

    // ---- Settings; all but the last few are for before it begins ----

    /// The default is OutQuad; for sequences and jumps, Linear.
    Tween Ease(lanehop::Ease ease) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// `count` plays in all, or kForever.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// Sets this start value at once, even ahead of a delay. One number serves for all of a vector's axes.
    template <Tweenable T>
    Tween From(T start) const {
        return FromPacked(detail::Pack(start));
    }
    /// Jumps to the given end value at once, and goes from there to the present one. Say Relative before this.
    Tween From() const;
    /// The end value, or a path's points, are counted from the start value.
    Tween Relative() const;
    /// `seconds` is read as units a second. Not for the members of a sequence.
    Tween SpeedBased() const;
    /// Writes whole numbers only.
    Tween Snapping() const;
    /// A path turns its node's +z along the way.
    Tween LookAhead() const;
    /// Runs on real time, and so through a pause.
    Tween Unscaled(bool unscaled = true) const;
    Tween TimeScale(float scale) const;
    /// Makes `target` the one by which KillAll and CompleteAll find it. It now ends with either object.
    Tween BindTo(Target target) const;
    Tween Id(std::string id) const;

    // ---- Callbacks; each replaces the one before. One that throws is logged. ----

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// At the end of every loop.
    Tween OnLoop(Action action) const;
    /// Not when it is killed.
    Tween OnComplete(Action action) const;
    /// With the index of each of a path's points as it is reached.
    Tween OnWaypoint(Callback<void(int)> callback) const;

    // ---- Control ----

    /// Neither completed nor killed; it may be paused or in its delay.
    bool IsActive() const;
    bool IsPlaying() const;
    Tween Pause() const;
    Tween Play() const;
    /// Jumps to the end. An endless tween has none, and goes on.
    void Complete(Callbacks callbacks = Callbacks::Run) const;
    /// Stops it where it is.
    void Kill() const;
    /// Waits until it has completed or been killed.
    Wait operator co_await() const;

    // A node and each of its components are different targets. A sequence's members are not found on their own.
    static void CompleteAll(Target target, Callbacks callbacks = Callbacks::Run);
    static void CompleteAll(std::string_view id, Callbacks callbacks = Callbacks::Run);
    static void KillAll(Target target);
    static void KillAll(std::string_view id);
    /// Kills the tweens of the node, of all below it, and of their components.
    static void KillWithin(const Node& node);
    static bool IsTweening(Target target);
    /// The active tweens of a target, oldest first.
    static std::vector<Tween> AllOf(Target target);

private:
    friend class TweenSequence;
    friend class TweenPlayer;

    explicit Tween(std::shared_ptr<detail::Timeline> timeline) : timeline_(std::move(timeline)) {}
    static Tween Drive(Target owner, detail::Channel channel, detail::Packed to, float seconds);
    Tween FromPacked(detail::Packed start) const;

    std::shared_ptr<detail::Timeline> timeline_;
};

/// Tweens laid out on one time line. A member is handed over fresh, with its settings made, and from then on is
/// played by the sequence alone. Give the sequence's own settings last.
class TweenSequence : public Tween {
public:
    /// After everything so far.
    TweenSequence Append(Tween tween) const;
    /// Together with the last one appended.
    TweenSequence Join(Tween tween) const;
    TweenSequence Insert(float atSeconds, Tween tween) const;
    /// Appends a pause.
    TweenSequence Interval(float seconds) const;
    /// Appends a call.
    TweenSequence Call(Action action) const;
    TweenSequence InsertCall(float atSeconds, Action action) const;

    TweenSequence() = default;

private:
    friend class Tween;
    explicit TweenSequence(Tween tween) : Tween(std::move(tween)) {}
};

Tween Tween::Fade(auto&& target, float alpha, float seconds) {
    const Handle object(target);
    return Property(
        object, [object] { return detail::AlphaOf(*object); },
        [object](float value) { detail::SetAlphaOf(*object, value); }, alpha, seconds);
}

Tween Tween::Tint(auto&& target, Color to, float seconds) {
    const Handle object(target);
    return Property(
        object, [object] { return object->GetColor(); }, [object](Color value) { object->SetColor(value); }, to,
        seconds);
}

}  // namespace lanehop
