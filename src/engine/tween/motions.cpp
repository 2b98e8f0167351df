/*
 * Turns a tween's time into values written to a channel: straight, in hops, as a wobble or along a
 * path. Begin reads the start value and must come before Show, which works out the value from t
 * afresh instead of adding to the last one. Only the path keeps progress between calls, to report
 * each waypoint once.
 */
#include "engine/tween/motions.h"

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace lanehop::detail {
namespace {

constexpr int kSamplesPerCurve = 10;
constexpr float kSamePoint = 1e-5f;

/// How many swings a wobble makes away from its rest; one more brings it home.
int SwingCount(float seconds, int vibrato) { return std::max(static_cast<int>(vibrato * seconds), 2) - 1; }

/// The share of the full strength that is left for a swing.
float Remaining(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count + 1); }

/// Between `b` and `c`.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // Gives b at t = 0 and c at t = 1. The slope is (c - a) / 2 at b and (d - b) / 2 at c, so
    // neighbouring curves join without a kink.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

void ValueMotion::Begin() {
    // A start already set by StartFrom is kept.
    if (!from_) from_ = channel_.get();
    if (relative) {
        to_ += *from_;
    } else if (mode_ == RotateMode::Fast) {
        // The remainder lies within -180..180: from 350 to 10 it is 20, so the target becomes 370
        // and the turn goes forward by 20 degrees.
        for (int axis = 0; axis < 3; ++axis)
            to_[axis] = (*from_)[axis] + std::remainder(to_[axis] - (*from_)[axis], 360);
    }
}

float ValueMotion::Distance() const {
    // Components beyond the channel's size are zeroed, so they add nothing to the length.
    Packed way = to_ - *from_;
    for (int unused = channel_.size; unused < 4; ++unused) way[unused] = 0;
    return static_cast<float>(glm::length(way));
}

void ValueMotion::StartFrom(std::optional<Packed> start) {
    if (!start) {
        // Without a start, the target and the present value change places. With 5 present and a
        // target of 2, the motion runs from 2 to 5, or from 7 to 5 if relative. The flag is
        // cleared so that Begin does not add the offset again.
        const Packed present = channel_.get();
        start = std::exchange(relative, false) ? present + to_ : to_;
        to_ = present;
    }
    from_ = start;
    Write(*from_);
}

JumpMotion::JumpMotion(Channel channel, Vec3 to, float power, int jumps)
    : ValueMotion(std::move(channel), Pack(to)), power_(power), jumps_(std::max(jumps, 1)) {
    SetEase(Ease::Linear);
}

void JumpMotion::Show(float t, int laps, Callbacks) {
    const float progress = Eased(t) + static_cast<float>(laps);
    // Each hop peaks at power_ halfway. With two jumps, progress 0.25 is the top of the first and
    // 0.5 is back on the straight line.
    const float arc = glm::fract(progress * static_cast<float>(jumps_));
    Write(At(progress) + Pack(kUp * power_ * 4.f * arc * (1 - arc)));
}

std::unique_ptr<Motion> WobbleMotion::Punch(Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    // One second at vibrato 10 gives 9 swings, with strengths falling from 1 to 0.2 in steps of
    // 0.1. Odd swings go the other way, scaled by elasticity; at 0 they only return to rest.
    for (int i = 0, count = SwingCount(seconds, vibrato); i < count; ++i)
        offsets.push_back(punch * Remaining(i, count) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return std::make_unique<WobbleMotion>(std::move(channel), std::move(offsets));
}

std::unique_ptr<Motion> WobbleMotion::Shake(Channel channel, Vec3 strength, float seconds, int vibrato) {
    std::vector<Vec3> offsets;
    Vec3 last{0};
    for (int i = 0, count = SwingCount(seconds, vibrato); i < count; ++i) {
        Vec3 offset = strength * Remaining(i, count);
        for (int axis = 0; axis < 3; ++axis)
            offset[axis] *= CosmeticRandom().Range(0.5f, 1.f) * (CosmeticRandom().Chance(0.5f) ? 1.f : -1.f);
        // Two swings to the same side would read as a pause.
        last = offsets.emplace_back(glm::dot(offset, last) > 0 ? -offset : offset);
    }
    return std::make_unique<WobbleMotion>(std::move(channel), std::move(offsets));
}

WobbleMotion::WobbleMotion(Channel channel, std::vector<Vec3> offsets)
    : channel_(std::move(channel)), offsets_(std::move(offsets)) {
    // With rest at both ends, each swing runs between two neighbours in the list.
    offsets_.insert(offsets_.begin(), Vec3(0));
    offsets_.emplace_back(0);
}

void WobbleMotion::Show(float t, int, Callbacks) {
    if (t >= 1) return channel_.set(rest_);
    // The n-th swing takes n beats: a sharp start and a slow settling.
    const std::size_t swings = offsets_.size() - 1;
    // Three swings take 1 + 2 + 3 = 6 beats, so t = 0.5 is beat 3, the end of the second swing.
    float beat = t * static_cast<float>(swings * (swings + 1) / 2);
    std::size_t swing = 1;
    for (; swing < swings && beat > static_cast<float>(swing); ++swing) beat -= static_cast<float>(swing);
    channel_.set(rest_ + Pack(Lerp(offsets_[swing - 1], offsets_[swing], Eased(beat / static_cast<float>(swing)))));
}

void PathMotion::Begin() {
    const Vec3 start = Unpack<Vec3>(channel_.get());
    if (relative)
        for (Vec3& point : points_) point += start;
    line_ = {{start, 0}};
    // A first point at the start is itself waypoint 0. Otherwise the start is put in front but not
    // recorded as a waypoint, so indices still match the points given.
    if (!points_.empty() && glm::distance(points_[0], start) < kSamePoint) {
        waypoints_.push_back(0);
    } else {
        points_.insert(points_.begin(), start);
    }

    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vec3 from = points_[i - 1], to = points_[i];
        if (type_ == PathType::CatmullRom) {
            // The first and last curves lack an outer neighbour, so one is mirrored: from 0 to 1,
            // the point before is -1.
            const Vec3 before = i > 1 ? points_[i - 2] : 2.f * from - to;
            const Vec3 after = i + 1 < points_.size() ? points_[i + 1] : 2.f * to - from;
            for (int step = 1; step < kSamplesPerCurve; ++step)
                Extend(CatmullRom(before, from, to, after, static_cast<float>(step) / kSamplesPerCurve));
        }
        Extend(to);
        waypoints_.push_back(Distance());
    }
}

void PathMotion::Extend(Vec3 point) { line_.push_back({point, Distance() + glm::distance(line_.back().point, point)}); }

void PathMotion::Show(float t, int, Callbacks callbacks) {
    // An ease that overshoots is held at the ends of the line.
    const float along = Clamp01(Eased(t)) * Distance();
    // Finds the first sample strictly beyond, so the two samples used below differ in distance and
    // the division is never by zero, even where points coincide.
    const auto next = std::ranges::upper_bound(line_, along, {}, &Sample::along);
    if (next == line_.end()) {
        channel_.set(Pack(line_.back().point));
    } else {
        const Sample& last = *std::prev(next);
        channel_.set(Pack(Lerp(last.point, next->point, (along - last.along) / (next->along - last.along))));
        if (lookAhead) face_(glm::normalize(next->point - last.point));
    }

    // One call may pass several waypoints. They count as reached even when callbacks are not run,
    // and stay so until Rewind.
    while (reached_ < waypoints_.size() && waypoints_[reached_] <= along) {
        const int index = static_cast<int>(reached_++);
        if (callbacks == Callbacks::Run) Guarded("tween", [&] { onWaypoint(index); });
    }
}

}  // namespace lanehop::detail
