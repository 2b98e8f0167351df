// Turns SDL's mouse, touch and keyboard events into the engine's.
#pragma once

#include <optional>

#include "engine/input/input.h"

union SDL_Event;

namespace lanehop {

/// Where the game's view lies in its window.
struct ViewPlacement {
    Vec2 windowPoints{1};  // the window's size as the mouse measures it
    Vec2 windowPixels{1};
    glm::ivec2 corner{0};  // the view's bottom left, in pixels
};

/// Empty for an event that is no input to the game.
std::optional<Input::Event> ToInputEvent(const SDL_Event& event, const ViewPlacement& placement);

}  // namespace lanehop
