// Turns a level's colour indexes into the colours that are shown.
#pragma once

#include <vector>

#include "core/board/colors.h"
#include "core/game/manager.h"
#include "engine/scene/component.h"

namespace lanehop {

class Manager_Color : public Component, public IManager {
public:
    /// `None` for an index that has no colour.
    ColorEnum GetColor(int index) const;

    /// Index i shows the colour whose value is i. Every level starts this way.
    void NonrandomColor();
    /// While `canRandom` is on, and after level 1, deals the colours out afresh: neutral, hot and cold in turn.
    void LoadColor();

    static inline bool canRandom = false;

private:
    std::vector<ColorEnum> colors_;  // by index
};

}  // namespace lanehop
