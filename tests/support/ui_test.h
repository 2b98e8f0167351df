// The fixture for tests of screens: a canvas, and a finger that goes through the real input queue.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace lanehop {

/// Points are canvas points. Each action runs the frames it takes.
class UiTest : public EngineTest {
protected:
    using Phase = Input::PointerEvent::Phase;

    static void Touch(Phase phase, Vec2 point, int finger = 0) {
        Input::Post(Input::PointerEvent{phase, ui::CanvasToScreen(point), finger});
        RunFrames(1);
    }
    static void TapAt(Vec2 point) {
        Input::PostTap(ui::CanvasToScreen(point));
        RunFrames(1);
    }
    /// False if no control of that name or label can be tapped.
    static bool Tap(std::string_view nameOrLabel) {
        const auto target = ui::FindTapTarget(nameOrLabel);
        if (target) TapAt(ui::ScreenToCanvas(target->pixel));
        return target.has_value();
    }
    static void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Touch(Phase::Down, from);
        for (int i = 1; i <= frames; ++i) Touch(Phase::Move, Lerp(from, to, static_cast<float>(i) / frames));
        Touch(Phase::Up, to);
    }

    ui::Node& canvas = ui::AddCanvas(Root());
};

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y;
}

}  // namespace lanehop
