// All that a screen is built from.
//
//     ui::Node& canvas = ui::AddCanvas(sceneRoot);
//     ui::Image& bar = ui::AddImage(canvas, "kit/pill").Dock(ui::Top).Size(600, 120).At(0, -40);
//     label_ = &ui::AddText(bar, "Level 7", 64).Stretch(16).Outline(kBlack, 6);
//     ui::AddButton(bar, "Pause", Bind(&Hud::OnPause)).Stretch();
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/line_chart.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
