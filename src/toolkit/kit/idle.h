// Small endless motions that keep a screen alive. They run on real time, and only while their node is active.
// Each takes over that one property of the node, so put it on a node that nothing else moves in that way.
#pragma once

#include "engine/scene/node.h"

namespace lanehop::kit {

/// Grows and shrinks by `amount`, a fraction of its scale.
Component& Pulse(Node& node, float amount = 0.04f, float period = 1.3f);
/// Floats up and down by `height` about the place where it starts.
Component& Bob(Node& node, float height = 10, float period = 2.4f);
/// Rocks from side to side.
Component& Sway(Node& node, float degrees = 5, float period = 2);
/// Turns clockwise.
Component& Spin(Node& node, float secondsPerTurn = 24);
/// Swells from nothing and vanishes again; `phase`, 0..1, keeps neighbours out of step.
Component& Twinkle(Node& node, float phase, float period = 1.8f);

}  // namespace lanehop::kit
