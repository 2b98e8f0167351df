// The tapping hand of the tutorials. Its node's centre is the point that it taps.
#pragma once

#include <array>

#include "engine/ui/image.h"

namespace lanehop {

/// It taps for as long as its node is active.
class HandCursor : public ui::Widget<HandCursor> {
public:
    void PointAt(Vec3 canvasPoint);

private:
    void OnCreated() override;
    void OnEnabled() override { StartRoutine(IEHandAnim()); }
    Routine IEHandAnim();

    ui::Image* hand_ = nullptr;
    std::array<ui::Image*, 3> rings_{};
};

}  // namespace lanehop
