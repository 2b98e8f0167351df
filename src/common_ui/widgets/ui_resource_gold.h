// A gold counter that is fed by a shower of coins.
#pragma once

#include "toolkit/collect/ui_resource.h"

namespace lanehop {

class UIResourceGold : public UIResource {
public:
    using UIResource::DoCollectAnim;
    using UIResource::UIResource;

    /// Floats the gain at `start`, and flies a coin for each of `delta`. The coins keep their own size.
    void DoCollectAnim(Vec3 start, float scaleIcon, Action callback = {}) override;

private:
    Routine Shower(Vec3 start, int coins);
};

}  // namespace lanehop
