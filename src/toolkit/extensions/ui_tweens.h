// Tweens for labels, pictures and scroll views. The widget is the tween's target.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lanehop::inline KivVesparToolkit {

/// Counts from one number to the other, whatever the label showed before.
Tween DOTextInt(ui::Text& text, int initialValue, int finalValue, float seconds, Callback<std::string(int)> convertor);
/// The same, in groups of thousands.
Tween DOTextInt(ui::Text& text, int initialValue, int finalValue, float seconds);

Tween DoWidth(ui::Image& image, float target, float seconds);
/// A square from the first step on, starting from the image's width.
Tween DoWidthHeight(ui::Image& image, float target, float seconds);

/// Scrolls up or down until `target` is as near the middle as it can be.
Tween DoSnapTo(ui::ScrollView& scrollView, const ui::Node& target, float seconds);

inline void SetAlpha(ui::Image& image, float alpha) { image.SetAlpha(alpha); }

}  // namespace lanehop::inline KivVesparToolkit
