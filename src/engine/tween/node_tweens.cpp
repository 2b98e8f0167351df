/*
 * Turns requests to move, turn, scale, resize or shake a node into running tweens. A call wraps a
 * getter and setter pair of the node in a Channel and builds a motion from it with the end value,
 * points or strength. TweenPlayer::Start then takes that motion with the node and the length, and
 * returns the handle. The helpers in the unnamed namespace choose the frame, world or parent, and
 * pick out single coordinates.
 */
#include "engine/tween/motions.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/node.h"

namespace lanehop {
namespace {

using detail::Channel;
using detail::Pack;
using detail::Packed;
using detail::WobbleMotion;

// The values 0, 1 and 2 index the coordinates of a Packed in Along, so their order matters.
enum Axis { X, Y, Z };

// Both lambdas hold a copy of the handle and dereference it at each call, so they must not run
// once the node is gone. Timeline::Seek returns early when its subject is.
template <class N, class T>
Channel Access(Handle<N> node, T (N::*get)() const, void (N::*set)(T)) {
    return detail::MakeChannel<T>([=] { return (*node.*get)(); }, [=](T value) { (*node.*set)(value); });
}

Channel WorldPosition(Handle<Node> node) { return Access(node, &Node::Position, &Node::SetPosition); }
Channel LocalPosition(Handle<Node> node) { return Access(node, &Node::LocalPosition, &Node::SetLocalPosition); }
Channel LocalScale(Handle<Node> node) { return Access<Node, Vec3>(node, &Node::LocalScale, &Node::SetLocalScale); }
Channel LocalEuler(Handle<Node> node) { return Access(node, &Node::LocalEuler, &Node::SetLocalEuler); }

// World rotation is read and set as a quaternion, so reads and writes convert. Whole turns are
// lost on the way: 730 degrees about one axis gives the same rotation as 10.
Channel WorldEuler(Handle<Node> node) {
    return detail::MakeChannel<Vec3>([=] { return ToEuler(node->Rotation()); },
                                     [=](Vec3 angles) { node->SetRotation(FromEuler(angles)); });
}

Channel AnchoredPosition(Handle<ui::Node> node) {
    return Access(node, &ui::Node::AnchoredPosition, &ui::Node::SetAnchoredPosition);
}

/// One coordinate of a vector. The others are read back at each write, so other tweens may move them.
Channel Along(Axis axis, Channel vector) {
    // With the vector at (1, 2, 3) and axis Y, writing 5 sets (1, 5, 3).
    const auto set = [=](float value) {
        Packed whole = vector.get();
        whole[axis] = value;
        vector.set(whole);
    };
    return detail::MakeChannel<float>([get = vector.get, axis] { return get()[axis]; }, set);
}

// Differs from Drive in passing the RotateMode to the motion. From 350 to 10 degrees, Fast turns
// 20 forwards, while Beyond360 turns 340 back.
Tween Turn(Handle<Node> node, Channel angles, Packed to, float seconds, RotateMode mode) {
    return TweenPlayer::Start(node, std::make_unique<detail::ValueMotion>(std::move(angles), to, mode), seconds);
}

/// Turns +z towards a direction, without rolling.
Quat Facing(Vec3 direction) {
    // Reading y as a sine needs a direction of unit length. Rounding can push y just past 1, where
    // asin would give NaN, hence the clamp. The minus is there because a positive turn about x
    // tips +z downwards.
    const float pitch = -std::asin(std::clamp(direction.y, -1.f, 1.f));
    // The direction (1, 0, 0) gives a yaw of 90 degrees; straight up gives a pitch of -90 and a
    // yaw of 0.
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

// The position channel and `turn` must speak of the same frame, or the node would face the wrong
// way under a rotated parent. Path pairs the world's two, LocalPath the parent's.
Tween Follow(Handle<Node> node, Channel position, void (Node::*turn)(Quat), std::vector<Vec3> points, float seconds,
             PathType type) {
    const auto face = [=](Vec3 direction) { (*node.*turn)(Facing(direction)); };
    return TweenPlayer::Start(
        node, std::make_unique<detail::PathMotion>(std::move(position), face, std::move(points), type), seconds);
}

}  // namespace

Tween Tween::Drive(Target owner, Channel channel, Packed to, float seconds) {
    return TweenPlayer::Start(owner, std::make_unique<detail::ValueMotion>(std::move(channel), to), seconds);
}

Tween Tween::Move(Handle<Node> node, Vec3 to, float seconds) {
    return Drive(node, WorldPosition(node), Pack(to), seconds);
}
// Can run beside MoveY and MoveZ. Beside Move on the same node both write x, and the one that
// steps later wins.
Tween Tween::MoveX(Handle<Node> node, float to, float seconds) {
    return Drive(node, Along(X, WorldPosition(node)), Pack(to), seconds);
}
Tween Tween::MoveY(Handle<Node> node, float to, float seconds) {
    return Drive(node, Along(Y, WorldPosition(node)), Pack(to), seconds);
}
Tween Tween::MoveZ(Handle<Node> node, float to, float seconds) {
    return Drive(node, Along(Z, WorldPosition(node)), Pack(to), seconds);
}

Tween Tween::LocalMove(Handle<Node> node, Vec3 to, float seconds) {
    return Drive(node, LocalPosition(node), Pack(to), seconds);
}
Tween Tween::LocalMoveX(Handle<Node> node, float to, float seconds) {
    return Drive(node, Along(X, LocalPosition(node)), Pack(to), seconds);
}
Tween Tween::LocalMoveY(Handle<Node> node, float to, float seconds) {
    return Drive(node, Along(Y, LocalPosition(node)), Pack(to), seconds);
}
Tween Tween::LocalMoveZ(Handle<Node> node, float to, float seconds) {
    return Drive(node, Along(Z, LocalPosition(node)), Pack(to), seconds);
}

Tween Tween::Scale(Handle<Node> node, Vec3 to, float seconds) {
    return Drive(node, LocalScale(node), Pack(to), seconds);
}
Tween Tween::ScaleX(Handle<Node> node, float to, float seconds) {
    return Drive(node, Along(X, LocalScale(node)), Pack(to), seconds);
}
Tween Tween::ScaleY(Handle<Node> node, float to, float seconds) {
    return Drive(node, Along(Y, LocalScale(node)), Pack(to), seconds);
}
Tween Tween::ScaleZ(Handle<Node> node, float to, float seconds) {
    return Drive(node, Along(Z, LocalScale(node)), Pack(to), seconds);
}

Tween Tween::AnchorMove(Handle<ui::Node> node, Vec2 to, float seconds) {
    return Drive(node, AnchoredPosition(node), Pack(to), seconds);
}
// Along works on a Vec2 too, because a Channel carries a Packed whatever the type of its value. Z
// would have no meaning here.
Tween Tween::AnchorMoveX(Handle<ui::Node> node, float to, float seconds) {
    return Drive(node, Along(X, AnchoredPosition(node)), Pack(to), seconds);
}
Tween Tween::AnchorMoveY(Handle<ui::Node> node, float to, float seconds) {
    return Drive(node, Along(Y, AnchoredPosition(node)), Pack(to), seconds);
}

Tween Tween::Resize(Handle<ui::Node> node, Vec2 to, float seconds) {
    return Drive(node, Access(node, &ui::Node::GetSize, &ui::Node::SetSize), Pack(to), seconds);
}

Tween Tween::Rotate(Handle<Node> node, Vec3 to, float seconds, RotateMode mode) {
    return Turn(node, WorldEuler(node), Pack(to), seconds, mode);
}
Tween Tween::LocalRotate(Handle<Node> node, Vec3 to, float seconds, RotateMode mode) {
    return Turn(node, LocalEuler(node), Pack(to), seconds, mode);
}
// Works on the local angles, unlike Rotate, and writes x and y back as it reads them.
Tween Tween::RotateZ(Handle<Node> node, float to, float seconds, RotateMode mode) {
    return Turn(node, Along(Z, LocalEuler(node)), Pack(to), seconds, mode);
}

Tween Tween::Jump(Handle<Node> node, Vec3 to, float power, int jumps, float seconds) {
    return TweenPlayer::Start(node, std::make_unique<detail::JumpMotion>(WorldPosition(node), to, power, jumps),
                              seconds);
}
// The arcs rise along the parent's y axis, so a tilted parent tilts the whole jump.
Tween Tween::LocalJump(Handle<Node> node, Vec3 to, float power, int jumps, float seconds) {
    return TweenPlayer::Start(node, std::make_unique<detail::JumpMotion>(LocalPosition(node), to, power, jumps),
                              seconds);
}

Tween Tween::Path(Handle<Node> node, std::vector<Vec3> points, float seconds, PathType type) {
    return Follow(node, WorldPosition(node), &Node::SetRotation, std::move(points), seconds, type);
}
Tween Tween::LocalPath(Handle<Node> node, std::vector<Vec3> points, float seconds, PathType type) {
    return Follow(node, LocalPosition(node), &Node::SetLocalRotation, std::move(points), seconds, type);
}

Tween Tween::PunchPosition(Handle<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return TweenPlayer::Start(node, WobbleMotion::Punch(LocalPosition(node), punch, seconds, vibrato, elasticity),
                              seconds);
}
Tween Tween::PunchRotation(Handle<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return TweenPlayer::Start(node, WobbleMotion::Punch(LocalEuler(node), punch, seconds, vibrato, elasticity),
                              seconds);
}
Tween Tween::PunchScale(Handle<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return TweenPlayer::Start(node, WobbleMotion::Punch(LocalScale(node), punch, seconds, vibrato, elasticity),
                              seconds);
}

Tween Tween::ShakePosition(Handle<Node> node, Vec3 strength, float seconds, int vibrato) {
    return TweenPlayer::Start(node, WobbleMotion::Shake(LocalPosition(node), strength, seconds, vibrato), seconds);
}
Tween Tween::ShakeRotation(Handle<Node> node, Vec3 strength, float seconds, int vibrato) {
    return TweenPlayer::Start(node, WobbleMotion::Shake(LocalEuler(node), strength, seconds, vibrato), seconds);
}
Tween Tween::ShakeScale(Handle<Node> node, Vec3 strength, float seconds, int vibrato) {
    return TweenPlayer::Start(node, WobbleMotion::Shake(LocalScale(node), strength, seconds, vibrato), seconds);
}

}  // namespace lanehop
