// Keeps the running tweens and steps them. Used by Tween and the frame loop; game code has no need of it.
#pragma once

#include "engine/tween/timeline.h"

namespace lanehop {

class TweenPlayer {
public:
    static Tween Start(std::optional<Tween::Target> subject, std::unique_ptr<detail::Motion> motion, float seconds);
    /// The active tweens, outside any sequence, that pass the test. A copy, safe to walk while tweens come and go.
    static std::vector<Tween> Select(const std::function<bool(const detail::Timeline&)>& test);

    static void Step();
    static void KillAll();
};

}  // namespace lanehop
