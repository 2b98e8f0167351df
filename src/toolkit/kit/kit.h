// The interface kit: every screen is a short description over these calls.
//
//     auto& panel = kit::Panel(root, "More Lives", {.onClose = Bind(&PopupExample::OnClickBack)});
//     kit::Showcase(panel, Icon::Life);
//     kit::Body(panel, "Refill your lives and keep playing!");
//     price_ = kit::Button(panel, "Refill", kit::Orange, Bind(&PopupExample::OnBuy));
//
// Each call adds one thing to `parent` and returns it, ready for the placement calls of engine/ui/placement.h.
// Sizes are canvas units. The kit plays no sounds: a handler says what its tap sounds like.
#pragma once

#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "toolkit/kit/buttons.h"
#include "toolkit/kit/gauges.h"
#include "toolkit/kit/icons.h"
#include "toolkit/kit/idle.h"
#include "toolkit/kit/labels.h"
#include "toolkit/kit/panels.h"
#include "toolkit/kit/tone.h"
