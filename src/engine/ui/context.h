// What a canvas hands down to its elements as it draws them or looks for the one under a finger.
#pragma once

#include <optional>

#include "engine/render/draw_list.h"

namespace lanehop::ui {

struct Context {
    float alpha = 1;
    bool grey = false;
    bool interactable = true;
    bool blocksTaps = true;
    std::optional<Rect> clip;  // in canvas points

    /// The part of a box that the clip leaves; its size is not positive when that is nothing.
    Rect Clipped(const Rect& box) const {
        return clip ? Rect{glm::max(box.min, clip->min), glm::min(box.max, clip->max)} : box;
    }
};

inline bool IsEmpty(const Rect& rect) { return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y; }

struct Painter {
    /// Its state is set up for the element's own frame, and is the element's to change.
    DrawList& list;
    /// From the world to the list's space.
    Mat4 view;

    /// Whether a mask hides all of a rectangle in the element's frame, as it does most rows of a long list.
    bool IsClippedAway(const Rect& rect) const;
};

}  // namespace lanehop::ui
