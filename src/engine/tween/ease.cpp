#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lanehop {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackPull = 1.70158f;  // overshoots by a tenth
constexpr float kElasticPeriod = 0.3f;

float Bounce(float t) {
    // Four parabolas, seen from the end: each hop is half as long and a quarter as high as the one before.
    constexpr float kSpan = 2.75f;
    constexpr struct {
        float end, peak, height;
    } kHops[] = {{1, 0, 1}, {2, 1.5f, 1 / 4.f}, {2.5f, 2.25f, 1 / 16.f}, {kSpan, 2.625f, 1 / 64.f}};
    const float at = (1 - t) * kSpan;
    for (const auto& hop : kHops)
        if (at <= hop.end) return hop.height - (at - hop.peak) * (at - hop.peak);
    return 0;
}

/// The `In` form of each family, in the order of Ease. The other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kBackPull + 1) * t - kBackPull); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    Bounce,
};
static_assert(std::size(kFamilies) * 3 == static_cast<std::size_t>(Ease::InOutBounce));

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return std::clamp(t, 0.f, 1.f);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

Curve::Curve(std::initializer_list<Key> keys) : keys_(keys) {}

float Curve::Evaluate(float time) const {
    if (time <= keys_.at(0).time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const std::size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    const Key a = keys_[next - 1], b = keys_[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span, rest = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
           span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(std::size_t key) const {
    const auto chord = [&](std::size_t from) {
        return (keys_[from + 1].value - keys_[from].value) / (keys_[from + 1].time - keys_[from].time);
    };
    if (key == 0) return chord(0);
    if (key + 1 == keys_.size()) return chord(key - 1);
    // The harmonic mean, and level at a peak: neither lets the curve swing past a key.
    const float before = chord(key - 1), after = chord(key);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace lanehop
