// What every bubble of the home screen's columns is made of: a square button at the top of a 180 x 212 bubble, the
// caption under it and the clips that make it idle; an event's bubble also has a locked face.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "toolkit/kit/kit.h"

namespace lanehop::BubbleFrame {

inline constexpr Vec2 kSize{180, 212};
inline constexpr float kButtonSize = 168;

/// The bubble, named `name`, with an Animator that holds `clips`.
ui::Node& Add(Node& area, std::string name, const std::vector<std::shared_ptr<const Clip>>& clips);
/// Its caption ("Caption") along the bottom, over what was added before.
ui::Text& AddCaption(ui::Node& bubble, std::string caption);
/// The button at the top of the bubble; scripts tap it by `name`.
kit::PushButton& AddButton(ui::Node& parent, std::string name, Sprite picture, kit::Tone tone);
/// The event's locked face in a child "Lock": its picture on a grey button, with a padlock.
ui::Node& AddLock(ui::Node& bubble, std::string buttonName, Sprite picture);

}  // namespace lanehop::BubbleFrame
