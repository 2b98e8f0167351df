// The ground that something takes up: a turned rectangle in the board's plane.
#pragma once

#include "engine/base/math.h"

namespace lanehop::levelgen {

/// The unit vector of a heading.
Vec2 Heading(float degrees);

class Plot {
public:
    /// `size` is (length, width). The place is rounded to what a level file can hold.
    Plot(Vec2 center, float degrees, Vec2 size);
    static Plot OfVehicle(Vec2 center, float degrees, int seats);

    Vec2 Center() const { return center_; }
    int Degrees() const { return degrees_; }
    Vec2 Size() const { return half_ * 2.f; }
    Vec2 Ahead() const { return ahead_; }
    Vec2 Left() const { return {-ahead_.y, ahead_.x}; }
    /// How far it reaches from its centre along a unit vector.
    float Reach(Vec2 axis) const;

    Plot Moved(Vec2 by) const { return {center_ + by, static_cast<float>(degrees_), Size()}; }
    Plot Reversed() const { return {center_, degrees_ + 180.f, Size()}; }
    Plot Mirrored() const { return {{-center_.x, center_.y}, 180.f - degrees_, Size()}; }
    /// The strip that it drives along, from its middle to beyond the board.
    Plot Lane() const;

private:
    Vec2 center_, half_, ahead_;
    int degrees_;
};

/// The room between two plots; negative by how deep they overlap.
float Gap(const Plot& a, const Plot& b);

/// Neighbours stand at least this far apart.
inline constexpr float kElbowRoom = 0.055f;
bool Crowds(const Plot& a, const Plot& b);

/// What the eye makes of a plot near a lane. A level holds no `ByAHair`.
enum class Crossing { Clear, ByAHair, Solid };
Crossing CrossingOf(const Plot& lane, const Plot& other);

}  // namespace lanehop::levelgen
