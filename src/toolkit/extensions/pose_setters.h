// One-line changes to a part of a node's pose: SetLocalPositionX(node, 2), AddEulerAnglesZ(node, 90),
// ClampLocalScale(node, min, max). Each keeps the coordinates it does not name.
#pragma once

#include "engine/scene/node.h"

namespace lanehop::inline KivVesparToolkit {

namespace pose {

/// One of the five vectors of a pose.
struct Vector {
    // Plain function pointers, which lambdas without captures convert to, so the vectors below can
    // be compile-time constants.
    Vec3 (*get)(const Node&);
    // Writes all three coordinates at once, so a change to one of them has to start from what get
    // returns.
    void (*set)(Node&, Vec3);
};

inline constexpr Vector kPosition{[](const Node& node) { return node.Position(); },
                                  [](Node& node, Vec3 v) { node.SetPosition(v); }};
inline constexpr Vector kLocalPosition{[](const Node& node) { return node.LocalPosition(); },
                                       [](Node& node, Vec3 v) { node.SetLocalPosition(v); }};
// The angles are worked out from the rotation at each read. Several sets of angles describe the
// same rotation, so a read may not give back the numbers last written.
inline constexpr Vector kEulerAngles{[](const Node& node) { return ToEuler(node.Rotation()); },
                                     [](Node& node, Vec3 v) { node.SetRotation(FromEuler(v)); }};
// Uses the node's own local angle calls instead of converting a rotation here.
inline constexpr Vector kLocalEulerAngles{[](const Node& node) { return node.LocalEuler(); },
                                          [](Node& node, Vec3 v) { node.SetLocalEuler(v); }};
// Scale has only this local form; there is no world counterpart among these vectors.
inline constexpr Vector kLocalScale{[](const Node& node) { return node.LocalScale(); },
                                    [](Node& node, Vec3 v) { node.SetLocalScale(v); }};

// What the names below are made of. The forms that take only x and y keep z.

struct Set {
    // The number of values picks the overload: one float fills all three coordinates, two set x
    // and y, three set everything. On (1, 5, 3), the arguments 7, 8 give (7, 8, 3).
    Vector vector;
    void operator()(Node& node, Vec3 value) const { vector.set(node, value); }
    void operator()(Node& node, float all) const { vector.set(node, Vec3(all)); }
    void operator()(Node& node, float x, float y, float z) const { vector.set(node, {x, y, z}); }
    void operator()(Node& node, float x, float y) const { vector.set(node, {x, y, vector.get(node).z}); }
};

struct SetAxis {
    Vector vector;
    // 0 for x, 1 for y, 2 for z. It indexes a Vec3 directly, so no other value is allowed.
    int axis;
    void operator()(Node& node, float value) const;
};

struct Add {
    Vector vector;
    // Adds coordinate by coordinate. For the angle vectors this sums the angles, which in general
    // is not the same as applying one rotation after another.
    void operator()(Node& node, Vec3 amount) const { vector.set(node, vector.get(node) + amount); }
};

// Adding 2 on axis 1 turns (1, 5, 3) into (1, 7, 3).
struct AddAxis {
    Vector vector;
    int axis;
    void operator()(Node& node, float amount) const;
};

/// Where `min` is above `max`, `min` wins.
struct Clamp {
    Vector vector;
    void operator()(Node& node, Vec3 min, Vec3 max) const;
    // Limits (0, 0) and (10, 10) turn (12, -3, 7) into (10, 0, 7).
    void operator()(Node& node, Vec2 min, Vec2 max) const;
};

// Clamp for a single coordinate, with the same rule that min wins when the limits cross.
struct ClampAxis {
    Vector vector;
    int axis;
    void operator()(Node& node, float min, float max) const;
};

}  // namespace pose

// clang-format off
inline constexpr pose::Set
    SetPosition{pose::kPosition},
    SetLocalPosition{pose::kLocalPosition},
    SetEulerAngles{pose::kEulerAngles},
    SetLocalEulerAngles{pose::kLocalEulerAngles},
    SetLocalScale{pose::kLocalScale};
// These are constant objects called like functions: SetPositionX(node, 2) runs SetAxis with the
// position vector and axis 0. The index must agree with the letter that ends the name. As they are
// objects, no function of the same name can be declared next to them in this namespace.
inline constexpr pose::SetAxis
    SetPositionX{pose::kPosition, 0}, SetPositionY{pose::kPosition, 1}, SetPositionZ{pose::kPosition, 2},
    SetLocalPositionX{pose::kLocalPosition, 0},
    SetLocalPositionY{pose::kLocalPosition, 1},
    SetLocalPositionZ{pose::kLocalPosition, 2},
    SetEulerAnglesX{pose::kEulerAngles, 0},
    SetEulerAnglesY{pose::kEulerAngles, 1},
    SetEulerAnglesZ{pose::kEulerAngles, 2},
    SetLocalEulerAnglesX{pose::kLocalEulerAngles, 0},
    SetLocalEulerAnglesY{pose::kLocalEulerAngles, 1},
    SetLocalEulerAnglesZ{pose::kLocalEulerAngles, 2},
    SetLocalScaleX{pose::kLocalScale, 0},
    SetLocalScaleY{pose::kLocalScale, 1},
    SetLocalScaleZ{pose::kLocalScale, 2};

// The amount is a whole Vec3; to change one coordinate, use the axis forms that follow.
inline constexpr pose::Add
    AddPosition{pose::kPosition},
    AddLocalPosition{pose::kLocalPosition},
    AddEulerAngles{pose::kEulerAngles},
    AddLocalEulerAngles{pose::kLocalEulerAngles},
    AddLocalScale{pose::kLocalScale};
inline constexpr pose::AddAxis
    AddPositionX{pose::kPosition, 0}, AddPositionY{pose::kPosition, 1}, AddPositionZ{pose::kPosition, 2},
    AddLocalPositionX{pose::kLocalPosition, 0},
    AddLocalPositionY{pose::kLocalPosition, 1},
    AddLocalPositionZ{pose::kLocalPosition, 2},
    AddEulerAnglesX{pose::kEulerAngles, 0},
    AddEulerAnglesY{pose::kEulerAngles, 1},
    AddEulerAnglesZ{pose::kEulerAngles, 2},
    AddLocalEulerAnglesX{pose::kLocalEulerAngles, 0},
    AddLocalEulerAnglesY{pose::kLocalEulerAngles, 1},
    AddLocalEulerAnglesZ{pose::kLocalEulerAngles, 2},
    AddLocalScaleX{pose::kLocalScale, 0},
    AddLocalScaleY{pose::kLocalScale, 1},
    AddLocalScaleZ{pose::kLocalScale, 2};

// The angle forms compare the numbers as they are read, not the turns they stand for. 350 and -10
// are the same turn, yet between 0 and 90 the first becomes 90 and the second 0.
inline constexpr pose::Clamp
    ClampPosition{pose::kPosition},
    ClampLocalPosition{pose::kLocalPosition},
    ClampEulerAngles{pose::kEulerAngles},
    ClampLocalEulerAngles{pose::kLocalEulerAngles},
    ClampLocalScale{pose::kLocalScale};
// The other two coordinates are read and written back, so the note on angles above holds for these
// as well.
inline constexpr pose::ClampAxis
    ClampPositionX{pose::kPosition, 0}, ClampPositionY{pose::kPosition, 1}, ClampPositionZ{pose::kPosition, 2},
    ClampLocalPositionX{pose::kLocalPosition, 0},
    ClampLocalPositionY{pose::kLocalPosition, 1},
    ClampLocalPositionZ{pose::kLocalPosition, 2},
    ClampEulerAnglesX{pose::kEulerAngles, 0},
    ClampEulerAnglesY{pose::kEulerAngles, 1},
    ClampEulerAnglesZ{pose::kEulerAngles, 2},
    ClampLocalEulerAnglesX{pose::kLocalEulerAngles, 0},
    ClampLocalEulerAnglesY{pose::kLocalEulerAngles, 1},
    ClampLocalEulerAnglesZ{pose::kLocalEulerAngles, 2},
    ClampLocalScaleX{pose::kLocalScale, 0},
    ClampLocalScaleY{pose::kLocalScale, 1},
    ClampLocalScaleZ{pose::kLocalScale, 2};
// clang-format on

}  // namespace lanehop::inline KivVesparToolkit
