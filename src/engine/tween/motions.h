// The ways in which a tween moves a value.
#pragma once

#include "engine/tween/timeline.h"

namespace lanehop::detail {

/// Straight from the start value to the end value.
class ValueMotion : public Motion {
public:
    /// Angles with `RotateMode::Fast` take the short way round.
    ValueMotion(Channel channel, Packed to, RotateMode mode = RotateMode::Beyond360)
        : channel_(std::move(channel)), to_(to), mode_(mode) {}

    void Begin() override;
    void Show(float t, int laps, Callbacks) override { Write(At(Eased(t) + static_cast<float>(laps))); }
    float Distance() const override;
    void StartFrom(std::optional<Packed> start) override;

protected:
    Packed At(float progress) const { return *from_ + (to_ - *from_) * double{progress}; }
    void Write(Packed value) const { channel_.set(snapping ? glm::roundEven(value) : value); }

private:
    Channel channel_;
    std::optional<Packed> from_;
    Packed to_;
    RotateMode mode_;
};

/// The same, in arcs along +y.
class JumpMotion : public ValueMotion {
public:
    JumpMotion(Channel channel, Vec3 to, float power, int jumps);

    void Show(float t, int laps, Callbacks) override;

private:
    float power_;
    int jumps_;
};

/// Through a list of offsets from the start value, and back to it. The ease shapes each swing.
class WobbleMotion : public Motion {
public:
    static std::unique_ptr<Motion> Punch(Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity);
    static std::unique_ptr<Motion> Shake(Channel channel, Vec3 strength, float seconds, int vibrato);

    WobbleMotion(Channel channel, std::vector<Vec3> offsets);

    void Begin() override { rest_ = channel_.get(); }
    void Show(float t, int laps, Callbacks) override;

private:
    Channel channel_;
    std::vector<Vec3> offsets_;  // zero at both ends
    Packed rest_{0};
};

/// Along a line through points, at a pace measured by length.
class PathMotion : public Motion {
public:
    /// `face` turns the traveller towards a direction.
    PathMotion(Channel channel, std::function<void(Vec3)> face, std::vector<Vec3> points, PathType type)
        : channel_(std::move(channel)), face_(std::move(face)), points_(std::move(points)), type_(type) {}

    void Begin() override;
    void Show(float t, int laps, Callbacks callbacks) override;
    void Rewind() override { reached_ = 0; }
    float Distance() const override { return line_.back().along; }

private:
    struct Sample {
        Vec3 point;
        float along;
    };

    void Extend(Vec3 point);

    Channel channel_;
    std::function<void(Vec3)> face_;
    std::vector<Vec3> points_;
    PathType type_;
    std::vector<Sample> line_;
    std::vector<float> waypoints_;  // how far along each given point lies
    std::size_t reached_ = 0;
};

}  // namespace lanehop::detail
