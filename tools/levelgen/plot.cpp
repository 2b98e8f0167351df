/*
 * Models ground as turned rectangles and tests pairs of them by separating axes. Gap gives one
 * signed distance, built on Reach, and Crowds and CrossingOf turn it into verdicts.
 */
#include "levelgen/plot.h"

#include "core/board/dimensions.h"

namespace lanehop::levelgen {
namespace {

constexpr float kLaneLength = 16;
/// A lane is plainly clear of what stays this far from it, and plainly blocked by what reaches this far into it.
constexpr float kClearMargin = 0.04f, kSolidDepth = 0.1f;

}  // namespace

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Degrees end up whole and within 0..359: -90 becomes 270.
Plot::Plot(Vec2 center, float degrees, Vec2 size)
    : center_(glm::round(center * Board::kFileUnitsPerUnit) / Board::kFileUnitsPerUnit),
      half_(size / 2.f),
      degrees_((RoundToInt(degrees) % 360 + 360) % 360) {
    ahead_ = Heading(static_cast<float>(degrees_));
}

Plot Plot::OfVehicle(Vec2 center, float degrees, int seats) { return {center, degrees, Board::VehicleSize(seats)}; }

float Plot::Reach(Vec2 axis) const {
    return half_.x * std::abs(glm::dot(ahead_, axis)) + half_.y * std::abs(glm::dot(Left(), axis));
}

Plot Plot::Lane() const {
    Plot lane = *this;
    lane.half_.x = kLaneLength / 2;
    // Moving the centre by half the new length makes the strip start at the old centre.
    lane.center_ += ahead_ * lane.half_.x;
    return lane;
}

float Gap(const Plot& a, const Plot& b) {
    const Vec2 between = b.Center() - a.Center();
    float widest = -kLaneLength;
    // The widest axis decides. Past corners this understates the distance: 2x2 squares offset by
    // (3, 3) give 1, not 1.41.
    for (const Vec2 axis : {a.Ahead(), a.Left(), b.Ahead(), b.Left()})
        widest = std::max(widest, std::abs(glm::dot(between, axis)) - a.Reach(axis) - b.Reach(axis));
    return widest;
}

bool Crowds(const Plot& a, const Plot& b) {
    const Vec2 between = b.Center() - a.Center(), sizes = a.Size() + b.Size();
    // Never less than both half diagonals together, so plots this far apart cannot overlap and Gap
    // is skipped.
    const float farApart = (sizes.x + sizes.y) / 2;
    return glm::dot(between, between) < farApart * farApart && Gap(a, b) < kElbowRoom;
}

Crossing CrossingOf(const Plot& lane, const Plot& other) {
    const float gap = Gap(lane, other);
    // A gap of 0 is ByAHair.
    return gap >= kClearMargin ? Crossing::Clear : gap <= -kSolidDepth ? Crossing::Solid : Crossing::ByAHair;
}

}  // namespace lanehop::levelgen
