// Effects that play, one frame later, each time their node is switched on. Each returns the node to the scale or
// place it has at that moment.
#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/element.h"

namespace lanehop::inline KivVesparToolkit {

class UIScale : public Component {
public:
    float actionTime = 0.2f;
    float delayTime = 0;
    Curve curve{{0, 0}, {0.7f, 1.08f}, {1, 1}};
    Vec3 from{0};

private:
    void OnEnabled() override { StartRoutine(Appear()); }
    Routine Appear();
};

/// Slides in from one screen's height or width away.
class UISlide : public ui::Element {
public:
    /// Flags for the way it travels. Down wins over up, and left over right.
    enum Type : unsigned { None = 0, MoveUp = 1, MoveDown = 2, MoveLeft = 4, MoveRight = 8 };

    explicit UISlide(unsigned type = None) : type(type) {}

    unsigned type;
    float actionTime = 0.3f;
    float delayTime = 0;
    Curve curve{{0, 0}, {0.4f, 0.8f}, {1, 1}};

private:
    void OnEnabled() override { StartRoutine(Appear()); }
    Routine Appear();
};

}  // namespace lanehop::inline KivVesparToolkit
