// Eases: how a motion's progress follows its time.
#pragma once

#include <initializer_list>
#include <vector>

namespace lanehop {

/// `In` starts slowly and `Out` ends slowly. `Back` overshoots, `Elastic` springs.
// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// The progress at time `t` in 0..1: exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

/// A smooth curve through keys that never swings past them: Curve{{0, 0}, {0.6f, 1.1f}, {1, 1}}.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve{{0, 0}, {1, 1}} {}
    /// At least one key, in rising order of time.
    Curve(std::initializer_list<Key> keys);

    /// Level before the first key and after the last.
    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Key> keys_;
};

}  // namespace lanehop
