// Which element of the screen canvases a tap at some point would reach.
#pragma once

#include <vector>

#include "engine/ui/context.h"
#include "engine/ui/element.h"

namespace lanehop::ui {

struct ShownElement {
    Element* element;
    Context context;
};

/// The live elements of all screen canvases at one moment. Stale once the scene changes.
class HitTest {
public:
    HitTest();

    /// Bottom first.
    const std::vector<ShownElement>& Elements() const { return elements_; }
    /// The topmost that takes a tap at a canvas point, or null.
    const ShownElement* At(Vec2 point) const;

private:
    std::vector<ShownElement> elements_;
};

}  // namespace lanehop::ui
