// Slides a node in from a screen away each time it is switched on.
#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"

namespace lanehop {

/// Each time its node is switched on, slides in from a screen away to the place it had the first time.
/// With a ui::Group on the node, it is unseen until it sets off.
class Slide : public ui::Element {
public:
    /// `MoveUp` comes from below and `MoveDown` from above; `MoveLeft` comes from the left.
    enum class Type { MoveUp, MoveDown, MoveLeft, MoveRight };

    explicit Slide(Type type, float delay = 0) : effectType(type), delayTime(delay) {}

    Type effectType;
    float delayTime;
    /// Seconds, or with IsSpeedBase units a second.
    float actionTime = 0.5f;
    bool IsSpeedBase = false;
    Curve curve{{0, 0}, {0.35f, 0.85f}, {0.65f, 1.01f}, {1, 1}};

private:
    void OnEnabled() override { StartRoutine(Enter()); }
    void OnDisabled() override { motion_.Kill(); }
    Routine Enter();
    void SetAlpha(float alpha);

    std::optional<Vec2> originalLocation_;
    Tween motion_;
};

}  // namespace lanehop
