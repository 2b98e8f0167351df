// Recurring touches that say "press me": a gleam over a button's images, and a wiggle.
#pragma once

#include "engine/scene/component.h"

namespace lanehop {

/// Sweeps a gleam over the images on and below its node, every three seconds.
class UIGroupSkinyEffect : public Component {
public:
    /// Starts one more such loop.
    void Play() { StartRoutine(Gleam()); }

private:
    void OnEnabled() override { Play(); }
    Routine Gleam();
};

/// Wiggles a button now and every seven seconds, to say that it can be pressed. Give it a node that nothing else
/// scales.
Routine HintLoop(Node& node);

}  // namespace lanehop
