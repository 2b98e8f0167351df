// An art check: every vehicle below one node painted in one colour, and tried at its model's other scale.
#pragma once

#include "core/board/colors.h"
#include "engine/scene/component.h"

namespace lanehop {

class TestFillColorBusForArt : public Component {
public:
    ColorEnum color = ColorEnum::Blue;

    /// Paints every vehicle below this node with the material of `color`.
    void FillColor();
    /// Every vehicle below this node takes the scale of its kind's plain model.
    void ChangeScaleShape();
};

}  // namespace lanehop
